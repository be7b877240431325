#include "elements/ShapeGeometry.h"

#include <QPolygonF>

namespace ShapeGeometry {

QPainterPath Rectangle(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath Ellipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath Rhombus(const QRectF& rect)
{
    const QPointF points[] = {{rect.x() + rect.width() / 2, rect.y()},
                              {rect.x(), rect.y() + rect.height() / 2},
                              {rect.x() + rect.width() / 2, rect.y() + rect.height()},
                              {rect.x() + rect.width(), rect.y() + rect.height() / 2}};
    return Polygon(points);
}

QPainterPath Triangle(const QRectF& rect)
{
    const QPointF points[] = {{rect.x() + rect.width() / 2, rect.y()},
                              {rect.x(), rect.y() + rect.height()},
                              {rect.x() + rect.width(), rect.y() + rect.height()}};
    return Polygon(points);
}

QPainterPath Polygon(std::span<const QPointF> points)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (points.empty())
        return path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return path;
}

void AddArc(QPainterPath& path, const QRectF& bounds, double startAngle, double sweepAngle)
{
    // Qt counts angles counter-clockwise as seen.
    if (path.elementCount() == 0)
        path.arcMoveTo(bounds, -startAngle);
    path.arcTo(bounds, -startAngle, -sweepAngle);
}

} // namespace ShapeGeometry
