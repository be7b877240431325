#include "elements/Line.h"

#include "framework/Archive.h"

const CRuntimeClass CLine::runtimeClass = CRuntimeClass::Of<CLine>("CLine");

CLine::CLine(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Line)
    , lineDirection(3)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CLine::Clone() const
{
    auto clone = CloneAttributes(*this);
    clone->lineDirection = lineDirection;
    return clone;
}

void CLine::Serialize(CArchive& archive)
{
    CElement::Serialize(archive);
    if (archive.IsStoring())
        archive.WriteInt32(lineDirection);
    else
        lineDirection = archive.ReadInt32();
}
