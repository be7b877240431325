/*
 * Paints a ruler that follows the card view's zoom and scroll position, with the mouse marker on
 * top. SetRulerZoom and ShowMousePos only store state and schedule a repaint; paintEvent does the
 * drawing and reads the scroll origin afresh, so a scroll shows at the next repaint. Both setters
 * also store the orientation, which picks the axis in the calculations.
 */
#include "app/RulerView.h"

#include "elements/CardOrigin.h"
#include "framework/DisplayUnit.h"
#include "framework/TextHelpers.h"
#include "view/PlaketsView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The marker's pen colour, drawn exclusive-or over the ruler.
const QColor markerColor(0xFF, 0x6E, 0xFF);
constexpr int rulerDepth = 20;
constexpr int shortTickStart = 13; // two thirds of the ruler's depth
} // namespace

CRulerView::CRulerView(CPlaketsView* cardView, QWidget* parent)
    : CClickPane(parent)
    , cardView(cardView)
{
    setAutoFillBackground(false);
}

void CRulerView::SetRulerZoom(int newOrientation, float newZoom)
{
    orientation = newOrientation;
    zoom = newZoom;
    // A full repaint clears the marker.
    lastX = -1;
    lastY = -1;
    update();
}

QRect CRulerView::MarkerRect(int x, int y) const
{
    return orientation == horizontal ? QRect(x - 1, 2, 2, 16) : QRect(2, y - 1, 16, 2);
}

void CRulerView::ShowMousePos(int x, int y, int newOrientation)
{
    orientation = newOrientation;
    // The old place is repainted as well, or its marker would stay behind. A lastX of -1 means
    // that no marker is shown.
    if (lastX != -1)
        update(MarkerRect(lastX, lastY));
    lastX = x;
    lastY = y;
    update(MarkerRect(x, y));
}

int CRulerView::Length() const
{
    // With a parent, its size counts and not the ruler's own, so ticks may run past the ruler's
    // end, where painting is clipped.
    const QWidget* splitter = parentWidget();
    const QSize size = splitter ? splitter->size() : this->size();
    return orientation == horizontal ? size.width() : size.height();
}

int CRulerView::ScrollOffset() const
{
    const Point origin = cardView->scrollOrigin;
    const int scroll = orientation == horizontal ? origin.x : origin.y;
    // The scroll origin is in unzoomed units: 33 at zoom 1.5 gives 49.5, cut to 49 pixels.
    return static_cast<int>(std::trunc(scroll * static_cast<double>(zoom)));
}

std::vector<CRulerView::Label> CRulerView::Labels(int length) const
{
    // A tick step of at least one pixel, so the ticks always advance.
    const int step = std::max(static_cast<int>(std::trunc(10 * zoom)), 1);
    const int offset = ScrollOffset();
    const int cardCorner = orientation == horizontal ? CardOrigin.x : CardOrigin.y;
    std::vector<Label> labels;
    for (int k = 0;; k += 5) {
        const int sum = k * step;
        const int position = sum - offset;
        if (position >= length)
            break;
        // Worked out from the pixel position, not from k, so the label stays true although the
        // step is truncated. At zoom 0.75 the step is 7, and k = 5 lies at 35 pixels: 35 / 75 is
        // 0.47 inch from the origin, not 0.5, before the card's corner is taken off. Labels before
        // the corner are negative.
        float value = (sum - cardCorner * zoom) / (100 * zoom);
        value *= DisplayUnit::PerInch();
        labels.push_back({position, QString::fromStdString(FormatFloat(value, 1))});
    }
    return labels;
}

void CRulerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(orientation == horizontal ? 10 : 9);
    painter.setFont(font);

    const int length = Length();
    // Step and offset must match those in Labels, so that each fifth tick meets its label.
    const int step = std::max(static_cast<int>(std::trunc(10 * zoom)), 1);
    const int offset = ScrollOffset();
    for (int k = 0;; ++k) {
        const int position = k * step - offset;
        if (position >= length)
            break;
        if (position < -40)
            continue;
        const int start = k % 5 == 0 ? 0 : shortTickStart;
        if (orientation == horizontal)
            painter.drawLine(position, start, position, rulerDepth - 1);
        else
            painter.drawLine(start, position, rulerDepth - 1, position);
    }
    for (const Label& label : Labels(length)) {
        if (orientation == horizontal) {
            const QRect box(label.position + 5, 0, 25, 15);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                             painter.fontMetrics().elidedText(label.text, Qt::ElideMiddle, box.width()));
        } else {
            // Reading downwards from 5 pixels below the tick, inside the ruler's width.
            painter.save();
            // After the quarter turn x runs down the ruler and negative y points right, so the
            // 12-pixel text box covers the ruler's width from 3 to 15.
            painter.translate(3, label.position + 5);
            painter.rotate(90);
            painter.drawText(QRect(0, -12, 30, 12), Qt::AlignLeft | Qt::AlignBottom, label.text);
            painter.restore();
        }
    }

    // The marker comes last because it combines with what is already painted: FF6EFF over white
    // shows as 009100, over a black tick as itself.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (lastX != -1)
        painter.fillRect(MarkerRect(lastX, lastY), markerColor);
}
