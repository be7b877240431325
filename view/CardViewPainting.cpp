#include "view/CardViewPainting.h"

#include "document/PlaketsDoc.h"
#include "elements/DrawnBounds.h"
#include "elements/ElementType.h"
#include "framework/CaughtException.h"
#include "view/CardMouseEditing.h"
#include "view/ElementFingerprint.h"
#include "view/PlaketsView.h"
#include "view/RepaintArea.h"
#include "view/ThreadPoolPainting.h"

#include <QPainter>

#include <algorithm>

namespace {

// The antialiasing of an edge reaches into the pixels beside it.
constexpr int smoothingPixels = 2;
// Drawing this many elements or fewer is left on the thread that paints.
constexpr std::size_t fewElements = 4;
// The selection border lies a pixel outside the element, the handles beyond it.
constexpr int handleBorderPixels = 2;

// The one-pixel outline of a drag rectangle, widened by a pixel on both sides.
void AddOutline(CRepaintArea& area, const DeviceRect& drag)
{
    DeviceRect shown = drag;
    shown.NormalizeRect();
    const QRect outer =
        QRect(QPoint(shown.left, shown.top), QPoint(shown.right, shown.bottom)).adjusted(-1, -1, 1, 1);
    if (outer.width() <= 6 || outer.height() <= 6) {
        area.Add(outer);
        return;
    }
    area.Add(QRect(outer.left(), outer.top(), outer.width(), 3));
    area.Add(QRect(outer.left(), outer.bottom() - 2, outer.width(), 3));
    area.Add(QRect(outer.left(), outer.top() + 3, 3, outer.height() - 6));
    area.Add(QRect(outer.right() - 2, outer.top() + 3, 3, outer.height() - 6));
}

} // namespace

CCardViewPainting::CCardViewPainting(CPlaketsView& view)
    : view(view)
{}

CCardViewPainting::Scene CCardViewPainting::CurrentScene() const
{
    const CPlaketsDoc& document = *view.GetDocument();
    return {view.viewport()->size(),
            view.CardTransform(),
            document.cardWidth,
            document.cardHeight,
            view.zoom,
            document.currentSide,
            document.currentSide == 2 ? document.backSideColor : document.frontSideColor,
            view.showGrid,
            view.gridType,
            view.gridSize,
            view.innerBorder,
            view.gridColor};
}

QRect CCardViewPainting::Clamped(const QRectF& pixels) const
{
    // Pixels off the picture need no drawing; the rest is whole pixels around the area.
    const QRectF shown(QPointF(-1, -1), QSizeF(picture.size()) + QSizeF(2, 2));
    const QRectF inside = pixels & shown;
    if (inside.isEmpty())
        return {};
    return inside.toAlignedRect().adjusted(-smoothingPixels, -smoothingPixels, smoothingPixels,
                                           smoothingPixels);
}

QRect CCardViewPainting::FramePixels() const
{
    const DeviceRect frame = view.CardFramePixels();
    return Clamped(QRectF(QPointF(frame.left, frame.top), QPointF(frame.right + 1, frame.bottom + 1)));
}

QRect CCardViewPainting::PixelsOf(const CElement& element) const
{
    QRect pixels;
    if (element.side == view.GetDocument()->currentSide) {
        const std::optional<QRectF> bounds = DrawnBounds(element);
        pixels = bounds ? Clamped(view.CardTransform().mapRect(*bounds)) : picture.rect();
    }
    if (element.typeCode == ElementType::BkgImage)
        pixels |= FramePixels();
    return pixels;
}

void CCardViewPainting::Sync()
{
    const Scene now = CurrentScene();
    if (!sceneDrawn || !(now == scene)) {
        scene = now;
        sceneDrawn = true;
        if (picture.size() != now.size)
            picture = QImage(now.size, QImage::Format_RGB32);
        shown.Reset();
        stale = QRegion(picture.rect());
        view.viewport()->update();
    }

    // What the picture shows: the side's elements, and the backgrounds of either side, after which
    // the grid and frame are drawn again.
    const CPlaketsDoc& document = *view.GetDocument();
    std::vector<const CElement*> drawn;
    std::vector<std::uint64_t> fingerprints;
    drawn.reserve(document.elements.size());
    fingerprints.reserve(document.elements.size());
    for (const auto& element : document.elements) {
        if (element->side == document.currentSide || element->typeCode == ElementType::BkgImage) {
            drawn.push_back(element.get());
            fingerprints.push_back(ElementFingerprint(*element));
        }
    }
    const QRegion changed = shown.Update(fingerprints, [&](std::size_t at) { return PixelsOf(*drawn[at]); });
    if (!changed.isEmpty()) {
        stale += changed;
        view.viewport()->update(changed);
    }
    SyncOverlay();
}

