/*
 * Emits clicked on a press of whichever mouse button, then queues a repaint.
 */
#include "app/ClickPane.h"

CClickPane::CClickPane(QWidget* parent)
    : QWidget(parent)
{}

void CClickPane::mousePressEvent(QMouseEvent*)
{
    emit clicked();
    update();
}
