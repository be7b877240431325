#pragma once

#include <QAccessibleWidget>

class CLabel;

// A label as assistive tools see it: its text as its name and, while a click does something (a
// link, or a label that tells its parent), the role of a link with a press that clicks it.
class CLabelAccessible : public QAccessibleWidget
{
public:
    explicit CLabelAccessible(CLabel* label);

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // The accessibility factory's entry: an interface for a CLabel, null for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

private:
    CLabel* Label() const;
};
