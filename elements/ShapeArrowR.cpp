#include "elements/ShapeArrowR.h"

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
