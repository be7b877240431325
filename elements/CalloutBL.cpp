/*
 * Gives a balloon made from two points its starting look, and draws it as one path built from the
 * pipeline's own rectangle.
 */
#include "elements/CalloutBL.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CCalloutBL::runtimeClass = CRuntimeClass::Of<CCalloutBL>("CCalloutBL");

CCalloutBL::CCalloutBL(const Point& from, const Point& to)
    : CElement(from, to, ElementType::CalloutBL)
{
    // These values are set only here; the defaulted constructor leaves the fields as CElement
    // does.
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF7F7F7F;
    fillPattern = 32;
    shadowOn = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CCalloutBL::Clone() const
{
    return CloneAttributes(*this);
}

void CCalloutBL::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(ShapeGeometry::Callout(drawing.Rect(), ShapeGeometry::CalloutTail::BottomLeft),
                      FillKind::Path);
}
