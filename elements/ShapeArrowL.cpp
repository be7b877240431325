#include "elements/ShapeArrowL.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CShapeArrowL::runtimeClass = CRuntimeClass::Of<CShapeArrowL>("CShapeArrowL");

CShapeArrowL::CShapeArrowL(const Point& from, const Point& to)
    : CElement(from, to, ElementType::ShapeArrowL)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFFFFFF00;
    fillPattern = 37;
    penWidth = 1;
}

std::unique_ptr<CElement> CShapeArrowL::Clone() const
{
    return CloneAttributes(*this);
}

namespace {

// A shaft three quarters of the width long and half the height thick, and a head one quarter of
// the width long pointing left.
QPainterPath Outline(const QRectF& r)
{
    const double headEnd = r.left() + r.width() / 4;
    const QPointF points[] = {{r.right(), r.top() + r.height() / 4},
                              {headEnd, r.top() + r.height() / 4},
                              {headEnd, r.top()},
                              {r.left(), r.center().y()},
                              {headEnd, r.bottom()},
                              {headEnd, r.top() + 3 * r.height() / 4},
                              {r.right(), r.top() + 3 * r.height() / 4}};
    return ShapeGeometry::Polygon(points);
}

} // namespace

void CShapeArrowL::DrawInCell(QPainter& painter, const CardLayout& layout)
{
    const DrawingPipeline drawing(*this, painter, layout);
    drawing.DrawShape(Outline(drawing.Rect()), FillKind::Path);
}
