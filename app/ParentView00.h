#pragma once

#include "app/ClickPane.h"

// The pane above the task pane that names the card side being edited.
class CParentView00 : public CClickPane
{
    Q_OBJECT

public:
    explicit CParentView00(QWidget* parent = nullptr);

    // 1 front, 2 back; any other side shows nothing.
    void SetSide(int newSide);
    int Side() const { return side; }
    QString SideText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int side = 1;
};
