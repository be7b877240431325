#include "elements/PathGradientFill.h"

#include "elements/DeviceTexture.h"

#include <QImage>
#include <QPaintDevice>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int shades = 256;

using ShadeTable = std::array<QRgb, shades>;

// Premultiplied colours from the centre colour (0) to the surround colour (shades - 1), mixed
// channel by channel.
ShadeTable MakeShades(const QColor& centre, const QColor& surround)
{
    ShadeTable table{};
    for (int i = 0; i < shades; ++i) {
        const double share = double(i) / (shades - 1);
        const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
        table[std::size_t(i)] = qPremultiply(
            qRgba(channel(centre.red(), surround.red()), channel(centre.green(), surround.green()),
                  channel(centre.blue(), surround.blue()), channel(centre.alpha(), surround.alpha())));
    }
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

// The device pixels the region covers, kept inside the device.
QRect DeviceBounds(const QPainter& painter, const QPainterPath& region)
{
    const QRect covered = painter.combinedTransform().mapRect(region.boundingRect()).toAlignedRect();
    const QPaintDevice* device = painter.device();
    return covered.intersected(QRect(0, 0, device->width(), device->height()));
}

QImage Shade(const PathGradient& gradient, const QTransform& deviceToCard, const QRect& bounds)
{
    const ShadeTable table = MakeShades(gradient.centreColor, gradient.surroundColor);
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < bounds.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < bounds.width(); ++column) {
            const QPointF point =
                deviceToCard.map(QPointF(bounds.x() + column + 0.5, bounds.y() + row + 0.5));
            const double share = std::min(1.0, Share(gradient, point.x(), point.y()));
            line[column] = table[std::size_t(std::lround(share * (shades - 1)))];
        }
    }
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
    const QPainterPath region = shape == brushPath ? shape : shape.intersected(brushPath);
    const QRect bounds = DeviceBounds(painter, region);
    if (bounds.isEmpty())
        return;
    painter.fillPath(region, DeviceTexture(Shade(gradient, deviceToCard, bounds), painter, bounds.topLeft()));
}
