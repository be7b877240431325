/*
 * Finds, draws and drags the handles of the selected elements. A button press enters through
 * TrackSelection, which picks a handle or the inside and starts one of the two gestures. Mouse
 * moves then change only the tracker's own state, savedRects for a move and rect for a resize, and
 * the drag rectangles shown from it. The elements change when the gesture ends, in EndMove or
 * EndResize, within a CDocumentEdit. The hit tests work on the member rect, which FirstHit
 * overwrites, so a resize needs rect and lastHit to come from the same element.
 */
#include "document/MultiRectTracker.h"

#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "document/TrackerView.h"
#include "elements/Element.h"
#include "framework/SaturatedOffset.h"
#include "framework/ScopeExit.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Which edges of the rectangle each handle moves, in handle order.
struct MovingEdges
{
    bool left, top, right, bottom;
};
// ResizeTo looks up the handle as the stored rectangle numbers it, so the edge under the mouse
// moves even when edges are swapped: with left 50 and right 10, the handle shown top-left is
// handle 1 and moves top and right.
constexpr std::array<MovingEdges, 8> movingEdges = {{
    {true, true, false, false},
    {false, true, true, false},
    {false, false, true, true},
    {true, false, false, true},
    {false, true, false, false},
    {false, false, true, false},
    {false, false, false, true},
    {true, false, false, false},
}};

// The cursor of each handle, as it shows on the normalised rectangle, and of the inside.
constexpr std::array<Qt::CursorShape, 9> handleCursors = {
    Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
    Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeAllCursor,
};

