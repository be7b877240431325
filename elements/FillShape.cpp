/*
 * Fills one figure in two independent choices: the kind selects the outline, which ShapePath
 * builds or copies, and the pattern number selects the paint. The pattern numbers form consecutive
 * ranges bounded by the three constants below, and a number's offset within its range indexes the
 * hatch or the linear gradient table. Solid, hatch and linear fills go through BoundedPaint, path
 * gradients through PathGradientFill.
 */
#include "elements/FillShape.h"

#include "elements/BoundedPaint.h"
#include "elements/DeviceTexture.h"
#include "elements/HatchTile.h"
#include "elements/LinearGradientFill.h"
#include "elements/PathGradientFill.h"
#include "elements/ShapeGeometry.h"

#include <QPaintEngine>

#include <array>
#include <optional>

namespace {

constexpr std::int32_t firstHatch = 2;
constexpr std::int32_t firstLinearGradient = 25;
constexpr std::int32_t firstPathGradient = 37;

// The position is the stored pattern number less firstHatch: pattern 2 is SmallCheckerBoard and
// pattern 24 is Sphere. Reordering the entries would change how stored elements look.
constexpr std::array hatchStyles = {
    HatchStyle::SmallCheckerBoard,
    HatchStyle::SolidDiamond,
    HatchStyle::Percent05,
    HatchStyle::Percent20,
    HatchStyle::Percent30,
    HatchStyle::Horizontal,
    HatchStyle::Vertical,
    HatchStyle::ForwardDiagonal,
    HatchStyle::BackwardDiagonal,
    HatchStyle::Cross,
    HatchStyle::DiagonalCross,
    HatchStyle::DashedHorizontal,
    HatchStyle::DashedVertical,
    HatchStyle::SmallConfetti,
    HatchStyle::ZigZag,
    HatchStyle::HorizontalBrick,
    HatchStyle::DiagonalBrick,
    HatchStyle::Weave,
    HatchStyle::Plaid,
    HatchStyle::DottedGrid,
    HatchStyle::DottedDiamond,
    HatchStyle::Shingle,
    HatchStyle::Sphere,
};
// With 23 styles, 2 + 23 = 25. A style added or removed stops the build instead of leaving a gap
// or an overlap with the gradients.
static_assert(firstHatch + std::int32_t(hatchStyles.size()) == firstLinearGradient);

// Each direction has three linear patterns: from the pattern colour to the fill colour, the same
// with the bell blend, and the reverse; the vertical group repeats its first pattern instead.
struct LinearPattern
{
    LinearGradientMode mode;
    // True runs from the pattern colour to the fill colour, false the other way round.
    bool patternColorFirst;
    bool bellBlend;
};

// Indexed by pattern less 25, so patterns 28 and 30, at entries 3 and 5, give the same fill.
constexpr std::array<LinearPattern, 12> linearPatterns = {{
    {LinearGradientMode::Horizontal, true, false},
    {LinearGradientMode::Horizontal, true, true},
    {LinearGradientMode::Horizontal, false, false},
    {LinearGradientMode::Vertical, true, false},
    {LinearGradientMode::Vertical, true, true},
    {LinearGradientMode::Vertical, true, false},
    {LinearGradientMode::ForwardDiagonal, true, false},
    {LinearGradientMode::ForwardDiagonal, true, true},
    {LinearGradientMode::ForwardDiagonal, false, false},
    {LinearGradientMode::BackwardDiagonal, true, false},
    {LinearGradientMode::BackwardDiagonal, true, true},
    {LinearGradientMode::BackwardDiagonal, false, false},
}};
static_assert(firstLinearGradient + std::int32_t(linearPatterns.size()) == firstPathGradient);

// Starts from a rectangular gradient centred in the rectangle, with the pattern colour passed as
// the centre colour, and each case changes just what differs: 37 the shape, 38 to 41 the centre,
// moved to a corner clockwise from the top left.
PathGradient MakePathGradient(std::int32_t pattern, const QRectF& rect, const QColor& fill,
                              const QColor& centre)
{
    PathGradient gradient{PathGradientShape::Rectangle, rect, rect.center(), centre, fill};
    switch (pattern) {
    case firstPathGradient:
        gradient.shape = PathGradientShape::Ellipse;
        break;
    case firstPathGradient + 1:
        gradient.centre = rect.topLeft();
        break;
    case firstPathGradient + 2:
        gradient.centre = rect.topRight();
        break;
    case firstPathGradient + 3:
        gradient.centre = rect.bottomRight();
        break;
    case firstPathGradient + 4:
        gradient.centre = rect.bottomLeft();
        break;
    // Pattern 42 arrives here and keeps the centred rectangular gradient.
    default:
        break;
    }
    return gradient;
}

// The kinds that need a path from the caller; 203 and 204 are not among them. Polygon is left out
// because it can also be built from points.
bool FillsGivenPath(std::int32_t kind)
{
    return kind == FillKind::Path || kind == 201 || kind == 202 || (kind >= 205 && kind <= 211);
}

// An empty result tells FillShape to paint nothing. The rectangle, the points and the path are
// each used just by the kinds that need them.
std::optional<QPainterPath> ShapePath(std::int32_t kind, const QRectF& rect, std::span<const QPointF> points,
                                      const QPainterPath* path)
{
    switch (kind) {
    case FillKind::Rectangle:
        return ShapeGeometry::Rectangle(rect);
    case FillKind::Ellipse:
        return ShapeGeometry::Ellipse(rect);
    case FillKind::Rhombus:
        return ShapeGeometry::Rhombus(rect);
    case FillKind::Triangle:
        return ShapeGeometry::Triangle(rect);
    case FillKind::Polygon:
        // The element's own path, where it gives one, spares building the polygon again.
        if (path != nullptr)
            return *path;
        return ShapeGeometry::Polygon(points);
    default:
        if (FillsGivenPath(kind) && path != nullptr)
            return *path;
        // Reached by an unknown kind, and also by a path kind whose caller passed no path.
        return std::nullopt;
    }
}

// Whether the painter writes a PDF file, which spells a repeating gradient out across the whole
// page. On screen and in pictures a gradient keeps repeating: the edge pixels of a shape sample
// just past it, and they must come out as they always have.
bool WritesPdf(const QPainter& painter)
{
    // Qt returns a null engine for a painter that is not active, hence the test before asking for
    // the type.
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Pdf;
}

} // namespace

