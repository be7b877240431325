#include "elements/CommonLib.h"

#include "elements/EvenOddFill.h"
#include "elements/ImageEffectId.h"
#include "elements/ImageProcessor.h"
#include "framework/CaughtException.h"
#include "framework/ClassicRandom.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::array<EdgeSide, 4> sideOrder{SideLeft, SideTop, SideRight, SideBottom};

bool RunsDown(EdgeSide side)
{
    return side == SideLeft || side == SideRight;
}

// A side's outline is built as points (along the edge, depth into the picture) and placed on the
// picture here.
QPolygon OnPicture(EdgeSide side, int width, int height, const std::vector<QPoint>& outline)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(outline.size()));
    for (const QPoint& point : outline) {
        const int along = point.x();
        const int depth = point.y();
        switch (side) {
        case SideLeft:
            polygon << QPoint(depth, along);
            break;
        case SideTop:
            polygon << QPoint(along, depth);
            break;
        case SideRight:
            polygon << QPoint(width - depth, along);
            break;
        case SideBottom:
            polygon << QPoint(along, height - depth);
            break;
        }
    }
    return polygon;
}

// Builds the outline of every chosen side with build(side, length of that side).
template <typename SideBuilder>
std::vector<QPolygon> Outlines(int width, int height, int depth, int sides, SideBuilder build)
{
    std::vector<QPolygon> polygons;
    if (depth <= 0)
        return polygons;
    for (EdgeSide side : sideOrder) {
        if (!(sides & side))
            continue;
        const std::vector<QPoint> outline = build(side, RunsDown(side) ? height : width);
        if (!outline.empty())
            polygons.push_back(OnPicture(side, width, height, outline));
    }
    return polygons;
}

