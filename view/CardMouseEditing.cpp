#include "view/CardMouseEditing.h"

#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "document/PropertiesSheet.h"
#include "elements/CalloutBL.h"
#include "elements/CalloutBR.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/Line.h"
#include "elements/RectRound.h"
#include "elements/Rectangle.h"
#include "elements/Rhombus.h"
#include "elements/ShapeArrowL.h"
#include "elements/ShapeArrowR.h"
#include "elements/ShapeExplosion.h"
#include "elements/ShapeMoon.h"
#include "elements/ShapeParallelo.h"
#include "elements/ShapeStar.h"
#include "elements/ShapeSun.h"
#include "elements/Text.h"
#include "elements/TextFont.h"
#include "elements/Triangle.h"
#include "framework/CaughtException.h"
#include "framework/CommandIds.h"
#include "framework/SaturatedOffset.h"
#include "framework/ScopeExit.h"
#include "view/CardContextMenu.h"
#include "view/EditText.h"
#include "view/PlaketsView.h"
#include "view/Ruler.h"
#include "view/TextStyleCommands.h"

#include <QMenu>
#include <QRubberBand>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace CommandId;

namespace {

template <class T>
std::unique_ptr<CElement> Make(const Point& from, const Point& to)
{
    return std::make_unique<T>(from, to);
}

// A drag this short or shorter is a click.
constexpr std::int64_t clickSlack = 2;

bool IsShort(std::int32_t from, std::int32_t to)
{
    return std::abs(std::int64_t(to) - from) <= clickSlack;
}

// A line dragged within the slack of one axis, and farther along the other, lies exactly along
// the axis where the drag started: the top (or left) edge of a box as deep as the tracker's
// smallest resize, so that it can be clicked and caught by a rubber band like any element.
std::unique_ptr<CElement> MakeLine(const Point& from, const Point& to)
{
    const bool flat = IsShort(from.y, to.y);
    const bool upright = IsShort(from.x, to.x);
    if (flat == upright)
        return std::make_unique<CLine>(from, to);
    constexpr std::int32_t depth = CMultiRectTracker::minimumSize;
    auto line = flat ? std::make_unique<CLine>(from, Point(to.x, from.y + depth))
                     : std::make_unique<CLine>(from, Point(from.x + depth, to.y));
    line->lineDirection = flat ? CLine::horizontal : CLine::vertical;
    return line;
}

struct ToolClass
{
    std::uint16_t tool;
    std::unique_ptr<CElement> (*make)(const Point&, const Point&);
};

// The elements drawn by dragging a rectangle; the hand-drawn ones are made point by point.
constexpr std::array<ToolClass, 16> toolClasses = {{
    {ElementType::Line, MakeLine},
    {ElementType::Rectangle, Make<CRectangle>},
    {ElementType::Circle, Make<CCircle>},
    {ElementType::Rhombus, Make<CRhombus>},
    {ElementType::RectRound, Make<CRectRound>},
    {ElementType::Triangle, Make<CTriangle>},
    {ElementType::Text, Make<CText>},
    {ElementType::CalloutBL, Make<CCalloutBL>},
    {ElementType::CalloutBR, Make<CCalloutBR>},
    {ElementType::ShapeParallelo, Make<CShapeParallelo>},
    {ElementType::ShapeArrowL, Make<CShapeArrowL>},
    {ElementType::ShapeStar, Make<CShapeStar>},
    {ElementType::ShapeExplosion, Make<CShapeExplosion>},
    {ElementType::ShapeMoon, Make<CShapeMoon>},
    {ElementType::ShapeArrowR, Make<CShapeArrowR>},
    {ElementType::ShapeSun, Make<CShapeSun>},
}};

// The size an element gets from a click, when the mouse barely moved; a height of 0 leaves the
// height as dragged (50 when the mouse barely moved that way either).
struct DefaultSize
{
    std::uint16_t tool;
    std::int32_t width;
    std::int32_t height;
};
constexpr std::array<DefaultSize, 7> defaultSizes = {{
    {ElementType::Text, 135, 35},
    {ElementType::CalloutBL, 100, 0},
    {ElementType::CalloutBR, 100, 0},
    {ElementType::ShapeParallelo, 100, 0},
    {ElementType::ShapeExplosion, 150, 150},
    {ElementType::ShapeMoon, 100, 75},
    {ElementType::ShapeStar, 75, 75},
}};
constexpr std::int32_t otherDefaultWidth = 50;
constexpr std::int32_t defaultHeight = 50;
// A click picks the smallest unfilled element below this area.
constexpr std::int64_t notionalCandidateArea = 550 * 850;
// How far around the card elements may be drawn and moved.
constexpr std::int32_t cardMargin = 100;

const char* const newTextElementText = "Double Click To Edit";
constexpr int largestEditorFont = 4000;

void NotBelowZero(Point& point)
{
    point.x = std::max(point.x, 0);
    point.y = std::max(point.y, 0);
}

std::int64_t Area(const Rect& rect)
{
    return std::int64_t(rect.right - std::int64_t(rect.left)) * (rect.bottom - std::int64_t(rect.top));
}

// The element's font for the editor over it, its height grown by 7 and taken to the zoom.
QFont EditorFont(const LOGFONT& logFont, float zoom, const QPaintDevice& device)
{
    LOGFONT shown = logFont;
    shown.lfHeight = std::max(shown.lfHeight, 1);
    QFont font = *TextFont(shown, device);
    // A stored height may be anything: the editor stays within what a screen can show.
    const double pixels = std::trunc((double(logFont.lfHeight) + 7) * double(zoom));
    font.setPixelSize(static_cast<int>(std::clamp(pixels, 1.0, double(largestEditorFont))));
    return font;
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

CCardMouseEditing::CCardMouseEditing(CPlaketsView& view)
    : view(view)
    , document(*view.GetDocument())
{}

CCardMouseEditing::~CCardMouseEditing()
{
    if (textEditor)
        textEditor->Abandon();
}

void CCardMouseEditing::OnLButtonDown(bool ctrl, const DevicePoint& pixel)
{
    try {
        const Point point = view.DeviceToLogicalPoint(pixel);
        dragStart = point;
        dragEnd = point;
        if (document.currentTool != PointerTool)
            view.SetCapture();

        if (document.tracker.HitTestAll(point) != CMultiRectTracker::hitNothing) {
            // A move or resize ends with the release; refused, the press ends here.
            if (!document.tracker.TrackSelection(view, point, false))
                FinishPress();
            return;
        }
        ResetTextStyles();
        if (!ctrl)
            document.tracker.Clear();
        // While a drawing tool holds the mouse there is no rubber band: the press is a click.
        if (view.HasCapture()) {
            SelectClicked(point);
            FinishPress();
            return;
        }
        StartRubberBand(pixel, point);
    } catch (...) {
        Recover("Pressing the mouse button on the card");
    }
}

void CCardMouseEditing::OnRButtonDown(bool ctrl, const DevicePoint& pixel)
{
    if (document.tracker.IsTracking() || bandRunning) {
        CancelGesture();
        suppressContextMenu = true;
        return;
    }
    try {
        const Point point = view.DeviceToLogicalPoint(pixel);
        rightClickHit = ElementAtPoint(point) != nullptr;
        dragStart = point;
        dragEnd = point;
        if (document.tracker.HitTestAll(point) == CMultiRectTracker::hitNothing) {
            ResetTextStyles();
            if (!ctrl)
                document.tracker.Clear();
            SelectClicked(point);
        }
        FinishPress();
        view.ShowMouseStatus(point);
    } catch (...) {
        Recover("Pressing the right mouse button on the card");
    }
}

void CCardMouseEditing::StartRubberBand(const DevicePoint& pixel, const Point& point)
{
    if (!rubberBand) {
        rubberBand = new QRubberBand(QRubberBand::Rectangle, view.viewport());
        rubberBand->setObjectName(QStringLiteral("RubberBand"));
    }
    bandOrigin = pixel;
    pressPoint = point;
    bandRunning = true;
    rubberBand->setGeometry(QRect(pixel.ToQPoint(), QSize()));
    rubberBand->show();
    // The handles of a selection just given up go at once.
    view.viewport()->update();
}

void CCardMouseEditing::EndRubberBand(bool keepRectangle, const DevicePoint& pixel)
{
    bandRunning = false;
    rubberBand->hide();
    DeviceRect band(bandOrigin, pixel);
    band.NormalizeRect();
    // A band with no area is a click where it started.
    if (keepRectangle && !band.IsRectEmpty()) {
        Rect inside = view.DeviceToLogicalRect(band);
        inside.NormalizeRect();
        SelectInside(inside);
    } else {
        SelectClicked(pressPoint);
    }
    FinishPress();
}

void CCardMouseEditing::SelectInside(const Rect& band)
{
    for (const auto& element : document.elements) {
        const Rect rect = element->GetRect();
        Rect common;
        common.IntersectRect(band, rect);
        if (common == rect && element->side == document.currentSide)
            AddToTracker(element.get());
    }
}

CElement* CCardMouseEditing::PickElement(const Point& point, const Qualifies& qualifies) const
{
    CElement* candidate = nullptr;
    std::int64_t candidateArea = notionalCandidateArea;
    for (auto element = document.elements.rbegin(); element != document.elements.rend(); ++element) {
        CElement* el = element->get();
        if (el->side != document.currentSide || !el->GetRect().PtInRect(point) || !qualifies(*el))
            continue;
        if (el->noFill == 0 && !candidate)
            return el;
        const std::int64_t area = Area(el->GetRect());
        if (area < candidateArea) {
            candidate = el;
            candidateArea = area;
        }
    }
    return candidate;
}

void CCardMouseEditing::SelectClicked(const Point& point)
{
    // A click never selects a background: it lies under everything.
    if (CElement* picked = PickElement(
            point, [](const CElement& element) { return element.typeCode != ElementType::BkgImage; }))
        AddToTracker(picked);
}

void CCardMouseEditing::AddToTracker(CElement* element)
{
    // With Ctrl the selection grows; an element already in it is not taken twice.
    const std::vector<CElement*>& selected = document.tracker.selected;
    if (std::find(selected.begin(), selected.end(), element) == selected.end())
        document.tracker.AddElement(element);
}

CElement* CCardMouseEditing::ElementAtPoint(const Point& point) const
{
    return PickElement(point, [&point](const CElement& element) { return element.HitTest(point); });
}

void CCardMouseEditing::FinishPress()
{
    CDocumentEdit selectionOnly(document);
    FinishPress(selectionOnly);
}

void CCardMouseEditing::FinishPress(CDocumentEdit& edit)
{
    // The list holds the tracker's elements the other way round: the one selected last first.
    document.selection.assign(document.tracker.selected.rbegin(), document.tracker.selected.rend());
    view.ShowElementProperties(document.selection.size() == 1 ? document.selection.front() : nullptr, false);
    view.viewport()->update();
    edit.Commit();
}

void CCardMouseEditing::EndGesture(const std::function<void()>& endInTracker)
{
    // What the tracker changes is a step of the gesture's edit.
    CDocumentEdit edit(document);
    endInTracker();
    FinishPress(edit);
}

void CCardMouseEditing::CancelGesture()
{
    if (document.tracker.IsTracking())
        EndGesture([this] { document.tracker.TrackCancel(view); });
    else if (bandRunning)
        EndRubberBand(false, bandOrigin);
}

void CCardMouseEditing::OnCaptureLost()
{
    try {
        if (document.tracker.IsTracking()) {
            EndGesture([this] { document.tracker.TrackCaptureLost(view); });
        } else if (bandRunning) {
            EndRubberBand(false, bandOrigin);
        } else if (view.HasCapture()) {
            drawnElement.reset();
            view.ReleaseCapture();
            view.viewport()->update();
        }
    } catch (...) {
        Recover("Losing the mouse");
    }
}

void CCardMouseEditing::OnMouseMove(bool leftButtonDown, const DevicePoint& pixel)
{
    try {
        // The rulers and the status bar follow the mouse during every gesture too.
        view.ShowMousePosOnRulers(pixel);
        const Point point = view.DeviceToLogicalPoint(pixel);
        if (document.tracker.IsTracking()) {
            document.tracker.TrackMouseMove(view, pixel);
        } else if (bandRunning) {
            rubberBand->setGeometry(QRect(bandOrigin.ToQPoint(), pixel.ToQPoint()).normalized());
        } else {
            if (!document.tracker.SetCursorAll(view, pixel))
                view.viewport()->setCursor(document.currentTool == PointerTool ? Qt::ArrowCursor
                                                                               : Qt::CrossCursor);
            if (leftButtonDown && view.HasCapture())
                DrawWithTool(point);
        }
        view.ShowMouseStatus(point);
    } catch (...) {
        Recover("Moving the mouse over the card");
    }
}

void CCardMouseEditing::DrawWithTool(const Point& point)
{
    NotBelowZero(dragStart);
    NotBelowZero(dragEnd);
    const std::uint16_t tool = document.currentTool;
    if (tool == ElementType::FreehandLine || tool == ElementType::ClosedCurve) {
        if (!drawnElement) {
            if (tool == ElementType::FreehandLine)
                drawnElement = std::make_unique<CFreehandLine>(dragStart, dragEnd);
            else
                drawnElement = std::make_unique<CClosedCurve>(dragStart, dragEnd);
        }
        drawnElement->AddPoint(point);
    } else {
        if (drawnElement) {
            view.InvalidateElement(drawnElement.get());
            drawnElement.reset();
        }
        dragEnd = point;
        if (tool != PointerTool)
            drawnElement = CreateElementForTool();
    }
    dragEnd = point;
    if (drawnElement)
        view.InvalidateElement(drawnElement.get());
}

std::unique_ptr<CElement> CCardMouseEditing::CreateElementForTool()
{
    document.ClearSelection();
    NotBelowZero(dragStart);
    NotBelowZero(dragEnd);
    const Rect area(0, 0, document.cardWidth + cardMargin, document.cardHeight + cardMargin);
    if (!area.PtInRect(dragStart) && !area.PtInRect(dragEnd))
        return nullptr;
    const auto found = std::find_if(toolClasses.begin(), toolClasses.end(), [this](const ToolClass& entry) {
        return entry.tool == document.currentTool;
    });
    if (found == toolClasses.end())
        return nullptr;
    return found->make(dragStart, dragEnd);
}

void CCardMouseEditing::OnLButtonUp(bool ctrl, const DevicePoint& pixel)
{
    try {
        view.ShowMousePosOnRulers(pixel);
        const Point point = view.DeviceToLogicalPoint(pixel);
        if (document.tracker.IsTracking()) {
            EndGesture([&] { document.tracker.TrackButtonUp(view, pixel); });
        } else if (bandRunning) {
            EndRubberBand(true, pixel);
        } else {
            dragEnd = point;
            if (view.HasCapture()) {
                const ScopeExit release([this] { view.ReleaseCapture(); });
                FinishDrawing(ctrl);
            }
            document.UpdateAllViews(nullptr);
        }
        // What the gesture left: the resized or drawn element's size, the selection made.
        view.ShowMouseStatus(point);
    } catch (...) {
        Recover("Releasing the mouse button on the card");
    }
}

void CCardMouseEditing::FinishDrawing(bool ctrl)
{
    if (!ctrl) {
        document.ClearSelection();
        ResetTextStyles();
    }
    Point& start = dragStart;
    Point& end = dragEnd;
    const std::uint16_t tool = document.currentTool;
    const bool shortX = IsShort(start.x, end.x);
    const bool shortY = IsShort(start.y, end.y);
    // A line short one way only lies along the other (MakeLine); a click gives it the default size.
    const bool alongAnAxis = tool == ElementType::Line && shortX != shortY;
    if (shortY && !alongAnAxis)
        end.y = start.y + defaultHeight;
    if (shortX && !alongAnAxis) {
        const auto size = std::find_if(defaultSizes.begin(), defaultSizes.end(),
                                       [tool](const DefaultSize& entry) { return entry.tool == tool; });
        end.x = start.x + (size == defaultSizes.end() ? otherDefaultWidth : size->width);
        if (size != defaultSizes.end() && size->height != 0)
            end.y = start.y + size->height;
    }

    if (tool == ElementType::ClosedCurve) {
        if (drawnElement) {
            const auto* curve = static_cast<const CPointListElement*>(drawnElement.get());
            if (!curve->Points().empty()) {
                const FloatPoint first = curve->Points().front();
                drawnElement->AddPoint(Point(std::int32_t(first.x), std::int32_t(first.y)));
            }
        }
    } else if (tool != ElementType::FreehandLine && tool != PointerTool) {
        drawnElement.reset();
        drawnElement = CreateElementForTool();
        if (!drawnElement)
            view.ShowElementProperties(nullptr, false);
    }

    // From here the element is this function's, so a failure destroys it.
    std::unique_ptr<CElement> element = std::move(drawnElement);
    if (!element)
        return;
    if (tool == ElementType::Text)
        element->text = newTextElementText;
    if (newElementShadow) {
        element->shadowColor = newElementShadow->shadowColor;
        element->shadowAlpha = newElementShadow->shadowAlpha;
        element->shadowDx = newElementShadow->shadowDx;
        element->shadowDy = newElementShadow->shadowDy;
    }
    CDocumentEdit edit(document);
    CElement* added = document.AddElement(edit, std::move(element));
    document.ClearSelection();
    document.AddToSelection(added);
    edit.Commit(added);
    view.ShowElementProperties(added, true);
    document.currentTool = PointerTool;
}

void CCardMouseEditing::OnLButtonDblClk(const DevicePoint& pixel)
{
    // The double click takes no capture: the release after it must not empty the selection.
    try {
        CElement* element = ElementAtPoint(view.DeviceToLogicalPoint(pixel));
        if (!element || element->typeCode == ElementType::BkgImage)
            RunCommand(ToolsOptions);
        else if (element->typeCode == ElementType::Text)
            OpenTextEditor(*element);
        else
            // Showing the properties changes nothing yet: the page records a level when it applies.
            view.ShowElementProperties(element, true);
        document.UpdateAllViews(nullptr);
    } catch (...) {
        Recover("Double-clicking on the card");
    }
}

void CCardMouseEditing::OpenTextEditor(CElement& text)
{
    if (textEditor)
        textEditor->Abandon();
    DeviceRect area = view.LogicalToDeviceRect(text.GetRect());
    area.InflateRect(1, 1);
    auto* editor = new CEditText(view.viewport(), &view, text.hAlign);
    editor->setGeometry(area.ToQRect());
    editor->setFont(EditorFont(text.font, view.zoom, *editor));
    QObject::connect(editor, &CEditText::editEnded, &view,
                     [this](const std::string& typed) { view.OnEndLabelEdit(typed); });
    editedText = &text;
    textEditor = editor;
    editor->Start(text.text);
}

bool CCardMouseEditing::IsGestureRunning() const
{
    return document.tracker.IsTracking() || bandRunning || view.HasCapture();
}

CEditText* CCardMouseEditing::TextEditor() const
{
    return textEditor;
}

bool CCardMouseEditing::IsEditedTextOnCard() const
{
    return std::any_of(document.elements.begin(), document.elements.end(),
                       [this](const auto& element) { return element.get() == editedText; });
}

void CCardMouseEditing::OnElementsChanged()
{
    if (!editedText || IsEditedTextOnCard())
        return;
    editedText = nullptr;
    if (textEditor)
        textEditor->Abandon();
}

void CCardMouseEditing::OnEndLabelEdit(const std::string& text)
{
    try {
        if (!editedText || !IsEditedTextOnCard()) {
            editedText = nullptr;
            return;
        }
        CElement& element = *editedText;
        editedText = nullptr;
        CDocumentEdit edit(document);
        // An edit that changes nothing records nothing.
        if (element.text != text) {
            edit.Change();
            element.text = text;
        }
        document.ClearSelection();
        document.AddToSelection(&element);
        if (element.typeCode == ElementType::Text)
            IPropertiesSheet::Current().LoadTextPages(element);
        edit.Commit();
    } catch (...) {
        LogCaughtException("Ending the edit on the card");
    }
}

void CCardMouseEditing::OnContextMenu(const QPoint& screenPoint)
{
    if (suppressContextMenu) {
        suppressContextMenu = false;
        return;
    }
    const int menuId = !document.selection.empty() && rightClickHit ? CCardContextMenu::elementMenu
                                                                    : CCardContextMenu::cardMenu;
    QMenu* menu = CCardContextMenu::Build(menuId, *view.window(), &view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPoint);
}

bool CCardMouseEditing::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (document.tracker.IsTracking() || bandRunning) {
        // Keys are for the gesture alone; Escape ends it.
        if (key == Qt::Key_Escape)
            CancelGesture();
        return true;
    }
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    if (IsArrowKey(key)) {
        MoveSelectionByKey(key, ctrl);
        return true;
    }
    if (key == Qt::Key_Delete) {
        RunCommand(EditDelete);
        return true;
    }
    if (key == Qt::Key_A && ctrl) {
        RunCommand(SelectAll);
        return true;
    }
    const bool letterOrDigit =
        (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    if (!ctrl && letterOrDigit && IsSingleTextSelected()) {
        // The user can go on typing in the text page.
        view.ShowElementProperties(document.selection.front(), true);
        return true;
    }
    return false;
}

void CCardMouseEditing::MoveSelectionByKey(int key, bool ctrl)
{
    CDocumentEdit edit(document);
    const std::int64_t step = ctrl ? 10 : 1;
    const std::int64_t dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
    const std::int64_t dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
    const Rect area(0, 0, document.cardWidth + cardMargin, document.cardHeight + cardMargin);
    std::vector<std::pair<CElement*, Rect>> moves;
    for (CElement* element : document.selection) {
        if (element->locked != 0)
            continue;
        const Rect moved = SaturatedOffset(element->GetRect(), dx, dy);
        const std::int64_t centreX = (std::int64_t(moved.left) + moved.right) / 2;
        const std::int64_t centreY = (std::int64_t(moved.top) + moved.bottom) / 2;
        if (centreX >= area.left && centreX < area.right && centreY >= area.top && centreY < area.bottom)
            moves.emplace_back(element, moved);
    }
    // A key that moves nothing records nothing.
    if (!moves.empty())
        edit.Change();
    for (const auto& [element, moved] : moves)
        element->MoveTo(moved.left, moved.top, moved.right, moved.bottom);
    edit.Commit();
}

void CCardMouseEditing::ResetTextStyles()
{
    // A click into nothing forgets the check marks of Bold, Italics and Underlined.
    if (auto* styles = view.FindCommandPart<CTextStyleCommands>()) {
        styles->boldState = 0;
        styles->italicState = 0;
        styles->underlineState = 0;
    }
}

bool CCardMouseEditing::IsSingleTextSelected() const
{
    return document.selection.size() == 1 && document.selection.front()->typeCode == ElementType::Text;
}

void CCardMouseEditing::RunCommand(int id)
{
    // The view's own commands first; the rest goes along the frame's command route.
    if (!view.OnCommand(id))
        emit view.commandRequested(id);
}

void CCardMouseEditing::Recover(const char* where)
{
    LogCaughtException(where);
    drawnElement.reset();
    bandRunning = false;
    if (rubberBand)
        rubberBand->hide();
    if (view.HasCapture())
        view.ReleaseCapture();
    document.ClearSelection();
    view.viewport()->update();
}
