#include "elements/ShapeArrowR.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CShapeArrowR::runtimeClass = CRuntimeClass::Of<CShapeArrowR>("CShapeArrowR");

CShapeArrowR::CShapeArrowR(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeArrowR)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFFFFFF00;
    fillPattern = 35;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeArrowR::Clone() const
{
    return CloneAttributes(*this);
}

void CShapeArrowR::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(ShapeGeometry::Arrow(drawing.Rect(), ShapeGeometry::ArrowHead::Right), FillKind::Path);
}
