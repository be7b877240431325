#include "elements/Line.h"

#include "elements/BoundedPaint.h"
#include "elements/DrawingPipeline.h"
#include "framework/Archive.h"

#include <QLineF>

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

namespace {

// The edge or diagonal of the box that the direction names.
QLineF Segment(const QRectF& r, std::int32_t direction)
{
    switch (direction) {
    case CLine::horizontal:
        return {r.topLeft(), r.topRight()};
    case CLine::vertical:
        return {r.topLeft(), r.bottomLeft()};
    case 2:
        return {r.bottomLeft(), r.topRight()};
    default:
        return {r.topLeft(), r.bottomRight()};
    }
}

} // namespace

// A line has no fill and never turns; it and its shadow are drawn whatever the pen width.
void CLine::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift, 0.0);
    const QLineF segment = Segment(drawing.Rect(), lineDirection);
    QPainterPath line(segment.p1());
    line.lineTo(segment.p2());
    drawing.StrokeShadow(line, dashStyle);
    BoundedPaint::StrokePath(painter, line, drawing.OutlinePen());
}