void FillShape(QPainter& painter, const QRectF& rect, std::int32_t pattern, ARGB fillColor, ARGB patternColor,
               std::int32_t kind, std::span<const QPointF> points, const QPainterPath* path)
{
    const std::optional<QPainterPath> shape = ShapePath(kind, rect, points, path);
    if (!shape || pattern == FillPattern::None)
        return;
    const QColor fill = ArgbToQColor(fillColor);
    const QColor second = ArgbToQColor(patternColor);
    if (pattern >= firstHatch && pattern < firstLinearGradient) {
        const HatchStyle style = hatchStyles[std::size_t(pattern - firstHatch)];
        // The pattern colour is passed as the tile's foreground and the fill colour as its
        // background; swapping them would invert the hatch.
        BoundedPaint::FillPath(painter, *shape,
                               DeviceTexture(HatchTile::Shared(style, second, fill), painter));
    } else if (pattern >= firstLinearGradient && pattern < firstPathGradient) {
        const LinearPattern& linear = linearPatterns[std::size_t(pattern - firstLinearGradient)];
        const QColor& first = linear.patternColorFirst ? second : fill;
        const QColor& last = linear.patternColorFirst ? fill : second;
        // The box of the control points encloses the whole path, though it can be larger than the
        // curve itself. It is handed over for PDF output alone, to bound how far the gradient must
        // be spelled out.
        const QRectF filled = shape->controlPointRect();
        BoundedPaint::FillPath(painter, *shape,
                               LinearGradientFill::Brush(rect, linear.mode, first, last, linear.bellBlend,
                                                         WritesPdf(painter) ? &filled : nullptr));
    } else if (pattern >= firstPathGradient && pattern <= FillPattern::Last) {
        PathGradientFill::Fill(painter, *shape, MakePathGradient(pattern, rect, fill, second));
    } else {
        // Pattern 1 comes here, and so does any number outside the ranges, such as -1 or 43.
        BoundedPaint::FillPath(painter, *shape, fill);
    }
}
