#include "view/PlaketsView.h"

#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "document/PropertiesSheet.h"
#include "elements/CardOrigin.h"
#include "elements/CardSideDrawing.h"
#include "elements/DrawnBounds.h"
#include "elements/ElementType.h"
#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/KvImage.h"
#include "framework/CaughtException.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/Settings.h"
#include "framework/TextHelpers.h"
#include "output/CardExport.h"
#include "output/CardPrinting.h"
#include "view/ActiveCardView.h"
#include "view/ArrangeCommands.h"
#include "view/CardCommands.h"
#include "view/CardMouseEditing.h"
#include "view/CardOutputView.h"
#include "view/CardViewPainting.h"
#include "view/EditHistoryCommands.h"
#include "view/ElementCommands.h"
#include "view/Ruler.h"
#include "view/StatusBar.h"
#include "view/TextStyleCommands.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace CommandId;

namespace {

const QColor deskColor(192, 192, 192);
const QColor cardShadowColor(0x6F, 0x6F, 0x6F);
// The inner border's pen: red 0, green 128, blue 255.
const QColor innerBorderColor(0x00, 0x80, 0xFF);
// The scroll sizes are hundredths of an inch on a 96-dots-per-inch screen.
constexpr double pixelsPerScrollUnit = 0.96;
constexpr int scrollLine = 5;
constexpr int scrollPage = 20;

// value x numerator / denominator with the product in 64 bits, rounded to the nearest integer and
// halves away from zero, as the system's coordinate conversions do.
std::int32_t MulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    std::int64_t product = value * numerator;
    if (denominator < 0) {
        product = -product;
        denominator = -denominator;
    }
    const std::int64_t half = denominator / 2;
    const std::int64_t rounded =
        product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<std::int32_t>(rounded);
}

std::int32_t Truncate(double value)
{
    return static_cast<std::int32_t>(std::trunc(value));
}

QColor OpaqueColor(ARGB color)
{
    return QColor(ArgbRed(color), ArgbGreen(color), ArgbBlue(color));
}

