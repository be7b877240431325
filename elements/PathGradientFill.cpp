#include "elements/PathGradientFill.h"

#include "elements/BoundedPaint.h"
#include "elements/ColorMix.h"
#include "elements/DeviceTexture.h"

#include <QImage>
#include <QPaintDevice>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

namespace {

constexpr int shades = 256;

using ShadeTable = std::array<QRgb, shades>;

// Premultiplied colours from the centre colour (0) to the surround colour (shades - 1), mixed
// channel by channel.
ShadeTable MakeShades(const QColor& centre, const QColor& surround)
{
    ShadeTable table{};
    for (int i = 0; i < shades; ++i)
        table[std::size_t(i)] = qPremultiply(MixColors(centre, surround, double(i) / (shades - 1)).rgba());
    return table;
}

QPainterPath BrushPath(const PathGradient& gradient)
{
    QPainterPath path;
    if (gradient.shape == PathGradientShape::Ellipse)
        path.addEllipse(gradient.rect);
    else
        path.addRect(gradient.rect);
    return path;
}

// How far along one axis a point lies from the centre towards the edge it heads for: 0 at the
// centre, 1 on that edge.
double AxisShare(double value, double centre, double low, double high)
{
    const double distance = value - centre;
    const double reach = distance >= 0 ? high - centre : centre - low;
    if (reach <= 0)
        return distance == 0 ? 0.0 : 1.0;
    return std::abs(distance) / reach;
}

// 0 at the centre point, 1 on the brush path's boundary, beyond 1 outside it.
double Share(const PathGradient& gradient, double x, double y)
{
    const QRectF& r = gradient.rect;
    if (gradient.shape == PathGradientShape::Ellipse) {
        const double dx = (x - gradient.centre.x()) / (r.width() / 2);
        const double dy = (y - gradient.centre.y()) / (r.height() / 2);
        return std::sqrt(dx * dx + dy * dy);
    }
    return std::max(AxisShare(x, gradient.centre.x(), r.left(), r.right()),
                    AxisShare(y, gradient.centre.y(), r.top(), r.bottom()));
}

// The device pixels an area of the card covers, kept inside the device.
QRect DeviceBounds(const QPainter& painter, const QRectF& area)
{
    const QRect covered = painter.combinedTransform().mapRect(area).toAlignedRect();
    const QPaintDevice* device = painter.device();
    return covered.intersected(QRect(0, 0, device->width(), device->height()));
}

// The device pixels the painter's clip lets through, widened by a pixel, or the device's.
QRect ClipBounds(const QPainter& painter, const QRect& device)
{
    if (!painter.hasClipping())
        return device;
    return painter.combinedTransform()
        .mapRect(painter.clipBoundingRect())
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

// The shades of the pixels of bounds; only those of shown are worked out, the rest stay clear
// (the clip keeps them off the device).
QImage Shade(const PathGradient& gradient, const QTransform& deviceToCard, const QRect& bounds,
             const QRect& shown)
{
    const ShadeTable table = MakeShades(gradient.centreColor, gradient.surroundColor);
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    const QRect worked = shown.translated(-bounds.topLeft()) & QRect(QPoint(0, 0), bounds.size());
    if (worked != image.rect())
        image.fill(Qt::transparent);
    // One device pixel to the right moves this far on the card (the painter's transform is affine).
    const QPointF step(deviceToCard.m11(), deviceToCard.m12());
    for (int row = worked.top(); row <= worked.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        QPointF point = deviceToCard.map(QPointF(bounds.x() + 0.5, bounds.y() + row + 0.5));
        // Stepped from the row's first pixel whichever are worked out, so each gets the same point.
        for (int column = 0; column < worked.left(); ++column)
            point += step;
        for (int column = worked.left(); column <= worked.right(); ++column, point += step) {
            const double share = std::min(1.0, Share(gradient, point.x(), point.y()));
            line[column] = table[std::size_t(share * (shades - 1) + 0.5)];
        }
    }
    return image;
}

// Everything a shade picture is worked out from, as raw numbers (each exact in a double).
using ShadeKey = std::array<double, 24>;

ShadeKey KeyOf(const PathGradient& gradient, const QTransform& deviceToCard, const QRect& bounds)
{
    const QRectF& r = gradient.rect;
    const QTransform& t = deviceToCard;
    const quint64 centre = gradient.centreColor.rgba64();
    const quint64 surround = gradient.surroundColor.rgba64();
    return {double(gradient.shape),
            r.x(),
            r.y(),
            r.width(),
            r.height(),
            gradient.centre.x(),
            gradient.centre.y(),
            double(centre >> 32),
            double(centre & 0xFFFFFFFFu),
            double(surround >> 32),
            double(surround & 0xFFFFFFFFu),
            t.m11(),
            t.m12(),
            t.m13(),
            t.m21(),
            t.m22(),
            t.m23(),
            t.m31(),
            t.m32(),
            t.m33(),
            double(bounds.x()),
            double(bounds.y()),
            double(bounds.width()),
            double(bounds.height())};
}

// Whole shade pictures kept for drawing the same gradient at the same place again, as the card
// view does when it draws its picture afresh or draws a neighbour again; a PDF file embeds a
// picture drawn twice once.
class ShadeCache
{
public:
    std::optional<QImage> Find(const ShadeKey& key)
    {
        const std::lock_guard lock(guard);
        const auto found = kept.find(key);
        if (found == kept.end())
            return std::nullopt;
        return found->second;
    }

    void Keep(const ShadeKey& key, const QImage& image)
    {
        const qsizetype bytes = image.sizeInBytes();
        if (bytes > mostBytes / 8)
            return;
        const std::lock_guard lock(guard);
        if (keptBytes + bytes > mostBytes) {
            kept.clear();
            keptBytes = 0;
        }
        if (kept.emplace(key, image).second)
            keptBytes += bytes;
    }

private:
    static constexpr qsizetype mostBytes = 32 << 20;
    std::mutex guard;
    std::map<ShadeKey, QImage> kept;
    qsizetype keptBytes = 0;
};

ShadeCache& Shades()
{
    static ShadeCache cache;
    return cache;
}

QImage CachedShade(const PathGradient& gradient, const QTransform& deviceToCard, const QRect& bounds,
                   const QRect& shown)
{
    const ShadeKey key = KeyOf(gradient, deviceToCard, bounds);
    if (std::optional<QImage> kept = Shades().Find(key))
        return *kept;
    QImage image = Shade(gradient, deviceToCard, bounds, shown);
    if (shown.contains(bounds))
        Shades().Keep(key, image);
    return image;
}

} // namespace

void PathGradientFill::Fill(QPainter& painter, const QPainterPath& shape, const PathGradient& gradient)
{
    if (!(gradient.rect.width() > 0) || !(gradient.rect.height() > 0))
        return;
    bool invertible = false;
    const QTransform deviceToCard = painter.combinedTransform().inverted(&invertible);
    if (!invertible)
        return;
    const QPainterPath brushPath = BrushPath(gradient);
    const QRect bounds = DeviceBounds(painter, shape.boundingRect().intersected(gradient.rect));
    if (bounds.isEmpty())
        return;
    const QBrush brush = DeviceTexture(
        CachedShade(gradient, deviceToCard, bounds, ClipBounds(painter, bounds)), painter, bounds.topLeft());
    if (shape == brushPath) {
        BoundedPaint::FillPath(painter, shape, brush);
        return;
    }
    // Clipping to the brush path costs far less than intersecting the two paths.
    painter.save();
    BoundedPaint::ClipToPath(painter, brushPath);
    BoundedPaint::FillPath(painter, shape, brush);
    painter.restore();
}
