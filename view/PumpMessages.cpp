#include "view/PumpMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

// Swallows the close events that arrive while pending events are handled and remembers their
// windows.
class CloseHolder : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        event->ignore();
        if (!heldBack.contains(widget))
            heldBack.append(widget);
        return true;
    }

    QList<QPointer<QWidget>> heldBack;
};

} // namespace

bool PumpMessages()
{
    CloseHolder holder;
    QCoreApplication::instance()->installEventFilter(&holder);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(&holder);

    // Ask again from the event loop, after the job has finished.
    for (const QPointer<QWidget>& widget : holder.heldBack)
        if (widget)
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
    return holder.heldBack.isEmpty();
}
