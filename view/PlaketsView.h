#pragma once

#include "document/DocumentObserver.h"
#include "document/TrackerView.h"
#include "framework/Colors.h"
#include "framework/CommandTarget.h"
#include "framework/Point.h"
#include "framework/Rect.h"
#include "output/SheetLayout.h"
#include "view/PropertiesShown.h"
#include "view/ViewMessages.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCardMouseEditing;
class CCardOutputView;
class CCardViewPainting;
class CElement;
class CPlaketsDoc;
class IRuler;
class QPainter;

// The editing view of a card: one side of the document's card on a grey desk at a chosen zoom,
// with grid, card frame and the side's elements. It keeps the view settings of the "Options"
// section, converts between client pixels and card units, and writes the status-bar texts.
//
// Card units are hundredths of an inch with the card's corner at (50, 50). The mapping is the
// one of an anisotropic device context: window extent (card width, card height), viewport extent
// the same times the zoom (truncated), viewport origin minus the scroll position.
class CPlaketsView : public QAbstractScrollArea,
                     public CommandTarget,
                     public CDocumentObserver,
                     public IViewMessages,
                     public ITrackerView
{
    Q_OBJECT

public:
    // Status bar panes the view writes.
    enum StatusPane
    {
        readyPane = 0,
        cardSizePane = 1,
        mousePane = 2,
        zoomPane = 3,
        selectionPane = 4,
    };

    // Task pane actions (DoTaskAction).
    enum TaskPaneAction
    {
        TASK_TOGGLE_BACK_SIDE = 1,
        TASK_RESIZE_CARD = 2,
        TASK_ADD_PICTURE = 3,
        TASK_SAVE_FOR_PRINTSHOP = 4,
        TASK_BACKGROUND_COLOR = 5,
        TASK_SET_BACKGROUND_PIC = 6,
        TASK_CLEAR_BACKGROUND_PIC = 7,
        TASK_EDIT_PROFILE = 8,
    };

    static constexpr float minimumZoom = 0.25f;
    static constexpr float maximumZoom = 3.0f;
    static constexpr std::int32_t defaultGridSize = 40;
    // 100 inches, the widest card.
    static constexpr std::int32_t largestGridSize = 10000;

    // The view observes the document from construction to destruction.
    explicit CPlaketsView(CPlaketsDoc* document, QWidget* parent = nullptr);
    ~CPlaketsView() override;

    CPlaketsDoc* GetDocument() const override { return document; }
    void SetRulers(IRuler* horizontal, IRuler* vertical);

    // Hands the shadow defaults to the document and sets the scroll sizes; run once the view is
    // in its window.
    void OnInitialUpdate();

    // The "Options" values: missing ones are written with the view's current values.
    void LoadViewSettings();
    void SaveViewSettings() const;

    Point DeviceToLogicalPoint(const DevicePoint& point) const override;
    Rect DeviceToLogicalRect(const DeviceRect& rect) const;
    DevicePoint LogicalToDevicePoint(const Point& point) const override;
    // Both corners, then normalised.
    DeviceRect LogicalToDeviceRect(const Rect& rect) const override;

    // The mouse capture of the view: held while a drawing tool drags or the tracker runs a gesture.
    bool HasCapture() const { return mouseCaptured; }
    bool IsMouseCaptured() const override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void UpdateDragRects() override;
    void SetTrackerCursor(Qt::CursorShape shape) override;
    // Both rulers' mouse markers at the point.
    void ShowMousePosOnRulers(const DevicePoint& pixel) const;
    CCardMouseEditing& Editing() const { return *editing; }

    // Paints the viewport into a target of its size, as the screen shows it: desk, card, frame and
    // the elements of the side shown, the selection handles, the element being drawn and the drag
    // rectangles. The card below the handles is kept between paints and drawn again only where it
    // changed (see CCardViewPainting).
    void OnDraw(QPainter& painter);
    QImage RenderViewport();
    // Asks for a repaint of the element's place, with its outline, shadow and handles.
    void InvalidateElement(const CElement* element);
    // Desk, card shadow, card, frame and the side's elements, in viewport pixels; what the painter
    // clips away is not drawn.
    void DrawCard(QPainter& painter);
    // Card units to viewport pixels, as the elements draw.
    QTransform CardTransform() const;
    // The card's outline in viewport pixels, both edges drawn.
    DeviceRect CardFramePixels() const;

    void SetZoom(float newZoom);
    void OnZoomIn();
    void OnZoomOut();
    void OnViewGrid();

    void UpdateStatusPanes(float zoomShown);
    // Repaints the rulers along the two axes, with the zoom and the display unit of the moment.
    void TellRulers(bool horizontal, bool vertical);
    // Writes one pane of the main frame's status bar and shows it at once.
    void SetStatusText(int pane, const QString& text) const;
    // Panes 2 and 4 for the mouse at a point in card units.
    void ShowMouseStatus(const Point& logical) const;
    // Pane 4 alone: the size of the element being resized or of the single selected one.
    void ShowSelectionStatus() const;

    // The side the view edits (1 front, 2 back; a one-sided card shows its front).
    void SetCurrentSide(int side);
    // Starts one of the task pane's actions.
    void DoTaskAction(int action);
    // The properties pane shows the element's pages (the blank page for null) and loads its values;
    // openPane shows the pane when it is hidden. The keyboard focus stays with the view.
    void ShowElementProperties(const CElement* element, bool openPane);
    // While this is the active card view: the selection's size in the status bar, and the pane
    // showing the single selected element as it is now (or the blank page), loaded again only
    // when the selection, the side or the element's geometry differ from what it was last given.
    // The focus stays where it is.
    void SyncActiveState();
    // The export options dialog for the file and type given, then the export it asks for.
    void ExportWithOptions(const QString& path, const QString& type);

    void OnPropertiesApply(int refreshPictureAlpha) override;
    void OnImageEffect(int effectId, const ImageEffectParams* params) override;
    void OnImageEditBackup(int mode) override;
    void OnShadowToAll(const ShadowParams* params) override;
    // The end of the in-place edit, with the text typed.
    void OnEndLabelEdit(const std::string& text);

    // A part of the view that handles commands of its own (element commands, printing, export): a
    // command the view does not take itself is offered to the parts in the order they were added.
    void AddCommandPart(std::unique_ptr<CommandTarget> part);
    // The part of that class, or null.
    template <class Part>
    Part* FindCommandPart() const
    {
        for (const auto& part : commandParts) {
            if (auto* found = dynamic_cast<Part*>(part.get()))
                return found;
        }
        return nullptr;
    }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;
    void OnUpdate(CDocumentObserver* sender, const CObject* hint) override;

    float zoom = 1.0f;
    ARGB gridColor = 0xFFE6E6E6;
    ARGB shadowColor = 0xFFC0C0C0;
    std::int32_t shadowLength = 6;
    std::int32_t gridType = 1; // 1 solid lines, 0 dotted
    std::int32_t showTip = 1;
    std::int32_t showGrid = 0;
    std::int32_t innerBorder = 0;
    std::int32_t gridSize = defaultGridSize;
    Point scrollOrigin; // card units at the client area's top-left pixel

signals:
    // A command the view cannot run itself (task pane actions), for the frame's command route.
    void commandRequested(int id);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Mapping
    {
        std::int32_t windowX, windowY;     // card size in card units, never 0
        std::int32_t viewportX, viewportY; // the same in pixels at the zoom, never 0
        std::int32_t originX, originY;     // minus the scroll position
    };
    Mapping CurrentMapping() const;
    void DrawElements(QPainter& painter);
    void DrawCardFrame(QPainter& painter);
    void DrawGrid(QPainter& painter, int left, int top, int right, int bottom);
    void FitScrollSizesToZoom();
    void SetScrollSizes(int totalWidth, int totalHeight);
    void ShowBothScrollBars();
    void UpdateScrollBars();
    const CElement* SingleSelected() const;
    void LoadElementProperties(const CElement* element, bool openPane);
    void LoadElementValues(const CElement& element);

    CPlaketsDoc* document;
    IRuler* horizontalRuler = nullptr;
    IRuler* verticalRuler = nullptr;
    QSize totalSize; // scroll range in pixels
    // The sheet layout that the printing and export parts share, and the view as they see it.
    SheetLayout sheetLayout;
    std::unique_ptr<CCardOutputView> outputView;
    std::vector<std::unique_ptr<CommandTarget>> commandParts;
    std::unique_ptr<CCardMouseEditing> editing;
    bool mouseCaptured = false;
    std::unique_ptr<CCardViewPainting> painting;
    PropertiesShown propertiesShown;
};
