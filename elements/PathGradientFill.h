#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// The brush path of a path gradient: the ellipse of its rectangle or the rectangle itself.
enum class PathGradientShape
{
    Ellipse,
    Rectangle,
};

// A gradient from the centre colour at the centre point to the surround colour on the brush
// path's boundary, along every straight line from the one to the other.
struct PathGradient
{
    PathGradientShape shape = PathGradientShape::Rectangle;
    QRectF rect;
    QPointF centre;
    QColor centreColor;
    QColor surroundColor;
};

// Paints a path gradient, shading each device pixel, and only where the filled shape and the
// gradient's own path overlap: a shape reaching beyond the brush path stays unpainted there.
class PathGradientFill
{
public:
    static void Fill(QPainter& painter, const QPainterPath& shape, const PathGradient& gradient);
};
