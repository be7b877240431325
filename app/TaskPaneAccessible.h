#pragma once

#include <QAccessibleWidget>

#include <vector>

class CTabView;

// The task pane as assistive tools see it: its side tabs and "Common Tasks" links are painted, not
// widgets, so each becomes a child of the pane's interface with the text it shows and a press that
// does what a click on it does.
class CTaskPaneAccessible : public QAccessibleWidget
{
public:
    explicit CTaskPaneAccessible(CTabView* pane);
    ~CTaskPaneAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The accessibility factory's entry: an interface for a task pane, null for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

private:
    CTabView* Pane() const;

    // One interface per child index, made when first asked for and owned by Qt's registry.
    mutable std::vector<QAccessible::Id> children;
};
