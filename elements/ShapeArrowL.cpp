#include "elements/ShapeArrowL.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CShapeArrowL::runtimeClass = CRuntimeClass::Of<CShapeArrowL>("CShapeArrowL");

CShapeArrowL::CShapeArrowL(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeArrowL)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFFFFFF00;
    fillPattern = 37;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeArrowL::Clone() const
{
    return CloneAttributes(*this);
}

void CShapeArrowL::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(ShapeGeometry::Arrow(drawing.Rect(), ShapeGeometry::ArrowHead::Left), FillKind::Path);
}