// A device rectangle as the system fills it: right and bottom edges excluded.
QRect FillArea(const DeviceRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QPen OnePixelPen(const QColor& color, bool dotted)
{
    QPen pen(color, 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (dotted)
        pen.setDashPattern({1, 1});
    return pen;
}

// A line from one point towards another, the end point left out as the system draws it.
void DrawLineTo(QPainter& painter, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    const int endX = x2 + (x2 > x1 ? -1 : x2 < x1 ? 1 : 0);
    const int endY = y2 + (y2 > y1 ? -1 : y2 < y1 ? 1 : 0);
    painter.drawLine(x1, y1, endX, endY);
}

} // namespace

CPlaketsView::CPlaketsView(CPlaketsDoc* document, QWidget* parent)
    : QAbstractScrollArea(parent)
    , document(document)
{
    setObjectName(QStringLiteral("CardView"));
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(Truncate(scrollLine * pixelsPerScrollUnit));
    verticalScrollBar()->setSingleStep(Truncate(scrollLine * pixelsPerScrollUnit));
    LoadViewSettings();
    painting = std::make_unique<CCardViewPainting>(*this);
    editing = std::make_unique<CCardMouseEditing>(*this);
    outputView = std::make_unique<CCardOutputView>(*this);
    AddCommandPart(std::make_unique<CEditHistoryCommands>(*this));
    document->AddView(this);
    AddCommandPart(std::make_unique<CElementCommands>(*this));
    AddCommandPart(std::make_unique<CArrangeCommands>(*this));
    AddCommandPart(std::make_unique<CTextStyleCommands>(*this));
    AddCommandPart(std::make_unique<CCardCommands>(*this));
    AddCommandPart(std::make_unique<CCardExport>(*outputView, sheetLayout));
    AddCommandPart(std::make_unique<CCardPrinting>(*outputView, sheetLayout));
}

CPlaketsView::~CPlaketsView()
{
    // A page left showing would edit nothing.
    IPropertiesSheet::Current().ShowPagesFor(ElementType::Base);
    document->RemoveView(this);
}

void CPlaketsView::SetRulers(IRuler* horizontal, IRuler* vertical)
{
    horizontalRuler = horizontal;
    verticalRuler = vertical;
}

void CPlaketsView::OnInitialUpdate()
{
    document->shadowColor = shadowColor;
    document->shadowLength = shadowLength;
    const Mapping mapping = CurrentMapping();
    SetScrollSizes(mapping.viewportX, mapping.viewportY);
    viewport()->update();
}

void CPlaketsView::LoadViewSettings()
{
    const Settings settings;
    const QString& options = Settings::options;
    const std::optional<std::int32_t> displayGrid = settings.ReadInt(options, QStringLiteral("DisplayGrid"));
    if (!settings.HasSection(options) || !displayGrid) {
        // The tip of the day may have stored the user's answer before the first card opened.
        if (const auto storedTip = settings.ReadInt(options, QStringLiteral("ShowTip")))
            showTip = *storedTip;
        SaveViewSettings();
        return;
    }
    showGrid = *displayGrid != 0 ? 1 : 0;
    if (const auto value = settings.ReadInt(options, QStringLiteral("GridColor")))
        gridColor = ColorRefToArgb(static_cast<COLORREF>(*value));
    if (const auto value = settings.ReadInt(options, QStringLiteral("GridType")))
        gridType = *value;
    if (const auto value = settings.ReadInt(options, QStringLiteral("UnitType")))
        UnitType = (*value & 0xFF) == 0 ? 0 : 1;
    if (const auto value = settings.ReadInt(options, QStringLiteral("GridSize")))
        // A grid size of 0 or less would never step across the card, and one past any card's
        // width could not be turned into pixels at every zoom: keep the default.
        gridSize = *value > 0 && *value <= largestGridSize ? *value : defaultGridSize;
    if (const auto value = settings.ReadInt(options, QStringLiteral("ShadowColor")))
        shadowColor = ColorRefToArgb(static_cast<COLORREF>(*value));
    if (const auto value = settings.ReadInt(options, QStringLiteral("ShadowLength")))
        shadowLength = *value;
}

void CPlaketsView::SaveViewSettings() const
{
    Settings settings;
    const QString& options = Settings::options;
    settings.WriteInt(options, QStringLiteral("DisplayGrid"), showGrid);
    settings.WriteInt(options, QStringLiteral("GridColor"),
                      static_cast<std::int32_t>(ArgbToColorRef(gridColor)));
    settings.WriteInt(options, QStringLiteral("GridType"), gridType);
    settings.WriteInt(options, QStringLiteral("UnitType"), UnitType == 0 ? 0 : 1);
    settings.WriteInt(options, QStringLiteral("GridSize"), gridSize);
    settings.WriteInt(options, QStringLiteral("ShowTip"), showTip);
    settings.WriteInt(options, QStringLiteral("ShadowColor"),
                      static_cast<std::int32_t>(ArgbToColorRef(shadowColor)));
    settings.WriteInt(options, QStringLiteral("ShadowLength"), shadowLength);
}

CPlaketsView::Mapping CPlaketsView::CurrentMapping() const
{
    // A card of no width or height still maps one unit to the zoom, never dividing by zero.
    const std::int32_t width = std::max<std::int32_t>(document->cardWidth, 1);
    const std::int32_t height = std::max<std::int32_t>(document->cardHeight, 1);
    return {width,
            height,
            std::max<std::int32_t>(Truncate(width * static_cast<double>(zoom)), 1),
            std::max<std::int32_t>(Truncate(height * static_cast<double>(zoom)), 1),
            -horizontalScrollBar()->value(),
            -verticalScrollBar()->value()};
}

Point CPlaketsView::DeviceToLogicalPoint(const DevicePoint& point) const
{
    const Mapping m = CurrentMapping();
    return {MulDiv(point.x - m.originX, m.windowX, m.viewportX),
            MulDiv(point.y - m.originY, m.windowY, m.viewportY)};
}

Rect CPlaketsView::DeviceToLogicalRect(const DeviceRect& rect) const
{
    return {DeviceToLogicalPoint(rect.TopLeft()), DeviceToLogicalPoint(rect.BottomRight())};
}

DevicePoint CPlaketsView::LogicalToDevicePoint(const Point& point) const
{
    const Mapping m = CurrentMapping();
    return {MulDiv(point.x, m.viewportX, m.windowX) + m.originX,
            MulDiv(point.y, m.viewportY, m.windowY) + m.originY};
}

DeviceRect CPlaketsView::LogicalToDeviceRect(const Rect& rect) const
{
    DeviceRect device(LogicalToDevicePoint(rect.TopLeft()), LogicalToDevicePoint(rect.BottomRight()));
    device.NormalizeRect();
    return device;
}

void CPlaketsView::OnDraw(QPainter& painter)
{
    painting->Paint(painter, QRegion(QRect(QPoint(0, 0), viewport()->size())));
    UpdateStatusPanes(zoom);
}

void CPlaketsView::DrawCard(QPainter& painter)
{
    try {
        scrollOrigin = DeviceToLogicalPoint(DevicePoint(0, 0));

        painter.fillRect(painter.viewport(), deskColor);

        const std::int32_t cardWidth = document->cardWidth;
        const std::int32_t cardHeight = document->cardHeight;
        // Offset in card units so that the shadow shows 6 pixels at every zoom.
        const std::int32_t offset = Truncate(6 / static_cast<double>(zoom));
        const Rect shadow(CardOrigin.x + offset, CardOrigin.y + offset, CardOrigin.x + cardWidth + offset,
                          CardOrigin.y + cardHeight + offset);
        painter.fillRect(FillArea(LogicalToDeviceRect(shadow)), cardShadowColor);

        const Rect card(CardOrigin.x, CardOrigin.y, CardOrigin.x + cardWidth, CardOrigin.y + cardHeight);
        const ARGB side = document->currentSide == 2 ? document->backSideColor : document->frontSideColor;
        painter.fillRect(FillArea(LogicalToDeviceRect(card)), OpaqueColor(side));

        DrawCardFrame(painter);
        DrawElements(painter);
    } catch (...) {
        // A failed paint leaves what was drawn; the next paint starts afresh.
        LogCaughtException("Painting the card view");
    }
}

QTransform CPlaketsView::CardTransform() const
{
    const Mapping m = CurrentMapping();
    return QTransform(static_cast<double>(m.viewportX) / m.windowX, 0, 0,
                      static_cast<double>(m.viewportY) / m.windowY, m.originX, m.originY);
}

void CPlaketsView::DrawElements(QPainter& painter)
{
    painter.save();
    painter.setTransform(CardTransform());
    // Grid, border and outline stay above a background picture; they are drawn in pixels.
    DrawCardSide(painter, document->elements, document->currentSide, QPointF(), [&] {
        painter.save();
        painter.resetTransform();
        DrawCardFrame(painter);
        painter.restore();
    });
    painter.restore();
}

void CPlaketsView::InvalidateElement(const CElement* element)
{
    const DeviceRect area = LogicalToDeviceRect(element->GetRect());
    // Widened for the outline, the handles and the shadow around the element.
    QRect place(QPoint(area.left - 4 - 7, area.top - 5 - 7), QPoint(area.right + 5 + 7, area.bottom + 4 + 7));
    // An outline, a shadow or a turn may reach farther.
    const QRect shown(QPoint(0, 0), viewport()->size());
    if (const std::optional<QRectF> bounds = DrawnBounds(*element)) {
        const QRectF pixels = CardTransform().mapRect(*bounds) & QRectF(shown.adjusted(-8, -8, 8, 8));
        place |= pixels.toAlignedRect().adjusted(-2, -2, 2, 2);
    } else {
        place = shown;
    }
    viewport()->update(place);
}

DeviceRect CPlaketsView::CardFramePixels() const
{
    const Mapping m = CurrentMapping();
    const std::int32_t percent = Truncate(zoom * 100.0);
    return DeviceRect(MulDiv(CardOrigin.x, percent, 100) + m.originX,
                      MulDiv(CardOrigin.y, percent, 100) + m.originY,
                      MulDiv(document->cardWidth + CardOrigin.x, percent, 100) + m.originX,
                      MulDiv(document->cardHeight + CardOrigin.y, percent, 100) + m.originY);
}

void CPlaketsView::DrawCardFrame(QPainter& painter)
{
    // Pixel units, so the pens stay one pixel wide at every zoom.
    const auto [left, top, right, bottom] = CardFramePixels();
    const int inset = Truncate(zoom * 15.0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (showGrid == 1)
        DrawGrid(painter, left, top, right, bottom);
    if (innerBorder == 1) {
        painter.setPen(OnePixelPen(innerBorderColor, true));
        DrawLineTo(painter, left, top + inset, right, top + inset);
        DrawLineTo(painter, left, bottom - inset, right, bottom - inset);
        DrawLineTo(painter, left + inset, top, left + inset, bottom);
        DrawLineTo(painter, right - inset, top, right - inset, bottom);
    }
    painter.setPen(OnePixelPen(Qt::black, false));
    DrawLineTo(painter, left, top, right, top);
    DrawLineTo(painter, right, top, right, bottom);
    DrawLineTo(painter, right, bottom, left, bottom);
    DrawLineTo(painter, left, bottom, left, top);
    painter.restore();
}

void CPlaketsView::DrawGrid(QPainter& painter, int left, int top, int right, int bottom)
{
    const int step = Truncate(gridSize * static_cast<double>(zoom));
    // A step under two pixels would paint the card solid (or never end): no grid then.
    if (step < 2)
        return;
    painter.setPen(OnePixelPen(OpaqueColor(gridColor), gridType == 0));
    for (int x = left; x < right; x += step)
        DrawLineTo(painter, x, top, x, bottom);
    for (int y = top; y < bottom; y += step)
        DrawLineTo(painter, left, y, right, y);
}

QImage CPlaketsView::RenderViewport()
{
    QImage image(viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    OnDraw(painter);
    return image;
}

void CPlaketsView::paintEvent(QPaintEvent* event)
{
    // Drawn off-screen and copied, so nothing flickers; the card below the handles is kept
    // between paints.
    {
        QPainter painter(viewport());
        painting->Paint(painter, event->region());
    }
    // The status bar repaints at once: not while this paint is under way.
    UpdateStatusPanes(zoom);
}

void CPlaketsView::UpdateStatusPanes(float zoomShown)
{
    SetStatusText(zoomPane, QStringLiteral("Zoom:%1%").arg(Truncate(zoomShown * 100.0)));
    const double divisor = DisplayUnit::Divisor();
    // The fine size is kept in hundred-thousandths of an inch: all three decimals count.
    const double width = document->cardWidthFine / 1000.0 / divisor;
    const double height = document->cardHeightFine / 1000.0 / divisor;
    SetStatusText(cardSizePane, QString::fromStdString("Card Size: " + FormatDouble(width, 3) + " x " +
                                                       FormatDouble(height, 3) + DisplayUnit::Word()));
}

void CPlaketsView::ShowMouseStatus(const Point& logical) const
{
    const double divisor = DisplayUnit::Divisor();
    SetStatusText(mousePane,
                  QString::fromStdString("Mouse: " + FormatDouble((logical.x - CardOrigin.x) / divisor, 2) +
                                         ", " + FormatDouble((logical.y - CardOrigin.y) / divisor, 2) +
                                         DisplayUnit::Word()));
    ShowSelectionStatus();
}

void CPlaketsView::ShowSelectionStatus() const
{
    const double divisor = DisplayUnit::Divisor();
    // During a resize, the size the element is being given.
    const std::optional<Rect> resizing = document->tracker.ResizingRect();
    if (resizing || document->selection.size() == 1) {
        const Rect rect = resizing ? *resizing : document->selection.front()->GetRect();
        SetStatusText(selectionPane,
                      QString::fromStdString("Selected Object: " + FormatDouble(rect.Width() / divisor, 2) +
                                             " x " + FormatDouble(rect.Height() / divisor, 2) +
                                             DisplayUnit::Word()));
    } else {
        SetStatusText(selectionPane, QStringLiteral(" "));
    }
}

void CPlaketsView::SetStatusText(int pane, const QString& text) const
{
    if (auto* bar = window()->findChild<CStatusBar*>())
        bar->SetPaneText(pane, text);
}

void CPlaketsView::SetZoom(float newZoom)
{
    zoom = std::clamp(newZoom, minimumZoom, maximumZoom);
    UpdateStatusPanes(zoom);
    viewport()->update();
    TellRulers(true, true);
    // Every zoom, not only the steps, fits the scroll range to the card, so that its far edge can
    // always be scrolled into sight.
    FitScrollSizesToZoom();
}

namespace {
// The zoom steps: from each menu zoom (in percent) to the next one up and down.
struct ZoomStep
{
    int percent;
    float up;
    float down;
};
constexpr ZoomStep zoomSteps[] = {{25, 0.5f, 0.25f}, {50, 0.75f, 0.25f}, {75, 1.0f, 0.5f}, {100, 1.5f, 0.75f},
                                  {150, 2.0f, 1.0f}, {200, 3.0f, 1.5f},  {300, 3.0f, 2.0f}};

// The next zoom up or down; a zoom between the steps stays as it is.
float NextZoom(float zoom, bool up)
{
    const int percent = Truncate(zoom * 100.0);
    for (const ZoomStep& step : zoomSteps)
        if (step.percent == percent)
            return up ? step.up : step.down;
    return zoom;
}
} // namespace

void CPlaketsView::OnZoomIn()
{
    SetZoom(std::min(NextZoom(zoom, true), maximumZoom));
    ShowBothScrollBars();
}

void CPlaketsView::OnZoomOut()
{
    SetZoom(std::max(NextZoom(zoom, false), minimumZoom));
    ShowBothScrollBars();
}

void CPlaketsView::ShowBothScrollBars()
{
    // A zoom step shows both bars even where the card fits; they stay shown from then on.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CPlaketsView::FitScrollSizesToZoom()
{
    // The scroll range leaves a margin of 130 units around the card, widened on its shorter side.
    const double width = std::max(document->cardWidth, 1);
    const double height = std::max(document->cardHeight, 1);
    const double ratio = width / height;
    if (ratio > 1)
        SetScrollSizes(Truncate(zoom * (width + 130 * ratio)), Truncate(zoom * (height + 130)));
    else
        SetScrollSizes(Truncate(zoom * (width + 130)), Truncate(zoom * (height + 130 / ratio)));
}

void CPlaketsView::SetScrollSizes(int totalWidth, int totalHeight)
{
    totalSize =
        QSize(Truncate(totalWidth * pixelsPerScrollUnit), Truncate(totalHeight * pixelsPerScrollUnit));
    UpdateScrollBars();
}

void CPlaketsView::UpdateScrollBars()
{
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, totalSize.width() - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, totalSize.height() - visible.height()));
    horizontalScrollBar()->setPageStep(std::max(Truncate(scrollPage * pixelsPerScrollUnit), 1));
    verticalScrollBar()->setPageStep(std::max(Truncate(scrollPage * pixelsPerScrollUnit), 1));
}

void CPlaketsView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CPlaketsView::scrollContentsBy(int dx, int dy)
{
    scrollOrigin = DeviceToLogicalPoint(DevicePoint(0, 0));
    TellRulers(dx != 0, dy != 0);
    viewport()->update();
}

void CPlaketsView::TellRulers(bool horizontal, bool vertical)
{
    if (horizontal && horizontalRuler)
        horizontalRuler->SetRulerZoom(IRuler::horizontal, zoom);
    if (vertical && verticalRuler)
        verticalRuler->SetRulerZoom(IRuler::vertical, zoom);
}

namespace {
DevicePoint PixelOf(const QMouseEvent& event)
{
    const QPoint pixel = event.position().toPoint();
    return {pixel.x(), pixel.y()};
}

bool CtrlHeld(const QInputEvent& event)
{
    return event.modifiers().testFlag(Qt::ControlModifier);
}
} // namespace

bool CPlaketsView::event(QEvent* event)
{
    // While a gesture runs every key is the gesture's: no shortcut may change the card under it.
    if (event->type() == QEvent::ShortcutOverride && editing->IsGestureRunning()) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void CPlaketsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        editing->OnLButtonDown(CtrlHeld(*event), PixelOf(*event));
    else if (event->button() == Qt::RightButton)
        editing->OnRButtonDown(CtrlHeld(*event), PixelOf(*event));
}

void CPlaketsView::mouseMoveEvent(QMouseEvent* event)
{
    editing->OnMouseMove(event->buttons().testFlag(Qt::LeftButton), PixelOf(*event));
}

void CPlaketsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        editing->OnLButtonUp(CtrlHeld(*event), PixelOf(*event));
}

void CPlaketsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        editing->OnLButtonDblClk(PixelOf(*event));
}

