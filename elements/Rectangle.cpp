#include "elements/Rectangle.h"

const CRuntimeClass CRectangle::runtimeClass = CRuntimeClass::Of<CRectangle>("CRectangle");

CRectangle::CRectangle(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Rectangle)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CRectangle::Clone() const
{
    return CloneAttributes(*this);
}
