/*
 * Draws the ellipse that fits the pipeline's rectangle, so a box with unequal sides gives no true
 * circle.
 */
#include "elements/Circle.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CCircle::runtimeClass = CRuntimeClass::Of<CCircle>("CCircle");

CCircle::CCircle(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Circle)
{
    // Colours, pattern and shadow stay as the base constructor leaves them.
    penWidth = 1;
}

std::unique_ptr<CElement> CCircle::Clone() const
{
    return CloneAttributes(*this);
}

void CCircle::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(ShapeGeometry::Ellipse(drawing.Rect()), FillKind::Ellipse);
}
