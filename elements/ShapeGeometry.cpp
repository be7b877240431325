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

QPainterPath Polyline(std::span<const QPointF> points)
{
    QPainterPath path;
    if (points.size() < 2)
        return path;
    path.moveTo(points.front());
    for (const QPointF& point : points.subspan(1))
        path.lineTo(point);
    return path;
}

QPainterPath Arrow(const QRectF& rect, ArrowHead head)
{
    const double headBase = rect.left() + rect.width() / 4;
    const double upperShaft = rect.top() + rect.height() / 4;
    const double lowerShaft = rect.top() + 3 * rect.height() / 4;
    QPointF points[] = {{rect.right(), upperShaft},       {headBase, upperShaft},    {headBase, rect.top()},
                        {rect.left(), rect.center().y()}, {headBase, rect.bottom()}, {headBase, lowerShaft},
                        {rect.right(), lowerShaft}};
    if (head == ArrowHead::Right) {
        for (QPointF& point : points)
            point.setX(rect.left() + rect.right() - point.x());
    }
    return Polygon(points);
}

QPainterPath Callout(const QRectF& rect, CalloutTail tail)
{
    const QSizeF corner(rect.width() / 2, rect.height() / 2);
    const QPointF middleOfBottom(rect.center().x(), rect.bottom());
    QPainterPath path;
    AddArc(path, QRectF(rect.topLeft(), corner), 180, 90);
    AddArc(path, QRectF(QPointF(rect.center().x(), rect.top()), corner), 270, 90);
    AddArc(path, QRectF(rect.center(), corner), 0, 90);
    if (tail == CalloutTail::BottomLeft) {
        path.lineTo(middleOfBottom);
        path.lineTo(rect.left(), rect.bottom() + rect.height() / 2);
    } else {
        path.lineTo(rect.right(), rect.bottom() + rect.height() / 2);
        path.lineTo(middleOfBottom);
    }
    AddArc(path, QRectF(QPointF(rect.left(), rect.center().y()), corner), 90, 90);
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
