/*
 * Presents a CLabel to Qt's accessibility layer. Role, linked state, action list and the press
 * itself all ask IsClickable() at the moment of the call, so the answers agree with one another
 * and follow a label whose clickability changes.
 */
#include "view/LabelAccessible.h"

#include "view/Label.h"
#include "view/ModalBlock.h"

CLabelAccessible::CLabelAccessible(CLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{}

CLabel* CLabelAccessible::Label() const
{
    // The cast holds because the constructor accepts nothing but a CLabel.
    return static_cast<CLabel*>(widget());
}

QString CLabelAccessible::text(QAccessible::Text kind) const
{
    // An accessible name set on the widget wins; the label's text stands in only while that name
    // is empty.
    if (kind == QAccessible::Name && Label()->accessibleName().isEmpty())
        return Label()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::Role CLabelAccessible::role() const
{
    return Label()->IsClickable() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State CLabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = Label()->IsClickable();
    return state;
}

QStringList CLabelAccessible::actionNames() const
{
    return Label()->IsClickable() ? QStringList{pressAction()} : QStringList();
}

void CLabelAccessible::doAction(const QString& action)
{
    // After the call returns: a click may open a modal dialog, which must not hold the assistive
    // tool's request open.
    if (action == pressAction() && Label()->IsClickable() && !BlockedByModalDialog(Label()))
        QMetaObject::invokeMethod(Label(), &CLabel::Click, Qt::QueuedConnection);
}

QAccessibleInterface* CLabelAccessible::Create(const QString&, QObject* object)
{
    auto* label = qobject_cast<CLabel*>(object);
    return label ? new CLabelAccessible(label) : nullptr;
}