// The moving edge, kept at least the minimum size away from the fixed one on the side where it
// lies; where the two meet, on its own side (outward is +1 for a right or bottom edge, -1 for a
// left or top one).
std::int32_t KeptApart(std::int32_t moving, std::int32_t fixed, int outward)
{
    constexpr std::int64_t minimum = CMultiRectTracker::minimumSize;
    // In 64 bits, since the difference of two 32-bit edges can overflow. With fixed at 100 and a
    // minimum of 10, a moving edge at 104 goes to 110, one at 97 goes to 90, and one at 85 stays:
    // crossing over is allowed, coming too close is not.
    const std::int64_t apart = std::int64_t(moving) - fixed;
    if (apart >= minimum || apart <= -minimum)
        return moving;
    const std::int64_t side = apart != 0 ? apart : outward;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(fixed + (side < 0 ? -minimum : minimum),
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const QColor lockedHandleColor(255, 0, 0);
const QColor handleColor(0, 0, 0);

} // namespace

void CMultiRectTracker::AddElement(CElement* element)
{
    // An element belongs in the list once: ApplySavedRects moves per entry, so a second entry
    // would move it twice.
    selected.push_back(element);
    lastHit = element;
}

void CMultiRectTracker::Clear()
{
    // lastHit keeps its value here, so code that runs after this must look at selected before it
    // follows lastHit, as EndResize does.
    selected.clear();
    rect = Rect();
}

void CMultiRectTracker::Remove(const CElement* element)
{
    // A resize started by TrackSelection holds one element. Removing that element empties the
    // list, and EndResize then returns before it would use the null lastHit.
    std::erase(selected, element);
    if (lastHit == element)
        lastHit = nullptr;
}

CMultiRectTracker::Box CMultiRectTracker::Normalised(const Rect& rect)
{
    // Works on a copy: the swapped edges of rect itself must survive, because NormalizeHit reads
    // the handle numbering from them.
    return {std::min<std::int64_t>(rect.left, rect.right), std::min<std::int64_t>(rect.top, rect.bottom),
            std::max<std::int64_t>(rect.left, rect.right), std::max<std::int64_t>(rect.top, rect.bottom)};
}

CMultiRectTracker::Box CMultiRectTracker::InnerBox(const Box& normalised) const
{
    // The border line lies just outside the rectangle and belongs to it.
    const std::int64_t border = (style & solidLine) != 0 ? 1 : 0;
    // With the border, edges 10 and 30 become 9 and 31. Contains leaves out the right and bottom
    // edges, so the units 9 to 30 count as inside.
    return {normalised.left - border, normalised.top - border, normalised.right + border,
            normalised.bottom + border};
}

CMultiRectTracker::Box CMultiRectTracker::HandleBox(const Box& inner, int handle) const
{
    const std::int64_t size = handleSize;
    // For inner edges 9 and 31 and size 5, the left handles span 4 to 9, the middle ones 18 to 23
    // and the right ones 31 to 36, so none of them overlaps the inside.
    const std::int64_t centreX = inner.left + (inner.right - inner.left) / 2 - size / 2;
    const std::int64_t centreY = inner.top + (inner.bottom - inner.top) / 2 - size / 2;
    const std::int64_t left = inner.left - size;
    const std::int64_t top = inner.top - size;
    const std::int64_t x[] = {left, inner.right, inner.right, left, centreX, inner.right, centreX, left};
    const std::int64_t y[] = {top, top, inner.bottom, inner.bottom, top, centreY, inner.bottom, centreY};
    return {x[handle], y[handle], x[handle] + size, y[handle] + size};
}

bool CMultiRectTracker::ShowsHandle(const Box& inner, int handle) const
{
    // Measured on the inner box, border included: at size 5 a side needs 15, so an element 13 wide
    // still shows its top and bottom handles and one 12 wide does not.
    const std::int64_t shortest = 3 * std::int64_t(handleSize);
    if (handle == 4 || handle == 6)
        return inner.right - inner.left >= shortest;
    if (handle == 5 || handle == 7)
        return inner.bottom - inner.top >= shortest;
    return true;
}

int CMultiRectTracker::NormalizeHit(int handle) const
{
    // hitNothing and hitMiddle have no mirror image and would index outside the tables. Each table
    // is its own inverse, so this one function turns shown numbers into stored ones for
    // HitTestHandles and back again for the cursor. With both pairs of edges swapped, 0 goes to 1
    // and then to 2.
    if (handle < 0 || handle >= hitMiddle)
        return handle;
    // Mirrors across the vertical and the horizontal middle line.
    constexpr std::array<int, 8> acrossX = {1, 0, 3, 2, 4, 7, 6, 5};
    constexpr std::array<int, 8> acrossY = {3, 2, 1, 0, 6, 5, 4, 7};
    if (rect.left > rect.right)
        handle = acrossX[std::size_t(handle)];
    if (rect.top > rect.bottom)
        handle = acrossY[std::size_t(handle)];
    return handle;
}

int CMultiRectTracker::HitTestHandles(const Point& point) const
{
    const Box inner = InnerBox(Normalised(rect));
    const std::int64_t size = handleSize;
    const Box outer{inner.left - size, inner.top - size, inner.right + size, inner.bottom + size};
    // Handles reach one handle size beyond the inner box at most, so a point outside this frame
    // needs no test against each of them.
    if (!outer.Contains(point.x, point.y))
        return hitNothing;
    for (int handle = 0; handle < hitMiddle; ++handle) {
        if (ShowsHandle(inner, handle) && HandleBox(inner, handle).Contains(point.x, point.y))
            return NormalizeHit(handle);
    }
    // Between two handles, outside the rectangle, is nothing.
    return inner.Contains(point.x, point.y) ? hitMiddle : hitNothing;
}

int CMultiRectTracker::HitTest(const Point& point) const
{
    // Without the outside handles only hitMiddle or hitNothing can come back. HitTestHandles does
    // not look at the style itself.
    if ((style & resizeOutside) != 0)
        return HitTestHandles(point);
    return InnerBox(Normalised(rect)).Contains(point.x, point.y) ? hitMiddle : hitNothing;
}

int CMultiRectTracker::FirstHit(const Point& point, int (CMultiRectTracker::*test)(const Point&) const)
{
    for (CElement* element : selected) {
        // The tests read the member rect, so each element's rectangle is loaded into it first.
        // After a hit it stays loaded; after a miss it holds the last element tested.
        rect = element->GetRect();
        const int hit = (this->*test)(point);
        if (hit != hitNothing) {
            lastHit = element;
            return hit;
        }
    }
    return hitNothing;
}

int CMultiRectTracker::HitTestAll(const Point& point)
{
    return FirstHit(point, &CMultiRectTracker::HitTest);
}

int CMultiRectTracker::HitTestAllHandles(const Point& point)
{
    return FirstHit(point, &CMultiRectTracker::HitTestHandles);
}

bool CMultiRectTracker::SetCursorAll(ITrackerView& view, const DevicePoint& mouse)
{
    // rect is only borrowed for the test. Putting it back keeps the working rectangle of a resize
    // intact, and lastHit is not touched either.
    const Rect kept = rect;
    const bool found = std::any_of(selected.begin(), selected.end(), [&](const CElement* element) {
        rect = element->GetRect();
        return SetHandleCursor(view, mouse);
    });
    rect = kept;
    return found;
}

bool CMultiRectTracker::SetHandleCursor(ITrackerView& view, const DevicePoint& mouse)
{
    const int hit = HitTestHandles(view.DeviceToLogicalPoint(mouse));
    if (hit == hitNothing)
        return false;
    // The hit is numbered for the stored rectangle; mirroring it back gives the corner the user
    // sees, and so the matching diagonal.
    view.SetTrackerCursor(handleCursors[std::size_t(NormalizeHit(hit))]);
    return true;
}

void CMultiRectTracker::FillHandles(QPainter& painter, const DeviceRect& device, const QColor& color) const
{
    if ((style & resizeOutside) == 0)
        return;
    const Box inner = InnerBox(Normalised(Rect(device.left, device.top, device.right, device.bottom)));
    for (int handle = 0; handle < hitMiddle; ++handle) {
        if (!ShowsHandle(inner, handle))
            continue;
        const Box box = HandleBox(inner, handle);
        painter.fillRect(QRectF(double(box.left), double(box.top), double(box.right - box.left),
                                double(box.bottom - box.top)),
                         color);
    }
}

void CMultiRectTracker::DrawLockedHandles(QPainter& painter, const DeviceRect& device, bool red) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    FillHandles(painter, device, red ? lockedHandleColor : handleColor);
    painter.restore();
}

