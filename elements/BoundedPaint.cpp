#include "elements/BoundedPaint.h"

#include "elements/DeviceWindow.h"
#include "elements/WindowClip.h"

#include <QPaintEngine>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

// How far a pen paints beyond its path, in device pixels: half its width, stretched by the longest
// corner it mitres or the corner of a square cap, and a pixel of smoothing on either side.
double Reach(const QPen& pen, double scale)
{
    const double width = pen.isCosmetic() ? std::max(pen.widthF(), 1.0) : pen.widthF() * scale;
    const bool mitred = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    const double corner =
        std::max({mitred ? pen.miterLimit() : 1.0, pen.capStyle() == Qt::SquareCap ? 1.5 : 1.0, 1.0});
    return width / 2 * corner + 2;
}

// Qt's smoothing rasterizer slows down sharply once the edges of one fill cross many pixels: it
// renders a few rows at a time and walks every edge of the path again for each. A path whose edges
// cross more pixels than the first figure (far more than a shape's outline on a screen) is halved
// (cut at a row) until each part's edges cross fewer than the second, and the parts are filled
// one by one. Every pixel lies in one part and takes its coverage there, so the picture is the
// same but for the rounding of the points where edges are cut (a shade or two along an edge).
constexpr double cellsBeforeParts = 16000;
constexpr double cellsPerPart = 2000;
constexpr int fewestRowsPerPart = 4;
// Its time also grows with the square of the edges crossing one row. Past this many on average,
// which no drawn shape comes near, the fill goes without smoothing, whose time grows with them.
constexpr double smoothCrossingsPerRow = 256;

// What a path asks of the rasterizer on the device: how many pixels its edges cross along both
// axes and how many edges cross each row of the given rows on average (curves taken along their
// control polygons).
struct Load
{
    double cells = 0;
    double crossingsPerRow = 0;
};

Load LoadOf(const QPainterPath& path, const QTransform& toDevice, int rows)
{
    Load load;
    double rise = 0;
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point = toDevice.map(QPointF(element.x, element.y));
        if (element.type != QPainterPath::MoveToElement) {
            rise += std::abs(point.y() - previous.y());
            load.cells += std::abs(point.x() - previous.x()) + std::abs(point.y() - previous.y());
        }
        previous = point;
    }
    load.crossingsPerRow = rows > 0 ? rise / rows : 0;
    return load;
}

// The rows of the device the path covers, from top to bottom (exclusive).
std::pair<int, int> CoveredRows(const QPainterPath& path, const QPainter& painter, const QTransform& toDevice)
{
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    const QRectF covered = toDevice.mapRect(path.controlPointRect()).intersected(device);
    const int top = int(std::floor(covered.top()));
    return {top, std::max(int(std::ceil(covered.bottom())), top)};
}

// Parts filled one by one would show hairline seams where a printer or a PDF viewer smooths each
// of them on its own; only the raster engine, which composes every pixel once, gets them.
bool FillsInParts(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.testRenderHint(QPainter::Antialiasing);
}

// Paints with smoothing switched off while the path is too dense for it.
template <typename Paint>
void PaintAtDensity(QPainter& painter, double crossingsPerRow, Paint paint)
{
    if (crossingsPerRow <= smoothCrossingsPerRow || !painter.testRenderHint(QPainter::Antialiasing)) {
        paint();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    paint();
    painter.setRenderHint(QPainter::Antialiasing, true);
}

// Fills the path, which lies in rows top to bottom of the device, in parts as above.
void FillInParts(QPainter& painter, const DeviceWindow& window, const QPainterPath& path, const QBrush& brush,
                 int top, int bottom)
{
    const Load load = LoadOf(path, window.ToDevice(), bottom - top);
    if (!FillsInParts(painter) || load.cells <= cellsPerPart || bottom - top < 2 * fewestRowsPerPart ||
        !window.IsBounded() || load.crossingsPerRow > smoothCrossingsPerRow) {
        PaintAtDensity(painter, load.crossingsPerRow, [&] { painter.fillPath(path, brush); });
        return;
    }
    const int middle = top + (bottom - top) / 2;
    const QRectF& area = window.Rect();
    FillInParts(painter, window,
                WindowClip(window, QRectF(area.left(), top, area.width(), middle - top)).CutForFill(path),
                brush, top, middle);
    FillInParts(
        painter, window,
        WindowClip(window, QRectF(area.left(), middle, area.width(), bottom - middle)).CutForFill(path),
        brush, middle, bottom);
}

} // namespace

