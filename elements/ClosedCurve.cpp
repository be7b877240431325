#include "elements/ClosedCurve.h"

const CRuntimeClass CClosedCurve::runtimeClass = CRuntimeClass::Of<CClosedCurve>("CClosedCurve");

CClosedCurve::CClosedCurve(const Point& from, const Point& to)
    : CPointListElement(from, to, ElementType::ClosedCurve)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF7F7F7F;
    fillPattern = 32;
    shadowOn = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CClosedCurve::Clone() const
{
    return ClonePoints(*this);
}
