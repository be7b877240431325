/*
 * Snapshots a painter's transform, its inverse and the widened device rectangle at construction,
 * so later changes to the painter go unseen.
 */
#include "elements/DeviceWindow.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

constexpr double rim = 2;
constexpr int marginInDeviceSizes = 4;

} // namespace

DeviceWindow::DeviceWindow(const QPainter& painter)
    : toDevice(painter.combinedTransform())
{
    bool invertible = false;
    fromDevice = toDevice.inverted(&invertible);
    const QPaintDevice* device = painter.device();
    if (!invertible || device == nullptr || device->width() <= 0 || device->height() <= 0)
        return;
    margin = marginInDeviceSizes * std::max(device->width(), device->height());
    window = QRectF(0, 0, device->width(), device->height()).adjusted(-rim, -rim, rim, rim);
    bounded = true;
}

double DeviceWindow::Scale() const
{
    // The lengths of the mapped x and y unit vectors: scaling by 2 and 3 gives 3, however turned.
    return std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
}