std::vector<QPoint> TornSide(int length, int depth, ClassicRandom& random)
{
    if (length < 3)
        return {};
    std::vector<QPoint> points(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        points[i] = QPoint(i, random.Next() % depth);
    // Points closer than half the depth to the last one kept collapse onto it.
    for (int i = 0; i + 1 < length; ++i)
        if (std::abs(points[i].x() - points[i + 1].x()) < depth / 2)
            points[i + 1] = points[i];
    points[0] = QPoint(0, 0);
    points[length - 1] = QPoint(length, 0);
    points[1].setX(0);
    points[length - 2].setX(length);
    return points;
}

// count, or the next odd number.
int Odd(int count)
{
    return count % 2 == 0 ? count + 1 : count;
}

// Appends the tooth points firstIndex to lastIndex: each advances length / steps along the edge
// (one more while the remainder lasts) and alternates between the edge (even index) and the depth
// (odd index).
void AppendTeeth(std::vector<QPoint>& points, int firstIndex, int lastIndex, int length, int steps, int depth)
{
    const int step = length / steps;
    int remainder = length - step * steps;
    for (int i = firstIndex; i <= lastIndex; ++i) {
        --remainder;
        points.emplace_back(points.back().x() + step + (remainder > 0 ? 1 : 0), i % 2 ? depth : 0);
    }
}

// Teeth from corner to corner along a side, a tooth at each end: the left and right sides.
std::vector<QPoint> SharktoothCornerToCorner(int length, int depth)
{
    const int count = Odd(length / depth + 2);
    const int steps = count - 3;
    if (steps <= 0)
        return {};
    std::vector<QPoint> points{QPoint(0, 0), QPoint(0, depth)};
    AppendTeeth(points, 2, count - 3, length, steps, depth);
    points.emplace_back(length, depth);
    points.emplace_back(length, 0);
    return points;
}

// Teeth between begin and end, which leave room for the teeth of the left and right sides: the top
// and bottom sides.
std::vector<QPoint> SharktoothBetween(int begin, int end, int depth)
{
    const int length = std::abs(end - begin);
    const int steps = Odd(length / depth) - 1;
    if (steps <= 0)
        return {};
    std::vector<QPoint> points{QPoint(begin, 0)};
    AppendTeeth(points, 1, steps - 1, length, steps, depth);
    points.emplace_back(end, 0);
    return points;
}

// Saw teeth over length from start in direction (+1 or -1): a slope out to the depth, then
// straight back to the edge.
std::vector<QPoint> SawSide(int start, int direction, int length, int depth)
{
    const int half = depth / 2;
    if (half == 0)
        return {};
    const int count = Odd(length / half);
    if (count < 3)
        return {};
    const int teeth = (count - 1) / 2;
    const int step = length / teeth;
    int remainder = length - step * teeth;
    int extra = 1;
    const int end = start + direction * length;
    std::vector<QPoint> points{QPoint(start, 0)};
    for (int i = 1; i <= count - 3; ++i) {
        if (--remainder < 0)
            extra = 0;
        const int previous = points.back().x();
        if (i % 2)
            points.emplace_back(previous + direction * (step + extra), depth);
        else
            points.emplace_back(previous, 0);
    }
    points.emplace_back(end, depth);
    points.emplace_back(end, 0);
    return points;
}

std::vector<QPoint> WaveSide(EdgeSide side, int length, int width, int height, int depth)
{
    // The single-precision value of pi, widened.
    constexpr double pi = static_cast<double>(3.1415927f);
    const int count = length / 2 + 2;
    std::vector<QPoint> points(static_cast<std::size_t>(count));
    points[0] = QPoint(0, 0);
    points[count - 1] = QPoint(length, 0);
    for (int i = 1; i <= count - 2; ++i) {
        // A separate product stays rounded where a compiler would fuse it into the sums.
        const double swing = depth * std::sin(static_cast<double>((100 * i) / depth) * pi / 180);
        // Each side truncates its own coordinate, so the right and bottom waves are no mirror of
        // the left and top ones.
        int inward;
        if (side == SideRight)
            inward = width - static_cast<int>(width - swing - depth);
        else if (side == SideBottom)
            inward = height - static_cast<int>(height - swing - depth);
        else
            inward = static_cast<int>(depth + swing);
        points[i] = QPoint(2 * i, inward);
    }
    points[1].setX(0);
    points[count - 2].setX(length);
    return points;
}

std::vector<QPolygon> EffectOutlines(int effect, int width, int height, int depth, int sides,
                                     ClassicRandom& random)
{
    switch (effect) {
    case EFFECT_TORN_EDGES:
        return CCommonLib::TornEdge(width, height, depth, sides, random);
    case EFFECT_SAW_EDGES:
        return CCommonLib::SawEdge(width, height, depth, sides);
    case EFFECT_SHARKTOOTH_EDGES:
        return CCommonLib::SharktoothEdge(width, height, depth, sides);
    case EFFECT_WAVE_EDGES:
        return CCommonLib::WaveEdge(width, height, depth, sides);
    default:
        return {};
    }
}

QRgb DeviceColor(COLORREF colour)
{
    return ColorRefToQColor(colour).rgb();
}

void FillOutlines(QImage& image, const std::vector<QPolygon>& outlines, QRgb colour)
{
    for (const QPolygon& outline : outlines)
        FillEvenOdd(image, outline, colour);
}

enum class RasterOperation
{
    Copy,
    Or,
    And,
};

// Combines source into destination with its top-left corner at (left, top), clipped to both.
void Combine(QImage& destination, int left, int top, const QImage& source, RasterOperation operation)
{
    const int firstX = std::max(0, -left);
    const int endX = std::min(source.width(), destination.width() - left);
    const int firstY = std::max(0, -top);
    const int endY = std::min(source.height(), destination.height() - top);
    for (int y = firstY; y < endY; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(destination.scanLine(y + top)) + left;
        for (int x = firstX; x < endX; ++x) {
            switch (operation) {
            case RasterOperation::Copy:
                to[x] = from[x];
                break;
            case RasterOperation::Or:
                to[x] |= from[x];
                break;
            case RasterOperation::And:
                to[x] &= from[x];
                break;
            }
        }
    }
}

QImage FilledImage(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(colour);
    return image;
}

} // namespace

