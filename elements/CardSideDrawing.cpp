#include "elements/CardSideDrawing.h"

#include "elements/DrawnBounds.h"
#include "elements/ElementType.h"

#include <QPainter>

#include <optional>

namespace {

// The antialiasing of an edge reaches into the device pixels beside it.
constexpr double smoothingPixels = 2.0;

// The device pixels the painter's clip lets through, or nothing while it has no clip.
std::optional<QRectF> ClippedArea(const QPainter& painter)
{
    if (!painter.hasClipping())
        return std::nullopt;
    return painter.combinedTransform().mapRect(painter.clipBoundingRect());
}

bool MayShow(const CElement& element, const QPointF& cellShift, const QPainter& painter, const QRectF& clip)
{
    const std::optional<QRectF> bounds = DrawnBounds(element, cellShift);
    if (!bounds)
        return true;
    const QRectF device = painter.combinedTransform().mapRect(*bounds).adjusted(
        -smoothingPixels, -smoothingPixels, smoothingPixels, smoothingPixels);
    return device.intersects(clip);
}

} // namespace

void DrawCardSide(QPainter& painter, const ElementList& elements, std::int32_t side, const QPointF& cellShift,
                  const std::function<void()>& afterBackground)
{
    // What lies wholly outside the clip would paint nothing: it is not drawn at all.
    const std::optional<QRectF> clip = ClippedArea(painter);
    for (const std::unique_ptr<CElement>& element : elements) {
        if (element->side == side && (!clip || MayShow(*element, cellShift, painter, *clip)))
            element->DrawInCell(painter, cellShift);
        if (afterBackground && element->typeCode == ElementType::BkgImage)
            afterBackground();
    }
}
