#pragma once

#include <QWidget>

// The pane above the task pane that names the card side being edited.
class CParentView00 : public QWidget
{
    Q_OBJECT

public:
    explicit CParentView00(QWidget* parent = nullptr);

    // 1 front, 2 back; any other side shows nothing.
    void SetSide(int newSide);
    int Side() const { return side; }
    QString SideText() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int side = 1;
};
