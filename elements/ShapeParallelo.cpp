#include "elements/ShapeParallelo.h"

const CRuntimeClass CShapeParallelo::runtimeClass = CRuntimeClass::Of<CShapeParallelo>("CShapeParallelo");

CShapeParallelo::CShapeParallelo(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeParallelo)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeParallelo::Clone() const
{
    return CloneAttributes(*this);
}
