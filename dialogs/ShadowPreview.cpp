/*
 * Paints a sample square with its shadow; Show stores the shadow and schedules the repaint that
 * draws it.
 */
#include "dialogs/ShadowPreview.h"

#include <QPainter>

namespace {
// Room for the square and the largest depths on every side.
constexpr int previewSide = CShadowPreview::squareSide + 2 * 30 + 10;
} // namespace

CShadowPreview::CShadowPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("shadowPreview"));
}

void CShadowPreview::Show(const ShadowParams& shadow)
{
    shown = shadow;
    update();
}

QSize CShadowPreview::sizeHint() const
{
    return {previewSide, previewSide};
}

void CShadowPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int centreX = width() / 2;
    const int centreY = height() / 2;
    const QRect object(centreX - squareSide / 2, centreY - squareSide / 2, squareSide, squareSide);
    QColor shadow = ColorRefToQColor(shown.shadowColor);
    // QColor takes an alpha of 0 to 255 only, so just the low byte is kept.
    shadow.setAlpha(shown.shadowAlpha & 0xFF);
    // Drawn before the square, which must cover it.
    painter.fillRect(object.translated(shown.shadowDx, shown.shadowDy), shadow);
    painter.fillRect(object, Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel outline falls a pixel beyond the rectangle's right and bottom; shrinking it
    // keeps the outline on the square.
    painter.drawRect(object.adjusted(0, 0, -1, -1));
}
