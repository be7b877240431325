/*
 * Turns sizes in dialog units into pixels from the dialog's font, and places child controls by
 * them.
 */
#include "dialogs/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

QSize DialogUnits(const QWidget& dialog, int width, int height)
{
    const QFontMetrics metrics(dialog.font());
    // The average width of the Latin letters, as dialog templates measure their base unit.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double averageWidth = metrics.horizontalAdvance(letters) / double(letters.size());
    // Adding 0.5 before the cut to int rounds to the nearest pixel: 50 units at an average width
    // of 6.5 give 81.25, so 81.
    return QSize(int(width * averageWidth / 4 + 0.5), int(height * metrics.height() / 8.0 + 0.5));
}

void PlaceControl(QWidget& control, int x, int y, int width, int height)
{
    // The control must already have its parent, whose font sets the scale.
    const QWidget& dialog = *control.parentWidget();
    const QSize origin = DialogUnits(dialog, x, y);
    QSize size = DialogUnits(dialog, width, height);
    if (height == 0)
        size.setHeight(control.sizeHint().height());
    control.setGeometry(origin.width(), origin.height(), size.width(), size.height());
}
