#include "elements/ShapeStar.h"

const CRuntimeClass CShapeStar::runtimeClass = CRuntimeClass::Of<CShapeStar>("CShapeStar");

CShapeStar::CShapeStar(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeStar)
{
    lineColor = 0xFFC0C0C0;
    fillPattern = 35;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeStar::Clone() const
{
    return CloneAttributes(*this);
}
