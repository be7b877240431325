#pragma once

#include <QWidget>

// A small pane of the document window (ruler, corner, side label): a click on it hands the
// keyboard back to the card view and repaints the pane.
class CClickPane : public QWidget
{
    Q_OBJECT

public:
    explicit CClickPane(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
