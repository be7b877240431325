#include "elements/Rhombus.h"

const CRuntimeClass CRhombus::runtimeClass = CRuntimeClass::Of<CRhombus>("CRhombus");

CRhombus::CRhombus(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Rhombus)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CRhombus::Clone() const
{
    return CloneAttributes(*this);
}