void CPlaketsView::contextMenuEvent(QContextMenuEvent* event)
{
    editing->OnContextMenu(event->globalPos());
}

void CPlaketsView::keyPressEvent(QKeyEvent* event)
{
    if (!editing->OnKeyDown(event->key(), event->modifiers()))
        QAbstractScrollArea::keyPressEvent(event);
}

void CPlaketsView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    editing->OnCaptureLost();
}

void CPlaketsView::ShowMousePosOnRulers(const DevicePoint& pixel) const
{
    if (horizontalRuler)
        horizontalRuler->ShowMousePos(pixel.x, pixel.y, IRuler::horizontal);
    if (verticalRuler)
        verticalRuler->ShowMousePos(pixel.x, pixel.y, IRuler::vertical);
}

bool CPlaketsView::IsMouseCaptured() const
{
    return mouseCaptured || QWidget::mouseGrabber() != nullptr;
}

void CPlaketsView::SetCapture()
{
    // The press that takes the capture already has Qt deliver the mouse here until its release.
    mouseCaptured = true;
}

void CPlaketsView::ReleaseCapture()
{
    mouseCaptured = false;
}

void CPlaketsView::UpdateDragRects()
{
    painting->SyncOverlay();
}

void CPlaketsView::SetTrackerCursor(Qt::CursorShape shape)
{
    viewport()->setCursor(shape);
}

