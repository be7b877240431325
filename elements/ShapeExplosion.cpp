#include "elements/ShapeExplosion.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

#include <array>
#include <cmath>

const CRuntimeClass CShapeExplosion::runtimeClass = CRuntimeClass::Of<CShapeExplosion>("CShapeExplosion");

CShapeExplosion::CShapeExplosion(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeExplosion)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF7F7F7F;
    fillPattern = 32;
    shadowOn = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeExplosion::Clone() const
{
    return CloneAttributes(*this);
}

namespace {

constexpr double radiansPerDegree = 0.017453292522222223;

// The burst's 24 points: their angle (degrees, clockwise from the positive x axis) and how far
// out they reach, as a share of the box's ellipse at that angle.
struct BurstPoint
{
    double angle;
    double reach;
};

constexpr std::array<BurstPoint, 24> burst = {{
    {0, 1.0},   {15, 0.4},  {25, 0.7},  {37, 0.5},  {56, 0.8},  {70, 0.4},  {85, 0.7},  {97, 0.5},
    {110, 0.9}, {122, 0.6}, {137, 0.8}, {157, 0.5}, {170, 1.0}, {188, 0.5}, {210, 0.7}, {233, 0.5},
    {253, 0.8}, {270, 0.4}, {285, 0.7}, {300, 0.5}, {316, 1.0}, {330, 0.6}, {342, 0.8}, {350, 0.5},
}};

QPainterPath Outline(const QRectF& r)
{
    const double a = r.width() / 2;
    const double b = r.height() / 2;
    std::array<QPointF, burst.size()> points;
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const double angle = burst[i].angle * radiansPerDegree;
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        const double ellipse = std::sqrt(a * a * cosine * cosine + b * b * sine * sine);
        points[i] = r.center() + QPointF(cosine, sine) * burst[i].reach * ellipse;
    }
    return ShapeGeometry::Polygon(points);
}

} // namespace

void CShapeExplosion::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(Outline(drawing.Rect()), FillKind::Path);
}
