#include "elements/RectRound.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

#include <algorithm>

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

namespace {

// The corners are arcs of diameter min(W, H) / 6, but never below 8 units (so the arcs of a box
// smaller than 16 overlap).
constexpr double smallestCorner = 8.0;

QPainterPath Outline(const QRectF& r)
{
    const double d =
        std::max({std::min({(r.width() + r.height()) / 6, r.width() / 6, r.height() / 6}), smallestCorner});
    QPainterPath path;
    ShapeGeometry::AddArc(path, QRectF(r.left(), r.top(), d, d), 180, 90);
    ShapeGeometry::AddArc(path, QRectF(r.right() - d, r.top(), d, d), 270, 90);
    ShapeGeometry::AddArc(path, QRectF(r.right() - d, r.bottom() - d, d, d), 0, 90);
    ShapeGeometry::AddArc(path, QRectF(r.left(), r.bottom() - d, d, d), 90, 90);
    path.closeSubpath();
    return path;
}

} // namespace

void CRectRound::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(Outline(drawing.Rect()), FillKind::Path);
}
