/*
 * Computes where an effect dialog opens from plain geometry, then moves the widget there.
 */
#include "dialogs/EffectDialogPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
constexpr int belowPointer = 20;
constexpr int edgeMargin = 300;
} // namespace

QPoint EffectDialogPosition(const QPoint& cursor, const QSize& size, const QRect& screen)
{
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    // A 400 x 350 dialog with the pointer at 1800, 900 on a 1920 x 1080 screen at 0, 0 opens at
    // 1520, 730.
    int x = std::min({cursor.x(), screenRight - edgeMargin, screenRight - size.width()});
    int y = std::min({cursor.y() + belowPointer, screenBottom - edgeMargin, screenBottom - size.height()});
    // Applied last, so a dialog larger than the screen keeps its top-left corner visible.
    x = std::max(x, screen.x());
    y = std::max(y, screen.y());
    return {x, y};
}

void PlaceNearCursor(QWidget& dialog)
{
    const QPoint cursor = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The size must be final before it is measured below.
    dialog.adjustSize();
    // With its native window the dialog knows the frame the platform puts around it.
    dialog.winId();
    dialog.move(EffectDialogPosition(cursor, dialog.frameGeometry().size(), screen->availableGeometry()));
}
