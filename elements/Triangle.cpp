#include "elements/Triangle.h"

const CRuntimeClass CTriangle::runtimeClass = CRuntimeClass::Of<CTriangle>("CTriangle");

CTriangle::CTriangle(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Triangle)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CTriangle::Clone() const
{
    return CloneAttributes(*this);
}