void CPlaketsView::OnViewGrid()
{
    showGrid = showGrid == 1 ? 0 : 1;
    viewport()->update();
}

void CPlaketsView::SetCurrentSide(int side)
{
    if (document->sideCount != 2)
        side = 1;
    if (side == document->currentSide)
        return;
    document->ClearSelection();
    document->currentSide = side;
    viewport()->update();
    SyncActiveState();
}

void CPlaketsView::DoTaskAction(int action)
{
    // Each action is the command of the same job, so it runs wherever that command is handled
    // and stays without effect while no one handles it. Resizing the card has no command: the
    // view's card commands run it.
    switch (action) {
    case TASK_TOGGLE_BACK_SIDE:
        emit commandRequested(AddRemoveBackSide);
        break;
    case TASK_RESIZE_CARD:
        if (auto* card = FindCommandPart<CCardCommands>())
            card->ChangeCardSize();
        break;
    case TASK_ADD_PICTURE:
        emit commandRequested(InsertPicture);
        break;
    case TASK_SAVE_FOR_PRINTSHOP:
        emit commandRequested(SaveAsImage);
        break;
    case TASK_BACKGROUND_COLOR:
        emit commandRequested(ToolsOptions);
        break;
    case TASK_SET_BACKGROUND_PIC:
        emit commandRequested(SelectBackgroundImage);
        break;
    case TASK_CLEAR_BACKGROUND_PIC:
        emit commandRequested(RemoveBackground);
        break;
    case TASK_EDIT_PROFILE:
        emit commandRequested(EditMyProfile);
        break;
    default:
        break;
    }
}

