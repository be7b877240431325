/*
 * Draws a filled ellipse and eight separate ray lines from the same box. Body and rays stay two
 * paths because only the body is filled, and DrawInCell paints them in turn, shadows first.
 */
#include "elements/ShapeSun.h"

#include "elements/BoundedPaint.h"
#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/OutlinePen.h"
#include "elements/ShapeGeometry.h"

#include <cmath>

const CRuntimeClass CShapeSun::runtimeClass = CRuntimeClass::Of<CShapeSun>("CShapeSun");

CShapeSun::CShapeSun(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeSun)
{
    lineColor = 0xFFFF7F00;
    fillColor = 0xFFFF7F00;
    patternColor = 0xFFFFFF00;
    fillPattern = 33;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeSun::Clone() const
{
    return CloneAttributes(*this);
}

namespace {

constexpr int rayCount = 8;
constexpr double rayStep = 0.7853981635; // 45 degrees
// Each ray runs from 1.2 to 1.6 times the mean radius of the box's ellipse.
constexpr double rayStart = 1.2;
constexpr double rayEnd = 1.6;

QPainterPath Body(const QRectF& r)
{
    QPainterPath path;
    ShapeGeometry::AddArc(path, r, 0, 360);
    path.closeSubpath();
    return path;
}

QPainterPath Rays(const QRectF& r)
{
    const double halfWidth = r.width() / 2;
    const double halfHeight = r.height() / 2;
    // Root mean square of the half axes: a 60 by 80 box gives sqrt((900 + 1600) / 2), about 35.4,
    // so rays run from about 42.4 to 56.6 from the centre. For a circle it is the plain radius.
    const double radius = std::sqrt((halfWidth * halfWidth + halfHeight * halfHeight) / 2);
    QPainterPath rays;
    for (int k = 0; k < rayCount; ++k) {
        const QPointF direction(std::cos(k * rayStep), std::sin(k * rayStep));
        // A new subpath for each ray keeps the rays from being joined to one another.
        rays.moveTo(r.center() + direction * rayStart * radius);
        rays.lineTo(r.center() + direction * rayEnd * radius);
    }
    return rays;
}

} // namespace

// The rays are drawn whatever the pen width, with the thinnest line at width 0; the body's
// outline needs a width.
void CShapeSun::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    const QPainterPath body = Body(drawing.Rect());
    const QPainterPath rays = Rays(drawing.Rect());
    // Both shadows come before the fill and the strokes, so that neither falls over the sun
    // itself.
    drawing.DrawShadow(body);
    drawing.StrokeShadow(rays, DashStyle::Solid);
    drawing.Fill(FillKind::Path, body);
    drawing.Stroke(body);
    BoundedPaint::StrokePath(painter, rays, drawing.OutlinePen());
}