void CMultiRectTracker::DrawSelection(QPainter& painter, const ITrackerView& view) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const CElement* element : selected) {
        const DeviceRect device = view.LogicalToDeviceRect(element->GetRect());
        if (element->locked != 0) {
            DrawLockedHandles(painter, device, true);
            continue;
        }
        FillHandles(painter, device, handleColor);
        if ((style & solidLine) != 0) {
            QPen border(handleColor, 1);
            border.setCosmetic(true);
            painter.setPen(border);
            painter.setBrush(Qt::NoBrush);
            // A one-pixel line is centred on its path, so half a pixel outwards puts it just
            // outside the element: edges 10 and 30 give a path from 9.5 to 30.5, in pixels 9 and
            // 30. That is the border InnerBox allows for.
            painter.drawRect(QRectF(device.left - 0.5, device.top - 0.5, double(device.Width()) + 1.0,
                                    double(device.Height()) + 1.0));
        }
    }
    painter.restore();
}

void CMultiRectTracker::DrawDragRect(QPainter& painter, const DeviceRect& device)
{
    DeviceRect shown = device;
    shown.NormalizeRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A dotted one-pixel line that inverts what it crosses, so it shows on any colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // White has all colour bits set, which is what makes the XOR invert; a black pen would change
    // nothing.
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards, unlike the selection border: edges 10 and 30 put the line in pixels 10
    // and 29. An empty side would come out as -1 and is held at 0.
    painter.drawRect(QRectF(shown.left + 0.5, shown.top + 0.5, std::max(double(shown.Width()) - 1.0, 0.0),
                            std::max(double(shown.Height()) - 1.0, 0.0)));
    painter.restore();
}

void CMultiRectTracker::DrawDragRects(QPainter& painter) const
{
    for (const DeviceRect& drag : dragRects)
        DrawDragRect(painter, drag);
}

bool CMultiRectTracker::TrackSelection(ITrackerView& view, const Point& point, bool invert)
{
    if (selected.empty())
        return false;
    const int hit = HitTestAllHandles(point);
    if (hit == hitNothing)
        return false;
    if (hit == hitMiddle)
        return TrackMoveAll(view, point);
    // TrackOneHandle takes rect as the starting rectangle and EndResize applies the result to
    // lastHit, so both must belong to this one element.
    selected.assign(1, lastHit);
    rect = lastHit->GetRect();
    allowInvert = invert;
    return TrackOneHandle(hit, view, point);
}

