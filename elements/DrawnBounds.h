#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

class CElement;

// Where drawing the element moved by cellShift may paint, in card units (the painter's
// coordinates before zoom or print scale): the shape as each kind builds it from its rectangle,
// widened by the reach of its outline's mitred corners, joined with its shadow and turned as the
// element turns. The antialiasing of the device's pixels is the caller's to add. Nothing when the
// element may paint anywhere: an unclipped text box, points that are not numbers, or a kind this
// does not know.
std::optional<QRectF> DrawnBounds(const CElement& element, const QPointF& cellShift = {});
