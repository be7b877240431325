#include "elements/RectRound.h"

const CRuntimeClass CRectRound::runtimeClass = CRuntimeClass::Of<CRectRound>("CRectRound");

CRectRound::CRectRound(const Point& from, const Point& to)
    : CElement(from, to, ElementType::RectRound)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CRectRound::Clone() const
{
    return CloneAttributes(*this);
}
