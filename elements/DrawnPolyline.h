#pragma once

#include "elements/PointListElement.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <span>

// The open path through a hand-drawn element's points, each moved by shift, as drawn on the
// painter; nothing for fewer than two points.
//
// A stored point list may hold any number of points, and painting one takes time that grows with
// its segments and with their length on the device. A line as long as people draw by hand keeps
// every point and its smoothing. Past that, points lying within a tenth of a device pixel of the
// line that replaces them are left out; what is still too long for smoothing is drawn without it;
// and a line longer still ends where its budget runs out.
struct DrawnPolyline
{
    // The pen's dashes count as segments of their own.
    DrawnPolyline(std::span<const FloatPoint> points, const QPointF& shift, const QPainter& painter,
                  const QPen& pen);

    QPainterPath path;
    bool smooth = true;
};
