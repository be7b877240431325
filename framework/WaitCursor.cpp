/*
 * Pushes an override cursor and pops it again, so instances can nest.
 */
#include "framework/WaitCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Set only after a push, so the destructor never pops a cursor that this object did not add.
    shown = true;
}

CWaitCursor::~CWaitCursor()
{
    // The application may have gone first at exit.
    if (shown && QCoreApplication::instance())
        QGuiApplication::restoreOverrideCursor();
}
