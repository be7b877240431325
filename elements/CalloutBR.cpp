/*
 * Builds the balloon path from the rectangle of a pipeline made for each draw, then hands it back
 * to that pipeline to paint.
 */
#include "elements/CalloutBR.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CCalloutBR::runtimeClass = CRuntimeClass::Of<CCalloutBR>("CCalloutBR");

CCalloutBR::CCalloutBR(const Point& from, const Point& to)
    : CElement(from, to, ElementType::CalloutBR)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF7F7F7F;
    // The bottom-left callout starts with 32 here; the other four starting values are the same.
    fillPattern = 35;
    shadowOn = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CCalloutBR::Clone() const
{
    return CloneAttributes(*this);
}

void CCalloutBR::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(ShapeGeometry::Callout(drawing.Rect(), ShapeGeometry::CalloutTail::BottomRight),
                      FillKind::Path);
}