namespace {
struct FixedZoom
{
    int command;
    float zoom;
};
constexpr FixedZoom fixedZooms[] = {{Zoom25, 0.25f}, {Zoom50, 0.5f},  {Zoom75, 0.75f}, {Zoom100, 1.0f},
                                    {Zoom150, 1.5f}, {Zoom200, 2.0f}, {Zoom300, 3.0f}};
} // namespace

bool CPlaketsView::OnCommand(int id)
{
    for (const FixedZoom& fixed : fixedZooms) {
        if (fixed.command == id) {
            SetZoom(fixed.zoom);
            return true;
        }
    }
    switch (id) {
    case ZoomIn:
        OnZoomIn();
        return true;
    case ZoomOut:
        OnZoomOut();
        return true;
    case ViewGrid:
        OnViewGrid();
        return true;
    default:
        return std::any_of(commandParts.begin(), commandParts.end(),
                           [id](const auto& part) { return part->OnCommand(id); });
    }
}

bool CPlaketsView::OnUpdateCommand(CCmdUI& ui)
{
    const int id = ui.Id();
    if (std::any_of(std::begin(fixedZooms), std::end(fixedZooms),
                    [id](const FixedZoom& fixed) { return fixed.command == id; }))
        return true;
    switch (id) {
    case ZoomIn:
        ui.Enable(zoom < maximumZoom);
        return true;
    case ZoomOut:
        ui.Enable(zoom > minimumZoom);
        return true;
    case ViewGrid:
        ui.SetCheck(showGrid == 1 ? 1 : 0);
        return true;
    default:
        return std::any_of(commandParts.begin(), commandParts.end(),
                           [&ui](const auto& part) { return part->OnUpdateCommand(ui); });
    }
}

