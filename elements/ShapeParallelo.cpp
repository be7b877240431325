/*
 * Builds a parallelogram path from the element's box and hands it to DrawingPipeline, which
 * supplies the box and does the painting.
 */
#include "elements/ShapeParallelo.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CShapeParallelo::runtimeClass = CRuntimeClass::Of<CShapeParallelo>("CShapeParallelo");

CShapeParallelo::CShapeParallelo(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeParallelo)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeParallelo::Clone() const
{
    return CloneAttributes(*this);
}

namespace {

// Leaning right: the top edge starts a third of the width in, the bottom edge ends a third short.
QPainterPath Outline(const QRectF& r)
{
    // The corners go round in order from the bottom left, so the sides don't cross. In a box from
    // x = 0 to 30, the top edge runs from 10 to 30 and the bottom edge from 0 to 20.
    const QPointF points[] = {{r.left(), r.bottom()},
                              {r.left() + r.width() / 3, r.top()},
                              {r.right(), r.top()},
                              {r.right() - r.width() / 3, r.bottom()}};
    return ShapeGeometry::Polygon(points);
}

} // namespace

void CShapeParallelo::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(Outline(drawing.Rect()), FillKind::Path);
}
