/*
 * Decides whether the active modal widget shuts out a widget that lies outside it.
 */
#include "view/ModalBlock.h"

#include <QApplication>
#include <QWidget>

bool BlockedByModalDialog(const QWidget* widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    return !widget || !(modal == widget->window() || modal->isAncestorOf(widget));
}