CCardViewPainting::Overlay CCardViewPainting::CurrentOverlay() const
{
    const CMultiRectTracker& tracker = view.GetDocument()->tracker;
    Overlay now;
    for (const CElement* element : tracker.selected)
        now.handles.push_back({view.LogicalToDeviceRect(element->GetRect()), element->locked != 0});
    now.handleStyle = tracker.style;
    now.handleSize = tracker.handleSize;
    if (const CElement* drawn = view.Editing().DrawnElement()) {
        now.drawnElement = ElementFingerprint(*drawn);
        const std::optional<QRectF> bounds = DrawnBounds(*drawn);
        now.drawnPixels = bounds ? Clamped(view.CardTransform().mapRect(*bounds)) : picture.rect();
    }
    if (tracker.IsTracking())
        now.dragRects = tracker.DragRects();
    return now;
}

void CCardViewPainting::AddOverlayPixels(CRepaintArea& area, const Overlay& shownOverlay) const
{
    const int reach = std::max(shownOverlay.handleSize, 0) + handleBorderPixels;
    for (const Overlay::Handles& handles : shownOverlay.handles) {
        const DeviceRect& rect = handles.rect;
        area.Add(Clamped(QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom))
                             .adjusted(-reach, -reach, reach, reach)));
    }
    area.Add(shownOverlay.drawnPixels);
    for (const DeviceRect& drag : shownOverlay.dragRects)
        AddOutline(area, drag);
}

void CCardViewPainting::SyncOverlay()
{
    Overlay now = CurrentOverlay();
    if (now == overlay)
        return;
    CRepaintArea area;
    AddOverlayPixels(area, overlay);
    AddOverlayPixels(area, now);
    view.viewport()->update(area.Region());
    overlay = std::move(now);
}

bool CCardViewPainting::RedrawStale()
{
    const QRegion area = stale & QRegion(picture.rect());
    stale = QRegion();
    if (area.isEmpty())
        return false;
    // One pass over the elements, each drawn once however many pieces the area has; the whole
    // picture needs no clip.
    const auto draw = [&] {
        QPainter painter(&picture);
        if (area != QRegion(picture.rect()))
            painter.setClipRegion(area);
        view.DrawCard(painter);
    };
    // On a thread of Qt's pool the fills stay on the thread that draws (see PaintOnPoolThread).
    // Measured, that draws a card of 200 elements in half the time, and an element with its dozen
    // neighbours too; the hand-over costs more than it saves where only a few elements are drawn.
    if (shown.CountTouching(area.boundingRect()) > fewElements)
        PaintOnPoolThread(draw);
    else
        draw();
    return true;
}

void CCardViewPainting::PaintOverlay(QPainter& painter) const
{
    const CMultiRectTracker& tracker = view.GetDocument()->tracker;
    tracker.DrawSelection(painter, view);
    if (CElement* drawn = view.Editing().DrawnElement()) {
        painter.save();
        painter.setTransform(view.CardTransform());
        drawn->Draw(painter);
        painter.restore();
    }
    if (tracker.IsTracking())
        tracker.DrawDragRects(painter);
}

void CCardViewPainting::Paint(QPainter& painter, const QRegion& area)
{
    painter.save();
    try {
        Sync();
        // Drawing may change an element (a point list fits its rectangle to its points, about
        // whose centre it turns from then on): what changed is drawn again at the next paint.
        if (RedrawStale())
            Sync();
        painter.setClipRegion(area);
        painter.drawImage(0, 0, picture);
        PaintOverlay(painter);
    } catch (...) {
        // The next paint starts afresh.
        sceneDrawn = false;
        LogCaughtException("Painting the card view");
    }
    painter.restore();
}
