#pragma once

#include "framework/Point.h"
#include "framework/Rect.h"

#include <Qt>

class CPlaketsDoc;

// What the selection tracker needs of the card view it works in: the document, the conversions
// between client pixels and card units, the mouse capture for the length of a gesture, a repaint
// when the drag rectangles change, and the cursor.
class ITrackerView
{
public:
    virtual ~ITrackerView() = default;

    virtual CPlaketsDoc* GetDocument() const = 0;
    virtual Point DeviceToLogicalPoint(const DevicePoint& point) const = 0;
    virtual DevicePoint LogicalToDevicePoint(const Point& point) const = 0;
    // Both corners, then normalised.
    virtual DeviceRect LogicalToDeviceRect(const Rect& rect) const = 0;

    // Whether any window holds the mouse capture.
    virtual bool IsMouseCaptured() const = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    // The tracker's drag rectangles changed: they need painting again.
    virtual void UpdateDragRects() = 0;
    virtual void SetTrackerCursor(Qt::CursorShape shape) = 0;
};
