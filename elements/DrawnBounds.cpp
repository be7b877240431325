#include "elements/DrawnBounds.h"

#include "elements/BkgImage.h"
#include "elements/CardOrigin.h"
#include "elements/DrawingPipeline.h"
#include "elements/Element.h"
#include "elements/ElementType.h"
#include "elements/KvImage.h"
#include "elements/PointListElement.h"
#include "elements/ShapeStar.h"

#include <algorithm>
#include <cmath>

namespace {

// How far an outline reaches past its path, in pen widths: half a width beside a straight or
// curved edge and at a right angle's mitre; at the sharp corners that shapes with pointed or
// crossing edges may have (a star's tips, a hand-drawn zigzag, a box with swapped edges) the
// mitre reaches up to the miter limit of 10 widths, and a little past it.
constexpr double smoothOutlineReach = 1.0;
constexpr double pointedOutlineReach = 11.0;
// The smallest corner of a rounded rectangle.
constexpr double roundCorner = 8.0;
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

// Where a picture lands when drawn into the target: a negative width or height takes the
// picture's own in pixels, as the painter does.
QRectF PictureTarget(const QPointF& corner, double width, double height, const QImage& picture)
{
    return QRectF(corner,
                  QSizeF(width < 0 ? picture.width() : width, height < 0 ? picture.height() : height));
}

QRectF Square(const QPointF& centre, double halfSide)
{
    return QRectF(centre.x() - halfSide, centre.y() - halfSide, 2 * halfSide, 2 * halfSide);
}

// The box joined with the points' bounding box, or nothing when a point is not a finite number.
std::optional<QRectF> WithPoints(const QRectF& box, const CPointListElement& element, const QPointF& shift)
{
    double left = box.left();
    double top = box.top();
    double right = box.right();
    double bottom = box.bottom();
    for (const FloatPoint& point : element.Points()) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return std::nullopt;
        left = std::min(left, point.x + shift.x());
        right = std::max(right, point.x + shift.x());
        top = std::min(top, point.y + shift.y());
        bottom = std::max(bottom, point.y + shift.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The area the shape itself covers, before outline, shadow and turn.
std::optional<QRectF> ShapeArea(const CElement& element, const QRectF& box, const QPointF& shift)
{
    switch (element.typeCode) {
    case ElementType::Line:
    case ElementType::Rectangle:
    case ElementType::Circle:
    case ElementType::Rhombus:
    case ElementType::Triangle:
    case ElementType::ShapeParallelo:
    case ElementType::ShapeArrowL:
    case ElementType::ShapeArrowR:
    case ElementType::ShapeMoon:
        return box;
    case ElementType::KvImage:
        if (const auto* picture = dynamic_cast<const CKvImage*>(&element)) {
            const double width = double(std::int64_t(element.rect.right) - element.rect.left);
            const double height = double(std::int64_t(element.rect.bottom) - element.rect.top);
            return box.united(PictureTarget(QPointF(element.rect.left, element.rect.top) + shift, width,
                                            height, *picture->picture));
        }
        return std::nullopt;
    case ElementType::RectRound:
        // Its corner arcs are at least this wide, so a small box or one with swapped edges has
        // them reach past its edges.
        return box.adjusted(-roundCorner, -roundCorner, roundCorner, roundCorner);
    case ElementType::CalloutBL:
    case ElementType::CalloutBR:
        // The tail's tip lies half the height past the bottom edge (the top one when the
        // rectangle's edges are swapped).
        return box.adjusted(0, -box.height() / 2, 0, box.height() / 2);
    case ElementType::ShapeExplosion:
        // Each point reaches at most the larger half-axis of the box's ellipse from its centre.
        return box.united(Square(box.center(), std::max(box.width(), box.height()) / 2));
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
        if (const auto* pointList = dynamic_cast<const CPointListElement*>(&element))
            return WithPoints(box, *pointList, shift);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

double OutlineReach(const CElement& element)
{
    const double width = std::max(double(element.penWidth), 0.0);
    switch (element.typeCode) {
    case ElementType::KvImage:
        // A picture's frame is one unit wider than the shapes' outline.
        return element.penWidth > 0 ? smoothOutlineReach * (width + 1) : 0.0;
    case ElementType::Line:
    case ElementType::Rectangle:
    case ElementType::Circle:
        return smoothOutlineReach * width;
    default:
        return pointedOutlineReach * width;
    }
}

double TurnOf(const CElement& element)
{
    if (element.typeCode == ElementType::Line)
        return 0.0;
    if (element.typeCode == ElementType::ShapeStar)
        return static_cast<const CShapeStar&>(element).DrawingRotation();
    return double(element.rotation);
}

} // namespace

std::optional<QRectF> DrawnBounds(const CElement& element, const QPointF& shift)
{
    if (element.typeCode == ElementType::BkgImage) {
        // A background lies at the card's corner with its rectangle's size, and never turns.
        const auto* background = dynamic_cast<const CBkgImage*>(&element);
        if (!background)
            return std::nullopt;
        return PictureTarget(shift + CardOrigin.ToQPointF(),
                             double(std::int64_t(element.rect.right) - element.rect.left),
                             double(std::int64_t(element.rect.bottom) - element.rect.top),
                             *background->picture)
            .normalized();
    }
    const QRectF box = LaidOut(element.rect, shift);
    const std::optional<QRectF> shape = ShapeArea(element, box, shift);
    if (!shape)
        return std::nullopt;
    const double reach = OutlineReach(element);
    QRectF area = shape->adjusted(-reach, -reach, reach, reach);
    if (element.shadowOn != 0)
        area = area.united(area.translated(element.shadowDx, element.shadowDy));
    const double turn = TurnOf(element);
    if (std::fmod(turn, 360.0) != 0.0)
        area = DrawingPipeline::TurnAbout(box.center(), turn).mapRect(area);
    return area;
}
