/*
 * Draws a triangle whose path comes from ShapeGeometry, fitted to the box that DrawingPipeline
 * reports.
 */
#include "elements/Triangle.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CTriangle::runtimeClass = CRuntimeClass::Of<CTriangle>("CTriangle");

CTriangle::CTriangle(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Triangle)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CTriangle::Clone() const
{
    return CloneAttributes(*this);
}

void CTriangle::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    // The fill kind is Triangle here, not the general Path kind, so the fill is told which shape
    // it gets.
    drawing.DrawShape(ShapeGeometry::Triangle(drawing.Rect()), FillKind::Triangle);
}
