#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

// Fills, strokes and clips the elements draw with. Each paints what the painter's own call paints,
// but first cuts away geometry far outside the painter's device (see DeviceWindow), so that a
// shape, a pen or an extent of any stored size paints in time that follows what the device shows.
// A path that lies well inside the device reaches the painter as it is.
namespace BoundedPaint {

void FillPath(QPainter& painter, const QPainterPath& path, const QBrush& brush);
void StrokePath(QPainter& painter, const QPainterPath& path, const QPen& pen);
// Intersects the painter's clip with the path's area.
void ClipToPath(QPainter& painter, const QPainterPath& path);

} // namespace BoundedPaint
