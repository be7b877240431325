#include "elements/Circle.h"

const CRuntimeClass CCircle::runtimeClass = CRuntimeClass::Of<CCircle>("CCircle");

CCircle::CCircle(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Circle)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CCircle::Clone() const
{
    return CloneAttributes(*this);
}
