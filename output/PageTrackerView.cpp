/*
 * Converts points and rectangles between the units of a card and the device pixels of a page. One
 * transform, built at construction, serves the way out and its inverse the way back, and both
 * round to whole units.
 */
#include "output/PageTrackerView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// To the nearest whole unit, within the 32-bit range.
std::int32_t Nearest(double value)
{
    // Clamping precedes the cast because converting a double outside the integer's range is
    // undefined. Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::round(value), lowest, highest));
}

} // namespace

// QTransform products apply the left factor first, so the cell offset is added in card units
// before toDevice scales it. The inverse reads cardToDevice, which must therefore stay declared
// before deviceToCard.
CPageTrackerView::CPageTrackerView(CPlaketsDoc& document, const QTransform& toDevice,
                                   const QPointF& cellOffset)
    : document(document)
    , cardToDevice(QTransform::fromTranslate(cellOffset.x(), cellOffset.y()) * toDevice)
    , deviceToCard(cardToDevice.inverted())
{}

Point CPageTrackerView::DeviceToLogicalPoint(const DevicePoint& point) const
{
    const QPointF card = deviceToCard.map(QPointF(point.x, point.y));
    return {Nearest(card.x()), Nearest(card.y())};
}

DevicePoint CPageTrackerView::LogicalToDevicePoint(const Point& point) const
{
    const QPointF device = cardToDevice.map(QPointF(point.x, point.y));
    return {Nearest(device.x()), Nearest(device.y())};
}

DeviceRect CPageTrackerView::LogicalToDeviceRect(const Rect& rect) const
{
    DeviceRect device(LogicalToDevicePoint(rect.TopLeft()), LogicalToDevicePoint(rect.BottomRight()));
    // A mapping that flips an axis swaps the corners, so they are put back in order.
    device.NormalizeRect();
    return device;
}