void CPlaketsView::AddCommandPart(std::unique_ptr<CommandTarget> part)
{
    commandParts.push_back(std::move(part));
}

void CPlaketsView::OnUpdate(CDocumentObserver*, const CObject*)
{
    // Whatever the hint, the view finds what changed by comparing the card with what it shows.
    editing->OnElementsChanged();
    painting->Sync();
    SyncActiveState();
}

void CPlaketsView::OnEndLabelEdit(const std::string& text)
{
    editing->OnEndLabelEdit(text);
}

void CPlaketsView::ShowElementProperties(const CElement* element, bool openPane)
{
    LoadElementProperties(element, openPane);
    setFocus();
}

void CPlaketsView::SyncActiveState()
{
    if (ActiveCardView::Get() != this)
        return;
    ShowSelectionStatus();
    const CElement* element = SingleSelected();
    const PropertiesShown now = PropertiesShown::Of(element, document->currentSide);
    if (now == propertiesShown)
        return;
    // The element moved or changed its lock: its values again, on the page the user has open.
    if (element && now.SamePages(propertiesShown)) {
        propertiesShown = now;
        LoadElementValues(*element);
        return;
    }
    LoadElementProperties(element, false);
}

const CElement* CPlaketsView::SingleSelected() const
{
    return document->selection.size() == 1 ? document->selection.front() : nullptr;
}