void CMultiRectTracker::StartGesture(ITrackerView& view, Gesture kind)
{
    view.SetCapture();
    gesture = kind;
    // A click without movement must leave the card alone; EndMove and EndResize tell it by this
    // flag.
    moved = false;
    dragRects.clear();
}

void CMultiRectTracker::EndGesture(ITrackerView& view)
{
    // Cleared before the capture is released: should the release lead to TrackCaptureLost, that
    // call finds no gesture and does not end it a second time. The view is told last, when the
    // drag rectangles are already gone.
    gesture = Gesture::none;
    trackedHandle = hitNothing;
    dragRects.clear();
    view.ReleaseCapture();
    view.UpdateDragRects();
}

bool CMultiRectTracker::TrackMoveAll(ITrackerView& view, const Point& point)
{
    if (IsTracking() || view.IsMouseCaptured())
        return false;
    // moveStart stays put for the whole gesture while moveLast follows the mouse; the distance
    // between them is what ApplySavedRects applies.
    moveStart = view.LogicalToDevicePoint(point);
    moveLast = moveStart;
    SaveDeviceRects(view);
    StartGesture(view, Gesture::moveAll);
    return true;
}

bool CMultiRectTracker::TrackOneHandle(int handle, ITrackerView& view, const Point&)
{
    if (IsTracking() || view.IsMouseCaptured() || handle < 0 || handle >= hitMiddle)
        return false;
    trackedHandle = handle;
    // The rectangle to return to: TrackCancel restores it, and EndResize compares with it to
    // notice a resize that came back to its start.
    rectSave = rect;
    StartGesture(view, Gesture::resizeOne);
    return true;
}

void CMultiRectTracker::MoveBy(const DevicePoint& mouse)
{
    // Steps add up in savedRects: a mouse going from 100 to 103 to 101 shifts them by 3 and then
    // by -2. moved stays set even if the mouse returns to its start.
    const std::int64_t dx = std::int64_t(mouse.x) - moveLast.x;
    const std::int64_t dy = std::int64_t(mouse.y) - moveLast.y;
    if (dx != 0 || dy != 0) {
        for (DeviceRect& saved : savedRects)
            saved = SaturatedOffset(saved, dx, dy);
        moved = true;
    }
    moveLast = mouse;
    if (moved)
        dragRects = savedRects;
}

void CMultiRectTracker::ResizeTo(ITrackerView& view, const DevicePoint& mouse)
{
    // The moving edge takes the mouse position itself, with no offset kept from the press.
    const Point to = view.DeviceToLogicalPoint(mouse);
    const MovingEdges& edges = movingEdges[std::size_t(trackedHandle)];
    const Rect before = rect;
    // A handle moves one edge of each side at most: the facing edge stays where it is.
    if (edges.left)
        rect.left = KeptApart(to.x, rect.right, -1);
    if (edges.top)
        rect.top = KeptApart(to.y, rect.bottom, -1);
    if (edges.right)
        rect.right = KeptApart(to.x, rect.left, 1);
    if (edges.bottom)
        rect.bottom = KeptApart(to.y, rect.top, 1);
    if (rect != before)
        moved = true;
    if (moved)
        dragRects.assign(1, view.LogicalToDeviceRect(ResizedRect()));
}

std::optional<Rect> CMultiRectTracker::ResizingRect() const
{
    if (gesture != Gesture::resizeOne)
        return std::nullopt;
    return ResizedRect();
}

Rect CMultiRectTracker::ResizedRect() const
{
    // rect keeps its crossed edges during the drag, so the same edge goes on following the mouse.
    // Only the copy is put in order: a right edge dragged to 20 with left at 40 gives 20 to 40.
    Rect result = rect;
    if (!allowInvert)
        result.NormalizeRect();
    return result;
}

