/*
 * Computes a ten-cornered star path around the centre of the element's box and draws it through
 * DrawingPipeline, which is given DrawingRotation() in place of the plain rotation.
 */
#include "elements/ShapeStar.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

#include <array>
#include <cmath>

const CRuntimeClass CShapeStar::runtimeClass = CRuntimeClass::Of<CShapeStar>("CShapeStar");

CShapeStar::CShapeStar(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeStar)
{
    lineColor = 0xFFC0C0C0;
    fillPattern = 35;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeStar::Clone() const
{
    return CloneAttributes(*this);
}

namespace {

// The outer radius is half the width, whatever the height; the inner one that of a regular
// five-pointed star.
constexpr double innerRatio = 2.618034;
constexpr double pi = 3.141592654;
constexpr int corners = 10;

QPainterPath Outline(const QRectF& r)
{
    const double outer = r.width() / 2;
    std::array<QPointF, corners> points;
    for (int i = 0; i < corners; ++i) {
        // Corners are 36 degrees apart, starting at 72. Even ones are tips: i = 8 gives 360
        // degrees, so before the drawing rotation one tip points along positive x.
        const double angle = (i + 2) * pi / 5;
        // A box 100 wide puts tips 50 from the centre and notches about 19.1.
        const double radius = i % 2 == 0 ? outer : outer / innerRatio;
        points[std::size_t(i)] = r.center() + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return ShapeGeometry::Polygon(points);
}

} // namespace

void CShapeStar::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift, DrawingRotation());
    drawing.DrawShape(Outline(drawing.Rect()), FillKind::Path);
}
