#pragma once

#include "elements/ShadowParams.h"
#include "framework/Point.h"
#include "framework/Rect.h"

#include <QPointer>
#include <Qt>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDocumentEdit;
class CEditText;
class CElement;
class CPlaketsDoc;
class CPlaketsView;
class QPoint;
class QRubberBand;

// The card view's mouse and keyboard: selecting by click, Ctrl-click and rubber band; moving and
// resizing through the selection tracker; drawing a new element with the document's tool; double
// clicks; the context menus; and the keys the view handles itself. Points are client pixels as
// the events bring them; the view converts them to card units.
//
// A press that starts a gesture (a move or resize of the tracker, a rubber band) ends with its
// release, Escape, a right press or the loss of the mouse, and only then finishes the way a
// press does: the selection taken from the tracker, the properties pane shown, the card redrawn.
// Each change it makes to the card is one edit of the document (CDocumentEdit).
//
// It keeps the state of its gestures and of the in-place editor itself; the view reads what it
// must show (the element being drawn) and hands it the shadow for new elements.
class CCardMouseEditing
{
public:
    explicit CCardMouseEditing(CPlaketsView& view);
    ~CCardMouseEditing();
    CCardMouseEditing(const CCardMouseEditing&) = delete;
    CCardMouseEditing& operator=(const CCardMouseEditing&) = delete;

    void OnLButtonDown(bool ctrl, const DevicePoint& pixel);
    // Selects like a left click, and notes whether an element lies under the mouse for the
    // context menu; it starts no drag. During a gesture it cancels the gesture instead.
    void OnRButtonDown(bool ctrl, const DevicePoint& pixel);
    void OnMouseMove(bool leftButtonDown, const DevicePoint& pixel);
    void OnLButtonUp(bool ctrl, const DevicePoint& pixel);
    void OnLButtonDblClk(const DevicePoint& pixel);
    void OnContextMenu(const QPoint& screenPoint);
    // Whether the view took the key.
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Another window took the mouse: a gesture ends where it was, a drawing is dropped.
    void OnCaptureLost();
    // The element list changed: an edit whose element is gone is closed without keeping its text.
    void OnElementsChanged();
    // The in-place edit ended with the text typed: the element takes it (with an undo level when
    // it changed) and becomes the selection. An edit whose element is gone is dropped.
    void OnEndLabelEdit(const std::string& text);

    // The element of the current tool over the drag rectangle; null for the pointer, the
    // hand-drawn tools, or a drag wholly off the card and its margin.
    std::unique_ptr<CElement> CreateElementForTool();
    // The element of the side shown under the point (card units): the topmost filled one unless
    // an unfilled one above it was seen, else the smallest.
    CElement* ElementAtPoint(const Point& point) const;
    // Every unlocked selected element one unit (ten with ctrl) in the arrow's direction, unless
    // its centre would leave the card and its margin.
    void MoveSelectionByKey(int key, bool ctrl);

    // A move, a resize, a rubber band or a drawing is under way.
    bool IsGestureRunning() const;
    // The element being drawn with a tool, until it is added to the card; null when none is.
    CElement* DrawnElement() const { return drawnElement.get(); }
    // The in-place editor while one is open, and the text element under it.
    CEditText* TextEditor() const;
    CElement* EditedText() const { return editedText; }
    // Once a shadow was given to every element, the elements drawn later take its colour,
    // transparency and offsets.
    void SetNewElementShadow(const ShadowParams& shadow) { newElementShadow = shadow; }
    const std::optional<ShadowParams>& NewElementShadow() const { return newElementShadow; }

private:
    using Qualifies = std::function<bool(const CElement&)>;
    CElement* PickElement(const Point& point, const Qualifies& qualifies) const;
    // Adds the element to the tracker unless it holds it already.
    void AddToTracker(CElement* element);
    void SelectClicked(const Point& point);
    void SelectInside(const Rect& band);
    // The end of every press: the selection taken from the tracker and shown, the edit committed.
    void FinishPress();
    void FinishPress(CDocumentEdit& edit);
    // A move or resize ended by the tracker (release, Escape, the loss of the mouse).
    void EndGesture(const std::function<void()>& endInTracker);
    void StartRubberBand(const DevicePoint& pixel, const Point& point);
    void EndRubberBand(bool keepRectangle, const DevicePoint& pixel);
    void CancelGesture();
    void DrawWithTool(const Point& point);
    void FinishDrawing(bool ctrl);
    void OpenTextEditor(CElement& text);
    bool IsEditedTextOnCard() const;
    void RunCommand(int id);
    bool IsSingleTextSelected() const;
    void ResetTextStyles();
    // After a failure inside a handler: no capture, no drawing and no stale selection left.
    void Recover(const char* where);

    CPlaketsView& view;
    CPlaketsDoc& document;
    // The press and the mouse now of a drawing, in card units.
    Point dragStart;
    Point dragEnd;
    std::unique_ptr<CElement> drawnElement;
    CElement* editedText = nullptr;
    bool rightClickHit = false; // the last right press hit an element
    std::optional<ShadowParams> newElementShadow;
    QRubberBand* rubberBand = nullptr;
    DevicePoint bandOrigin;
    Point pressPoint;
    bool bandRunning = false;
    bool suppressContextMenu = false;
    QPointer<CEditText> textEditor;
};
