#include "elements/ShapeSun.h"

const CRuntimeClass CShapeSun::runtimeClass = CRuntimeClass::Of<CShapeSun>("CShapeSun");

CShapeSun::CShapeSun(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeSun)
{
    lineColor = 0xFFFF7F00;
    fillColor = 0xFFFF7F00;
    patternColor = 0xFFFFFF00;
    fillPattern = 33;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeSun::Clone() const
{
    return CloneAttributes(*this);
}
