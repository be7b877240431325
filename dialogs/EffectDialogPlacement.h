#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where an effect dialog of the given size opens on a screen: 20 pixels below the mouse pointer,
// its top-left corner at least 300 pixels from the screen's right and bottom edges, and the whole
// dialog on the screen.
QPoint EffectDialogPosition(const QPoint& cursor, const QSize& size, const QRect& screen);

// Moves the dialog there, on the screen under the pointer.
void PlaceNearCursor(QWidget& dialog);