void CPlaketsView::LoadElementProperties(const CElement* element, bool openPane)
{
    IPropertiesSheet& sheet = IPropertiesSheet::Current();
    propertiesShown = PropertiesShown::Of(element, document->currentSide);
    sheet.ShowPagesFor(element ? element->typeCode : ElementType::Base);
    if (openPane)
        sheet.ShowPane();
    if (element)
        LoadElementValues(*element);
}

void CPlaketsView::LoadElementValues(const CElement& element)
{
    IPropertiesSheet& sheet = IPropertiesSheet::Current();
    if (element.typeCode == ElementType::Text)
        sheet.LoadTextPages(element);
    else if (element.typeCode == ElementType::Line)
        sheet.LoadLinePage(element);
    else
        sheet.LoadShapePages(element);
}

void CPlaketsView::OnPropertiesApply(int refreshPictureAlpha)
{
    CElement* element = document->FirstSelected();
    if (!element)
        return;
    // A picture's pixels are about to take the new opacity: its level keeps a copy of them.
    const bool realpha = element->typeCode == ElementType::KvImage && refreshPictureAlpha == 1;
    CDocumentEdit edit(*document,
                       realpha ? CDocumentEdit::Undo::levelWithOwnPictures : CDocumentEdit::Undo::level);
    edit.Change();
    IPropertiesSheet& sheet = IPropertiesSheet::Current();
    if (element->typeCode == ElementType::Text)
        sheet.ApplyTextPages(*element);
    else if (element->typeCode == ElementType::Line)
        sheet.ApplyLinePage(*element);
    else
        sheet.ApplyShapePages(*element, element->typeCode == ElementType::KvImage ? refreshPictureAlpha : 0);
    // The pages keep what was entered until the next load, even where the element took a size of
    // its own (a picture kept in proportion).
    if (propertiesShown.element == element)
        propertiesShown = PropertiesShown::Of(element, document->currentSide);
    edit.Commit();
}