namespace BoundedPaint {

void FillPath(QPainter& painter, const QPainterPath& path, const QBrush& brush)
{
    const DeviceWindow window(painter);
    const QPainterPath cut = WindowClip(window).ForFill(path);
    const auto [top, bottom] = CoveredRows(cut, painter, window.ToDevice());
    const Load load = LoadOf(cut, window.ToDevice(), bottom - top);
    if (load.cells <= cellsBeforeParts)
        PaintAtDensity(painter, load.crossingsPerRow, [&] { painter.fillPath(cut, brush); });
    else
        FillInParts(painter, window, cut, brush, top, bottom);
}

void StrokePath(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    const DeviceWindow window(painter);
    const WindowClip clip(window);
    const double scale = window.Scale();
    const double reach = Reach(pen, scale);
    const bool thin = pen.isCosmetic() || pen.widthF() * scale <= 1;
    const bool inParts = FillsInParts(painter);
    // The common case, a path well inside the device and light to stroke, goes straight through.
    if (clip.Holds(path, reach)) {
        const auto [top, bottom] = CoveredRows(path, painter, window.ToDevice());
        const Load load = LoadOf(path, window.ToDevice(), bottom - top);
        if (thin || !inParts || 2 * load.cells <= cellsBeforeParts) {
            PaintAtDensity(painter, load.crossingsPerRow, [&] { painter.strokePath(path, pen); });
            return;
        }
    }

    const bool solid = pen.style() == Qt::SolidLine;
    std::vector<WindowClip::Stretch> stretches = clip.ForStroke(path, reach, solid);
    if (solid && stretches.size() > 1) {
        QPainterPath all;
        for (const WindowClip::Stretch& stretch : stretches)
            all.addPath(stretch.path);
        stretches = {{all, 0}};
    }

    // A pen more than a pixel wide strokes by filling the outline of its path, which Qt builds with
    // the same stroker. Built here, the outline can be cut to the device and filled in bands: for a
    // pen so wide that its outline reaches far beyond the device, and for a path with so many
    // edges that filling its outline in one go would be slow.
    std::vector<Load> loads;
    double cells = 0;
    for (const WindowClip::Stretch& stretch : stretches) {
        const auto [top, bottom] = CoveredRows(stretch.path, painter, window.ToDevice());
        loads.push_back(LoadOf(stretch.path, window.ToDevice(), bottom - top));
        cells += loads.back().cells;
    }
    const bool wide = !thin && reach > window.Margin();
    const bool byOutline = wide || (inParts && !thin && 2 * cells > cellsBeforeParts);

    // Dash offsets count pen widths; a cosmetic pen's are device pixels.
    const double unitsPerDashUnit = pen.isCosmetic() ? std::max(pen.widthF(), 1.0) / scale : pen.widthF();
    QPainterPathStroker stroker(pen);
    stroker.setCurveThreshold(0.25 / std::max(scale, 1e-9));
    QPen stretchPen = pen;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const WindowClip::Stretch& stretch = stretches[i];
        // Setting an offset would turn a solid pen into one of an empty dash pattern.
        const double offset = solid ? 0.0 : pen.dashOffset() + stretch.start / unitsPerDashUnit;
        if (byOutline) {
            if (!solid)
                stroker.setDashOffset(offset);
            FillPath(painter, stroker.createStroke(stretch.path), pen.brush());
        } else {
            if (!solid)
                stretchPen.setDashOffset(offset);
            PaintAtDensity(painter, loads[i].crossingsPerRow,
                           [&] { painter.strokePath(stretch.path, stretchPen); });
        }
    }
}

void ClipToPath(QPainter& painter, const QPainterPath& path)
{
    painter.setClipPath(WindowClip(DeviceWindow(painter)).ForFill(path), Qt::IntersectClip);
}

} // namespace BoundedPaint
