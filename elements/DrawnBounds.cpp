#include "elements/DrawnBounds.h"

#include "elements/CardOrigin.h"
#include "elements/CellOffset.h"
#include "elements/Element.h"
#include "elements/ElementType.h"
#include "elements/PointListElement.h"
#include "elements/ShapeStar.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double radiansPerDegree = 0.017453292522222223;
// A mitred corner reaches at most half the miter limit (10) in pen widths beyond its point, and
// the pen half a width beside every edge.
constexpr double outlineReachPerWidth = 5.5;
// The sun's rays end at 1.6 times the mean radius of its ellipse.
constexpr double sunRayEnd = 1.6;

// The rectangle as the drawing lays it out: moved into the cell, its edges as stored (a width or
// height may be negative), normalised.
QRectF LaidOut(const Rect& rect, const QPointF& shift)
{
    const double width = double(std::int64_t(rect.right) - rect.left);
    const double height = double(std::int64_t(rect.bottom) - rect.top);
    return QRectF(rect.left + shift.x(), rect.top + shift.y(), width, height).normalized();
}

QRectF Square(const QPointF& centre, double halfSide)
{
    return QRectF(centre.x() - halfSide, centre.y() - halfSide, 2 * halfSide, 2 * halfSide);
}

// The points' bounding box, or nothing when one of them is not a finite number.
std::optional<QRectF> PointBounds(const CPointListElement& element, const QPointF& shift)
{
    QRectF bounds;
    bool first = true;
    for (const FloatPoint& point : element.Points()) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return std::nullopt;
        const QPointF at(point.x + shift.x(), point.y + shift.y());
        bounds = first ? QRectF(at, at) : bounds.united(QRectF(at, at));
        first = false;
    }
    return bounds;
}

// The area the shape itself covers, before outline, shadow and turn.
std::optional<QRectF> ShapeArea(const CElement& element, const QRectF& box, const QPointF& shift)
{
    switch (element.typeCode) {
    case ElementType::Line:
    case ElementType::Rectangle:
    case ElementType::Circle:
    case ElementType::Rhombus:
    case ElementType::RectRound:
    case ElementType::Triangle:
    case ElementType::KvImage:
    case ElementType::ShapeParallelo:
    case ElementType::ShapeArrowL:
    case ElementType::ShapeArrowR:
    case ElementType::ShapeExplosion:
    case ElementType::ShapeMoon:
        return box;
    case ElementType::CalloutBL:
    case ElementType::CalloutBR:
        // The tail's tip lies half the height past the bottom edge (the top one when the
        // rectangle's edges are swapped).
        return box.adjusted(0, -box.height() / 2, 0, box.height() / 2);
    case ElementType::ShapeStar:
        // Its points lie on the circle of half the width, whatever the height.
        return Square(box.center(), box.width() / 2);
    case ElementType::ShapeSun: {
        const double halfWidth = box.width() / 2;
        const double halfHeight = box.height() / 2;
        const double radius = std::sqrt((halfWidth * halfWidth + halfHeight * halfHeight) / 2);
        return box.united(Square(box.center(), sunRayEnd * radius));
    }
    case ElementType::Text:
        // Only a box with width and height clips the lines.
        if (std::int64_t(element.rect.right) - element.rect.left <= 0 ||
            std::int64_t(element.rect.bottom) - element.rect.top <= 0)
            return std::nullopt;
        return box;
    case ElementType::FreehandLine:
    case ElementType::ClosedCurve:
        if (const auto* pointList = dynamic_cast<const CPointListElement*>(&element)) {
            const std::optional<QRectF> points = PointBounds(*pointList, shift);
            if (!points)
                return std::nullopt;
            return pointList->Points().empty() ? box : box.united(*points);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

double OutlineWidth(const CElement& element)
{
    // A picture's frame is one unit wider than the shapes' outline.
    const double width = std::max(double(element.penWidth), 0.0);
    return element.typeCode == ElementType::KvImage && element.penWidth > 0 ? width + 1 : width;
}

double TurnOf(const CElement& element)
{
    if (element.typeCode == ElementType::Line)
        return 0.0;
    if (element.typeCode == ElementType::ShapeStar)
        return static_cast<const CShapeStar&>(element).DrawingRotation();
    return double(element.rotation);
}

// The turn the drawing gives the element: by the angle about the rectangle's centre,
// counter-clockwise as seen.
QTransform TurnAbout(const QPointF& centre, double degrees)
{
    const double angle = degrees * radiansPerDegree;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double dx = centre.x() - (centre.x() * cosine + centre.y() * sine);
    const double dy = centre.y() - (centre.y() * cosine - centre.x() * sine);
    return QTransform(cosine, -sine, sine, cosine, dx, dy);
}

} // namespace

std::optional<QRectF> DrawnBounds(const CElement& element, const CardLayout& layout)
{
    const QPointF shift = CellOffset(layout);
    if (element.typeCode == ElementType::BkgImage) {
        // A background lies at the card's corner with its rectangle's size, and never turns.
        const QPointF corner = shift + CardOrigin.ToQPointF();
        return QRectF(corner, QSizeF(double(std::int64_t(element.rect.right) - element.rect.left),
                                     double(std::int64_t(element.rect.bottom) - element.rect.top)))
            .normalized();
    }
    const QRectF box = LaidOut(element.rect, shift);
    const std::optional<QRectF> shape = ShapeArea(element, box, shift);
    if (!shape)
        return std::nullopt;
    const double reach = outlineReachPerWidth * OutlineWidth(element);
    QRectF area = shape->adjusted(-reach, -reach, reach, reach);
    if (element.shadowOn != 0)
        area = area.united(area.translated(element.shadowDx, element.shadowDy));
    const double turn = TurnOf(element);
    if (std::fmod(turn, 360.0) != 0.0)
        area = TurnAbout(box.center(), turn).mapRect(area);
    return area;
}
