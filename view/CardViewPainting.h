#pragma once

#include "framework/Colors.h"
#include "framework/Rect.h"
#include "view/ShownElements.h"

#include <QImage>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <vector>

class CElement;
class CPlaketsView;
class CRepaintArea;
class QPainter;

// How the card view paints: it keeps a picture of the card (desk, card, grid, frame and the
// side's elements) between paints and draws again only the pixels where something changed, then
// puts the selection handles, the element being drawn and the drag rectangles over it.
//
// Every paint first compares the card and the view's settings with what the picture shows, so
// no change can leave a stale picture, whoever made it and whether or not the view was told. A
// change to the zoom, the scroll position, the viewport's size, the side shown, the card's size
// or colour or the grid and frame settings draws the picture afresh; a change to the elements
// draws again where the changed elements were and are; a change to the handles, the element being
// drawn or the drag rectangles repaints their places from the picture, drawing no element.
class CCardViewPainting
{
public:
    explicit CCardViewPainting(CPlaketsView& view);

    // Compares the card, the view's settings and what lies over the picture with what was last
    // painted, and asks for the repaint of what differs.
    void Sync();
    // What lies over the picture alone (handles, the element being drawn, drag rectangles).
    void SyncOverlay();
    // Paints the area of the viewport: the picture brought up to date, then what lies over it.
    void Paint(QPainter& painter, const QRegion& area);

    // The scene the picture shows: when any of it changes, the picture is drawn afresh.
    struct Scene
    {
        QSize size;
        QTransform cardToPixels;
        std::int32_t cardWidth, cardHeight;
        float zoom;
        std::int32_t side;
        ARGB sideColor;
        std::int32_t showGrid, gridType, gridSize, innerBorder;
        ARGB gridColor;
        bool operator==(const Scene&) const = default;
    };

    // What lies over the picture.
    struct Overlay
    {
        struct Handles
        {
            DeviceRect rect;
            bool locked;
            bool operator==(const Handles&) const = default;
        };
        std::vector<Handles> handles;
        int handleStyle = 0;
        int handleSize = 0;
        std::uint64_t drawnElement = 0; // fingerprint, 0 for none
        QRect drawnPixels;
        std::vector<DeviceRect> dragRects;
        bool operator==(const Overlay&) const = default;
    };

private:
    Scene CurrentScene() const;
    Overlay CurrentOverlay() const;
    void AddOverlayPixels(CRepaintArea& area, const Overlay& overlay) const;
    // The pixels the element's drawing may touch on the picture, with what a background brings
    // over it (grid and frame).
    QRect PixelsOf(const CElement& element) const;
    QRect FramePixels() const;
    QRect Clamped(const QRectF& pixels) const;
    // Draws the stale part of the picture again; false when nothing was stale.
    bool RedrawStale();
    void PaintOverlay(QPainter& painter) const;

    CPlaketsView& view;
    QImage picture;
    QRegion stale;
    Scene scene{};
    bool sceneDrawn = false;
    CShownElements shown;
    Overlay overlay;
};
