#pragma once

#include <QWidget>

// The corner pane between the two rulers: four grey frames nested inside each other.
class CParentView : public QWidget
{
    Q_OBJECT

public:
    explicit CParentView(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