void CPlaketsView::OnImageEffect(int effectId, const ImageEffectParams* params)
{
    CElement* element = document->FirstSelected();
    if (!element || !params)
        return;
    auto* picture = element->typeCode == ElementType::KvImage ? static_cast<CKvImage*>(element) : nullptr;
    // The level before an effect keeps the pixels as they were; previews record none. Any other
    // kind of element is left as it is, but the card counts as changed.
    const bool recorded = picture && effectId >= EFFECT_BRIGHTNESS && !picture->previewRunning;
    CDocumentEdit edit(*document,
                       recorded ? CDocumentEdit::Undo::levelWithOwnPictures : CDocumentEdit::Undo::none);
    edit.Change();
    if (picture)
        picture->ApplyEffect(effectId, *params);
    edit.Commit();
}

void CPlaketsView::OnImageEditBackup(int mode)
{
    CElement* element = document->FirstSelected();
    if (!element)
        return;
    try {
        if (element->typeCode == ElementType::KvImage)
            static_cast<CKvImage&>(*element).SetPreviewMode(mode);
        document->UpdateAllViews(nullptr);
    } catch (...) {
        LogCaughtException("Backing up the picture");
    }
}

void CPlaketsView::OnShadowToAll(const ShadowParams* params)
{
    if (!document->FirstSelected() || !params)
        return;
    // A step of the change that the page applied just before, which recorded the level and marked
    // the card: this one records and marks nothing of its own.
    CDocumentEdit edit(*document, CDocumentEdit::Undo::none);
    for (const auto& element : document->elements) {
        element->shadowColor = params->shadowColor;
        element->shadowAlpha = params->shadowAlpha;
        element->shadowDx = params->shadowDx;
        element->shadowDy = params->shadowDy;
    }
    editing->SetNewElementShadow(*params);
    edit.Commit();
}

void CPlaketsView::ExportWithOptions(const QString& path, const QString& type)
{
    if (auto* exporting = FindCommandPart<CCardExport>())
        exporting->ExportWithOptions(path, type);
}
