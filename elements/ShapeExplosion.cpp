#include "elements/ShapeExplosion.h"

const CRuntimeClass CShapeExplosion::runtimeClass = CRuntimeClass::Of<CShapeExplosion>("CShapeExplosion");

CShapeExplosion::CShapeExplosion(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeExplosion)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF7F7F7F;
    fillPattern = 32;
    shadowOn = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeExplosion::Clone() const
{
    return CloneAttributes(*this);
}
