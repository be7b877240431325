#pragma once

#include "elements/DeviceWindow.h"

#include <QLineF>
#include <QPainterPath>

#include <vector>

// Cuts paths in a painter's coordinates to its device window (see DeviceWindow), so that what
// lies outside the device never reaches the rasterizer. Curves inside the window stay curves;
// what lies outside becomes straight lines at or beyond the window's edges, which changes nothing
// that shows.
class WindowClip
{
public:
    explicit WindowClip(const DeviceWindow& window);
    // Cuts to an area of device pixels of its own instead of the window.
    WindowClip(const DeviceWindow& window, const QRectF& area);

    // Whether the path with its control points, widened by reach device pixels, lies within the
    // window's margin, so that it needs no cutting. Always so for a window that is not bounded.
    bool Holds(const QPainterPath& path, double reach = 0) const;

    // The path to fill, as it is when it needs no cutting, else cut to the window with every
    // subpath closed and the fill rule kept: inside the window it covers what the path covers.
    QPainterPath ForFill(const QPainterPath& path) const;
    // The path cut for filling whether it needs it or not.
    QPainterPath CutForFill(const QPainterPath& path) const;

    // A stretch of a path to stroke, and how far along its subpath it starts, in the path's units:
    // where a dash pattern picks up.
    struct Stretch
    {
        QPainterPath path;
        double start = 0;
    };

    // The path as it is when it needs no cutting, else the stretches of the path inside the
    // window widened by reach device pixels. A stretch ends
    // where its subpath leaves that area, so no cap shows. With joinAtStart, a closed subpath
    // that is cut runs on through its start, where a solid pen joins it; a dash pattern, though,
    // starts afresh there.
    std::vector<Stretch> ForStroke(const QPainterPath& path, double reach, bool joinAtStart) const;

    // The part of the segment between two points in device pixels that lies inside the window,
    // empty where it misses it.
    QLineF PartInside(const QPointF& from, const QPointF& to) const;

private:
    DeviceWindow window;
    QRectF area;
};
