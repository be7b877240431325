#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <span>

// The figures that more than one drawing step builds from a laid-out rectangle (x, y, W, H).
// Polygons fill in alternate mode.
namespace ShapeGeometry {

QPainterPath Rectangle(const QRectF& rect);
QPainterPath Ellipse(const QRectF& rect);
// (x + W/2, y), (x, y + H/2), (x + W/2, y + H), (x + W, y + H/2).
QPainterPath Rhombus(const QRectF& rect);
// (x + W/2, y), (x, y + H), (x + W, y + H).
QPainterPath Triangle(const QRectF& rect);
// The closed polygon of the points.
QPainterPath Polygon(std::span<const QPointF> points);
// The open line through the points; nothing for fewer than two.
QPainterPath Polyline(std::span<const QPointF> points);

// Which way an arrow points.
enum class ArrowHead
{
    Left,
    Right,
};

// An arrow filling its box: a shaft three quarters of the width long and half the height thick,
// and a head one quarter of the width long. The right arrow is the left one's mirror image.
QPainterPath Arrow(const QRectF& rect, ArrowHead head);

// Which bottom corner a callout's tail points from.
enum class CalloutTail
{
    BottomLeft,
    BottomRight,
};

// A speech balloon: the box with elliptic corners of radii W/4 and H/4, and a tail whose base
// is a quarter of the width on the bottom edge, beside the centre on the tail's side, and whose
// tip lies half the height below the box, level with the box's edge on that side.
QPainterPath Callout(const QRectF& rect, CalloutTail tail);

// Adds an arc of the ellipse in bounds to the path, joined to what the path holds by a straight
// segment. Angles are in degrees, measured clockwise on the card from the positive x axis.
void AddArc(QPainterPath& path, const QRectF& bounds, double startAngle, double sweepAngle);

} // namespace ShapeGeometry
