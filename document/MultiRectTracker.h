#pragma once

#include "framework/Point.h"
#include "framework/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

class CElement;
class ITrackerView;
class QColor;
class QPainter;

// The selection tracker: the handles of every selected element (red for a locked one), which
// element and handle lie under the mouse, the resize cursors, and the two mouse gestures of the
// card view: moving all selected elements together and resizing one by a handle.
//
// A gesture runs from the button press that starts it (TrackSelection) to the button release,
// Escape, a right button press or the loss of the capture; the view hands it its mouse and key
// events in between, so nothing waits in a loop of its own.
//
// Handles are numbered 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right,
// 6 bottom, 7 left; 8 is the inside, -1 nothing. They lie outside the rectangle and are handleSize
// units wide in the units of the rectangle tested: card units for hit tests, pixels for drawing.
// The edge handles show only on sides at least three handles long.
class CMultiRectTracker
{
public:
    // Style bits.
    static constexpr int solidLine = 1;      // a border line around the rectangle
    static constexpr int resizeOutside = 16; // handles outside the rectangle

    static constexpr int defaultHandleSize = 5;
    // The least width and height a resize leaves on the sides its handle moves: two handles, so
    // that the element can still be clicked and grabbed.
    static constexpr int minimumSize = 2 * defaultHandleSize;

    static constexpr int hitNothing = -1;
    static constexpr int hitMiddle = 8;

    // Appends the element; it becomes lastHit.
    void AddElement(CElement* element);
    // Empties the selection and the tracker rectangle.
    void Clear();
    // Forgets an element that leaves the card.
    void Remove(const CElement* element);

    // The handle (or hitMiddle) of the first selected element, in selection order, that the point
    // (card units) hits; that element becomes lastHit. hitNothing when none does.
    int HitTestAll(const Point& point);
    int HitTestAllHandles(const Point& point);
    // The hit on the tracker rectangle alone, numbered as that rectangle stands (a rectangle whose
    // edges are swapped swaps its handles too).
    int HitTest(const Point& point) const;
    int HitTestHandles(const Point& point) const;
    // The handle as it shows on the normalised rectangle.
    int NormalizeHit(int handle) const;

    // The cursor of the first selected element's handle under the mouse (client pixels); false
    // when the mouse is over none.
    bool SetCursorAll(ITrackerView& view, const DevicePoint& mouse);
    // The same for the tracker rectangle.
    bool SetHandleCursor(ITrackerView& view, const DevicePoint& mouse);

    // The handles of every selected element, on a painter in client pixels; locked elements
    // get red ones.
    void DrawSelection(QPainter& painter, const ITrackerView& view) const;
    // The handles of the rectangle (client pixels) in red or black, without a border.
    void DrawLockedHandles(QPainter& painter, const DeviceRect& rect, bool red) const;
    // The drag rectangles of a running gesture (client pixels), and their drawing, which inverts
    // what lies below them.
    const std::vector<DeviceRect>& DragRects() const { return dragRects; }
    void DrawDragRects(QPainter& painter) const;
    static void DrawDragRect(QPainter& painter, const DeviceRect& rect);

    // Starts a gesture at the point (card units): a move of every selected element from the
    // inside of one, or a resize of the element whose handle is hit, which then is the only one
    // the tracker holds. False when nothing selected is hit or another window holds the capture.
    bool TrackSelection(ITrackerView& view, const Point& point, bool allowInvert);
    bool TrackMoveAll(ITrackerView& view, const Point& point);
    bool TrackOneHandle(int handle, ITrackerView& view, const Point& point);

    bool IsTracking() const { return gesture != Gesture::none; }
    // While a resize runs, the rectangle it would give the element (card units).
    std::optional<Rect> ResizingRect() const;
    // The events of a running gesture (client pixels). Each of the last three ends it and says
    // whether elements changed; the change is an edit of the document (CDocumentEdit), a step of
    // the edit that the caller has open, if any.
    void TrackMouseMove(ITrackerView& view, const DevicePoint& mouse);
    // The gesture ends where the button is released.
    bool TrackButtonUp(ITrackerView& view, const DevicePoint& mouse);
    // Escape or the right button: a resize is undone; a move ends where the mouse was last.
    bool TrackCancel(ITrackerView& view);
    // Another window took the mouse: the gesture ends where the mouse was last, a resize with an
    // undo level as after a release.
    bool TrackCaptureLost(ITrackerView& view);

    // The selected elements' rectangles in client pixels, the start of a move.
    void SaveDeviceRects(const ITrackerView& view);
    // Moves every unlocked selected element by the card-unit distance the move covered, after
    // recording an undo level; nothing (and no level) when that distance is zero. Whether
    // anything moved.
    bool ApplySavedRects(ITrackerView& view);
    void DeleteSavedRects();

    std::vector<CElement*> selected; // not owned, in selection order
    CElement* lastHit = nullptr;     // not owned
    std::vector<DeviceRect> savedRects;
    Rect rect; // the tracker rectangle, card units
    int style = solidLine | resizeOutside;
    int handleSize = defaultHandleSize;

private:
    enum class Gesture
    {
        none,
        moveAll,
        resizeOne,
    };

    // The edges of a rectangle, wide enough for any handle arithmetic on 32-bit edges.
    struct Box
    {
        std::int64_t left, top, right, bottom;
        bool Contains(std::int64_t x, std::int64_t y) const
        {
            return x >= left && x < right && y >= top && y < bottom;
        }
    };

    // The hit test on each selected element's rectangle in turn, until one answers.
    int FirstHit(const Point& point, int (CMultiRectTracker::*test)(const Point&) const);
    Box InnerBox(const Box& normalised) const;
    Box HandleBox(const Box& inner, int handle) const;
    bool ShowsHandle(const Box& inner, int handle) const;
    void FillHandles(QPainter& painter, const DeviceRect& device, const QColor& color) const;
    static Box Normalised(const Rect& rect);

    void StartGesture(ITrackerView& view, Gesture kind);
    void EndGesture(ITrackerView& view);
    // The moving edges of the resized rectangle follow the mouse.
    void ResizeTo(ITrackerView& view, const DevicePoint& mouse);
    void MoveBy(const DevicePoint& mouse);
    bool EndResize(ITrackerView& view);
    bool EndWhereItIs(ITrackerView& view);
    bool EndMove(ITrackerView& view);
    Rect ResizedRect() const;

    Gesture gesture = Gesture::none;
    bool moved = false;
    bool allowInvert = false;
    int trackedHandle = hitNothing;
    Rect rectSave;
    DevicePoint moveStart;
    DevicePoint moveLast;
    std::vector<DeviceRect> dragRects;
};