void CCommonLib::ApplyEdgeEffect(QImage& picture, int effect, int size, int sides, COLORREF backColor,
                                 bool shadow, COLORREF shadowColor, int shadowDx, int shadowDy, int blurLevel,
                                 ClassicRandom& random)
{
    // Like every picture effect, a failure leaves the picture with what was done so far.
    try {
        if (size <= 0 || picture.isNull() || size + 5 >= picture.width())
            return;
        const int width = picture.width();
        const int height = picture.height();
        if (effect < EFFECT_TORN_EDGES || effect > EFFECT_WAVE_EDGES)
            return;
        const std::vector<QPolygon> outlines = EffectOutlines(effect, width, height, size, sides, random);
        if (picture.format() != QImage::Format_RGB32)
            picture.convertTo(QImage::Format_RGB32);
        const QRgb back = DeviceColor(backColor);
        if (!shadow) {
            FillOutlines(picture, outlines, back);
            return;
        }

        QImage shadowLayer = FilledImage(width, height, DeviceColor(shadowColor));
        QImage mask = FilledImage(width, height, qRgb(255, 255, 255));
        QImage canvas = FilledImage(width + 6, height + 6, back);
        QImage result = FilledImage(std::abs(shadowDx) + width + 6, std::abs(shadowDy) + height + 6, back);
        if (shadowLayer.isNull() || mask.isNull() || canvas.isNull() || result.isNull())
            return;

        // The picture is cut in white so that AND lets the shadow through; the shadow layer takes
        // the shape of what remains, the mask is white there.
        FillOutlines(picture, outlines, qRgb(255, 255, 255));
        FillOutlines(shadowLayer, outlines, back);
        FillOutlines(mask, outlines, qRgb(0, 0, 0));

        Combine(canvas, 3, 3, shadowLayer, RasterOperation::Copy);
        if (blurLevel > 0)
            CImageProcessor(canvas.width(), canvas.height())
                .Blur(canvas, blurLevel, std::abs(shadowDx) + size + 15, std::abs(shadowDy) + size + 15);

        const int pictureLeft = shadowDx < 0 ? -shadowDx : 0;
        const int pictureTop = shadowDy < 0 ? -shadowDy : 0;
        Combine(result, shadowDx < 0 ? 0 : shadowDx - 3, shadowDy < 0 ? 0 : shadowDy - 3, canvas,
                RasterOperation::Copy);
        Combine(result, pictureLeft, pictureTop, mask, RasterOperation::Or);
        Combine(result, pictureLeft, pictureTop, picture, RasterOperation::And);
        picture = result;
    } catch (...) {
        LogCaughtException("An edge effect");
    }
}

std::vector<QPolygon> CCommonLib::TornEdge(int width, int height, int depth, int sides, ClassicRandom& random)
{
    return Outlines(width, height, depth, sides,
                    [&](EdgeSide, int length) { return TornSide(length, depth, random); });
}

std::vector<QPolygon> CCommonLib::SawEdge(int width, int height, int depth, int sides)
{
    return Outlines(width, height, depth, sides, [&](EdgeSide side, int) -> std::vector<QPoint> {
        switch (side) {
        case SideLeft: {
            const int length = sides & SideBottom ? height - depth : height;
            return SawSide(length, -1, length, depth);
        }
        case SideTop: {
            const int start = sides & SideLeft ? depth : 0;
            return SawSide(start, 1, width - start, depth);
        }
        case SideRight: {
            const int start = sides & SideTop ? depth : 0;
            return SawSide(start, 1, height - start, depth);
        }
        case SideBottom: {
            const int start = sides & SideRight ? width - depth : width;
            return SawSide(start, -1, start, depth);
        }
        }
        return {};
    });
}

std::vector<QPolygon> CCommonLib::SharktoothEdge(int width, int height, int depth, int sides)
{
    const int begin = sides & SideLeft ? depth : 0;
    const int end = sides & SideRight ? width - depth : width;
    return Outlines(width, height, depth, sides, [&](EdgeSide side, int length) {
        return RunsDown(side) ? SharktoothCornerToCorner(length, depth)
                              : SharktoothBetween(begin, end, depth);
    });
}

std::vector<QPolygon> CCommonLib::WaveEdge(int width, int height, int depth, int sides)
{
    return Outlines(width, height, depth, sides,
                    [&](EdgeSide side, int length) { return WaveSide(side, length, width, height, depth); });
}