void CMultiRectTracker::TrackMouseMove(ITrackerView& view, const DevicePoint& mouse)
{
    if (gesture == Gesture::moveAll)
        MoveBy(mouse);
    else if (gesture == Gesture::resizeOne)
        ResizeTo(view, mouse);
    else
        return;
    view.UpdateDragRects();
}

bool CMultiRectTracker::TrackButtonUp(ITrackerView& view, const DevicePoint& mouse)
{
    // The release ends the gesture where it happens, but only a move seen before it counts.
    const bool movedBefore = moved;
    if (gesture == Gesture::moveAll)
        MoveBy(mouse);
    else if (gesture == Gesture::resizeOne)
        ResizeTo(view, mouse);
    // MoveBy and ResizeTo may just have set the flag. A press at 100 and a release at 120 with no
    // move event between them therefore changes nothing.
    moved = movedBefore;
    return EndWhereItIs(view);
}

bool CMultiRectTracker::TrackCancel(ITrackerView& view)
{
    // Makes rect equal to rectSave, at which EndResize returns without an edit. A move has no such
    // step, so its distance is still applied.
    if (gesture == Gesture::resizeOne)
        rect = rectSave;
    return EndWhereItIs(view);
}

bool CMultiRectTracker::TrackCaptureLost(ITrackerView& view)
{
    return EndWhereItIs(view);
}

bool CMultiRectTracker::EndWhereItIs(ITrackerView& view)
{
    if (gesture == Gesture::moveAll)
        return EndMove(view);
    if (gesture == Gesture::resizeOne)
        return EndResize(view);
    return false;
}

bool CMultiRectTracker::EndMove(ITrackerView& view)
{
    // Runs on both returns and also when applying the move throws, so the capture is given back.
    // IsTracking is still true while the edit commits and the views update.
    const ScopeExit end([&] { EndGesture(view); });
    if (!moved) {
        DeleteSavedRects();
        return false;
    }
    return ApplySavedRects(view);
}

bool CMultiRectTracker::EndResize(ITrackerView& view)
{
    const ScopeExit end([&] { EndGesture(view); });
    // The release itself may have shifted rect without counting as a move; restoring it makes the
    // comparison below end the gesture without an edit.
    if (!moved)
        rect = rectSave;
    // A tracker emptied meanwhile (the card was replaced) has nothing left to resize.
    if (rect == rectSave || selected.empty())
        return false;
    // Declared after the scope exit and so destroyed before it: a resize that throws is put back
    // while the gesture still stands.
    CDocumentEdit edit(*view.GetDocument());
    // A locked element keeps its size; the level is recorded all the same.
    edit.Change();
    if (lastHit->locked == 0) {
        const Rect resized = ResizedRect();
        lastHit->ResizeTo(resized.left, resized.top, resized.right, resized.bottom);
    }
    edit.Commit();
    return true;
}

void CMultiRectTracker::SaveDeviceRects(const ITrackerView& view)
{
    // Within the tracker these pixel rectangles only feed the drag rectangles; the final move
    // starts from each element's own rectangle.
    DeleteSavedRects();
    for (const CElement* element : selected)
        savedRects.push_back(view.LogicalToDeviceRect(element->GetRect()));
}

bool CMultiRectTracker::ApplySavedRects(ITrackerView& view)
{
    // The distance in card units, not each rectangle taken back from pixels: converting back
    // would round the sizes at zooms other than 100 %.
    const Point from = view.DeviceToLogicalPoint(moveStart);
    const Point to = view.DeviceToLogicalPoint(moveLast);
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    DeleteSavedRects();
    // moved can be set with no distance left: the mouse came back to its start, or its few pixels
    // rounded to no card unit.
    if (dx == 0 && dy == 0)
        return false;
    CDocumentEdit edit(*view.GetDocument());
    // Once, before the first element moves, so a single undo takes the whole group back.
    edit.Change();
    for (CElement* element : selected) {
        if (element->locked != 0)
            continue;
        const Rect target = SaturatedOffset(element->GetRect(), dx, dy);
        element->MoveTo(target.left, target.top, target.right, target.bottom);
    }
    edit.Commit();
    return true;
}

void CMultiRectTracker::DeleteSavedRects()
{
    savedRects.clear();
}
