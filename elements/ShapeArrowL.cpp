#include "elements/ShapeArrowL.h"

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
