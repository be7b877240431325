#include "elements/DrawnPolyline.h"

#include "elements/DeviceWindow.h"
#include "elements/WindowClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// What a segment costs the painter, counted in rows of device pixels: a fixed part for the segment
// and each dash of it (the pen's corners, the rasterizer's setup) and the rows it crosses inside
// the device window. Below the first budget, some 10 ms a fill or stroke, a line is smoothed;
// below the second it is drawn without smoothing, which takes a fifth to a tenth of the time;
// beyond, it is cut. A thousand points drawn by hand at 300 % cost less than the first.
constexpr double costPerSegment = 10;
constexpr double smoothBudget = 20000;
constexpr double budget = 100000;
constexpr double tolerance = 0.1;

double Cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// The direction turned by the angle whose sine is given, one way or the other.
QPointF Turned(const QPointF& direction, double sine, bool up)
{
    const double cosine = std::sqrt(1 - sine * sine);
    const double s = up ? sine : -sine;
    return {direction.x() * cosine - direction.y() * s, direction.x() * s + direction.y() * cosine};
}

// Indices (after the first) of the points to keep so that every point left out lies within the
// tolerance of the line between the kept points around it, handed to keep(previous, next) as they
// are found, until it declines one. One pass: the directions from the last kept point that pass
// near every point since form a narrowing cone, and a point outside it ends the line at the point
// before.
template <typename Keep>
void Thin(const std::vector<QPointF>& device, Keep keep)
{
    std::size_t anchor = 0;
    bool aimed = false;
    QPointF lower;
    QPointF upper;
    double farthest = 0;
    for (std::size_t i = 1; i < device.size(); ++i) {
        for (;;) {
            const QPointF step = device[i] - device[anchor];
            const double distance = std::hypot(step.x(), step.y());
            bool fits = true;
            if (distance > tolerance) {
                const double sine = tolerance / distance;
                if (!aimed) {
                    lower = Turned(step, sine, false);
                    upper = Turned(step, sine, true);
                    aimed = true;
                }
                // A point falling back towards the anchor is not on the way to the next one.
                fits = Cross(lower, step) >= 0 && Cross(step, upper) >= 0 && distance >= farthest - tolerance;
                if (fits) {
                    const QPointF newLower = Turned(step, sine, false);
                    const QPointF newUpper = Turned(step, sine, true);
                    if (Cross(lower, newLower) > 0)
                        lower = newLower;
                    if (Cross(newUpper, upper) > 0)
                        upper = newUpper;
                    farthest = std::max(farthest, distance);
                }
            }
            if (fits)
                break;
            if (!keep(anchor, i - 1))
                return;
            anchor = i - 1;
            aimed = false;
            farthest = 0;
        }
    }
    keep(anchor, device.size() - 1);
}

} // namespace

DrawnPolyline::DrawnPolyline(std::span<const FloatPoint> points, const QPointF& shift,
                             const QPainter& painter, const QPen& pen)
{
    std::vector<QPointF> placed;
    placed.reserve(points.size());
    for (const FloatPoint& point : points) {
        // The painter leaves out points it cannot place; so does the budget.
        if (std::isfinite(point.x) && std::isfinite(point.y))
            placed.push_back(QPointF(point.x, point.y) + shift);
    }
    if (placed.size() < 2)
        return;

    const DeviceWindow window(painter);
    const WindowClip clip(window);
    std::vector<QPointF> device;
    device.reserve(placed.size());
    for (const QPointF& point : placed)
        device.push_back(window.ToDevice().map(point));
    // The length of one repeat of the dash pattern on the device, none for a solid pen.
    double period = 0;
    for (const qreal dash : pen.dashPattern())
        period += dash;
    period *= pen.isCosmetic() ? std::max(pen.widthF(), 1.0) : pen.widthF() * window.Scale();
    const double dashesPerPeriod = double(pen.dashPattern().size()) / 2;
    const auto cost = [&](std::size_t from, std::size_t to) {
        const QLineF inside = clip.PartInside(device[from], device[to]);
        const double dashes = period > 0 ? inside.length() / period * dashesPerPeriod : 0;
        return costPerSegment * (1 + dashes) + std::abs(inside.dy());
    };
    double total = 0;
    for (std::size_t i = 1; i < device.size() && total <= smoothBudget; ++i)
        total += cost(i - 1, i);

    path.moveTo(placed.front());
    if (total <= smoothBudget || !window.IsBounded()) {
        for (std::size_t i = 1; i < placed.size(); ++i)
            path.lineTo(placed[i]);
        return;
    }
    double spent = 0;
    Thin(device, [&](std::size_t from, std::size_t to) {
        spent += cost(from, to);
        if (spent > budget)
            return false;
        path.lineTo(placed[to]);
        return true;
    });
    smooth = spent <= smoothBudget;
}
