#pragma once

#include "document/TrackerView.h"

#include <QPointF>
#include <QTransform>

// The selection tracker's view of one card cell of a printed page, so that it draws the handles
// of the selected elements over that cell's card: card units moved into the cell, then through
// the page's own mapping to its device pixels. A page takes no mouse and shows no cursor.
class CPageTrackerView : public ITrackerView
{
public:
    // toDevice maps the page's card units (the painter's coordinates) to device pixels.
    CPageTrackerView(CPlaketsDoc& document, const QTransform& toDevice, const QPointF& cellOffset);

    CPlaketsDoc* GetDocument() const override { return &document; }
    Point DeviceToLogicalPoint(const DevicePoint& point) const override;
    DevicePoint LogicalToDevicePoint(const Point& point) const override;
    DeviceRect LogicalToDeviceRect(const Rect& rect) const override;

    bool IsMouseCaptured() const override { return false; }
    void SetCapture() override {}
    void ReleaseCapture() override {}
    void UpdateDragRects() override {}
    void SetTrackerCursor(Qt::CursorShape) override {}

private:
    CPlaketsDoc& document;
    QTransform cardToDevice;
    QTransform deviceToCard;
};
