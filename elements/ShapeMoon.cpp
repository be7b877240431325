#include "elements/ShapeMoon.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CShapeMoon::runtimeClass = CRuntimeClass::Of<CShapeMoon>("CShapeMoon");

CShapeMoon::CShapeMoon(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeMoon)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF8080FF;
    fillPattern = 36;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeMoon::Clone() const
{
    return CloneAttributes(*this);
}

namespace {

// The left half of the box's ellipse, then back along the left side of an inner ellipse 0.6 of
// the width across: a crescent 0.2 of the width thick, open to the right.
QPainterPath Outline(const QRectF& r)
{
    QPainterPath path;
    ShapeGeometry::AddArc(path, r, 90, 180);
    ShapeGeometry::AddArc(path, QRectF(r.left() + 0.2 * r.width(), r.top(), 0.6 * r.width(), r.height()), -90,
                          -180);
    path.closeSubpath();
    return path;
}

} // namespace

void CShapeMoon::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(Outline(drawing.Rect()), FillKind::Path);
}
