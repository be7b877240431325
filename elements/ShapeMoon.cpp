#include "elements/ShapeMoon.h"

const CRuntimeClass CShapeMoon::runtimeClass = CRuntimeClass::Of<CShapeMoon>("CShapeMoon");

CShapeMoon::CShapeMoon(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeMoon)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF8080FF;
    fillPattern = 36;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeMoon::Clone() const
{
    return CloneAttributes(*this);
}
