/*
 * Presents the painted items of a task pane to assistive tools. Create answers Qt's request with
 * an interface for the pane, whose child() makes item interfaces on demand, registers them with Qt
 * and keeps just their ids. An item holds no copy of its text, place or kind: it stores the pane
 * and an index and reads the pane's Items() afresh, so its answers follow the pane as it changes.
 * A press goes the other way, as a click position queued to the pane.
 */
#include "app/TaskPaneAccessible.h"

#include "app/TabView.h"
#include "view/ModalBlock.h"

#include <QPointer>
#include <QWindow>

namespace {

// One tab or link of the pane, by its index among the pane's items as they are now.
class TaskItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TaskItemAccessible(CTabView* pane, int index)
        : pane(pane)
        , index(index)
    {}

    // Guards Item(), which indexes without a check of its own. If the pane shrinks from five items
    // to three, interfaces 3 and 4 stay registered but turn invalid; once the pane is destroyed,
    // the QPointer is null and every item is invalid.
    bool isValid() const override { return pane && index < static_cast<int>(pane->Items().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pane ? pane->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(pane.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? Item().text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The place is in the pane's own coordinates, while accessibility rectangles are in screen
        // coordinates.
        const QRect place = Item().place;
        return QRect(pane->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override
    {
        return isValid() && Item().tab ? QAccessible::PageTab : QAccessible::Link;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isValid() || !pane->isVisible();
        state.linked = isValid() && !Item().tab;
        state.selectable = isValid() && Item().tab;
        state.selected = isValid() && Item().tab && Item().current;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes, the cast has to move the address to the action base before it
        // becomes a void pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // The centre is worked out now and captured by value, so the press lands there even if the
    // items change meanwhile. With the pane as context, Qt drops the queued call if the pane is
    // destroyed first.
    void doAction(const QString& name) override
    {
        // After the call returns: a task may open a modal dialog, which must not hold the
        // assistive tool's request open.
        if (name == pressAction() && isValid() && !BlockedByModalDialog(pane))
            QMetaObject::invokeMethod(
                pane, [pane = pane, point = Item().place.center()] { pane->PressAt(point); },
                Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    CTabView::Item Item() const { return pane->Items()[static_cast<std::size_t>(index)]; }

    QPointer<CTabView> pane;
    int index;
};

} // namespace

CTaskPaneAccessible::CTaskPaneAccessible(CTabView* pane)
    : QAccessibleWidget(pane, QAccessible::Pane, QStringLiteral("Common Tasks"))
{}

CTaskPaneAccessible::~CTaskPaneAccessible()
{
    // Qt's registry would keep the items after the pane's interface has gone; deleting by id
    // unregisters and frees them.
    for (const QAccessible::Id id : children)
        QAccessible::deleteAccessibleInterface(id);
}

CTabView* CTaskPaneAccessible::Pane() const
{
    return static_cast<CTabView*>(widget());
}

int CTaskPaneAccessible::childCount() const
{
    return static_cast<int>(Pane()->Items().size());
}

QAccessibleInterface* CTaskPaneAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Fills every gap up to the index so that position and id stay matched: with none made yet,
    // child(2) makes 0, 1 and 2.
    while (static_cast<int>(children.size()) <= index) {
        auto* item = new TaskItemAccessible(Pane(), static_cast<int>(children.size()));
        children.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(children[static_cast<std::size_t>(index)]);
}

int CTaskPaneAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Searches only the interfaces already made and creates none.
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (QAccessible::accessibleInterface(children[index]) == child)
            return static_cast<int>(index);
    }
    return -1;
}

QAccessibleInterface* CTaskPaneAccessible::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        if (QAccessibleInterface* item = child(index); item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface* CTaskPaneAccessible::Create(const QString&, QObject* object)
{
    auto* pane = qobject_cast<CTabView*>(object);
    return pane ? new CTaskPaneAccessible(pane) : nullptr;
}
