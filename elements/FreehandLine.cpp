#include "elements/FreehandLine.h"

const CRuntimeClass CFreehandLine::runtimeClass = CRuntimeClass::Of<CFreehandLine>("CFreehandLine");

CFreehandLine::CFreehandLine(const Point& from, const Point& to)
    : CPointListElement(from, to, ElementType::FreehandLine)
{
    patternColor = 0xFFFF0000;
    noFill = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CFreehandLine::Clone() const
{
    return ClonePoints(*this);
}
