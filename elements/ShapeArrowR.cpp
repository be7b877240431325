#include "elements/ShapeArrowR.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CShapeArrowR::runtimeClass = CRuntimeClass::Of<CShapeArrowR>("CShapeArrowR");

CShapeArrowR::CShapeArrowR(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeArrowR)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFFFFFF00;
    fillPattern = 35;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeArrowR::Clone() const
{
    return CloneAttributes(*this);
}

namespace {

// The left arrow's mirror image: the head, one quarter of the width long, points right.
QPainterPath Outline(const QRectF& r)
{
    const double headStart = r.left() + 3 * r.width() / 4;
    const QPointF points[] = {{r.left(), r.top() + r.height() / 4},
                              {headStart, r.top() + r.height() / 4},
                              {headStart, r.top()},
                              {r.right(), r.center().y()},
                              {headStart, r.bottom()},
                              {headStart, r.top() + 3 * r.height() / 4},
                              {r.left(), r.top() + 3 * r.height() / 4}};
    return ShapeGeometry::Polygon(points);
}

} // namespace

void CShapeArrowR::DrawInCell(QPainter& painter, const CardLayout& layout)
{
    const DrawingPipeline drawing(*this, painter, layout);
    drawing.DrawShape(Outline(drawing.Rect()), FillKind::Path);
}
