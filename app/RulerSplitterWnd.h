#pragma once

#include <QWidget>

class QGridLayout;

// The document window's fixed grid of two rows and three columns: column widths 120, 20 and the
// rest, row heights 20 and the rest, one-pixel bars between the panes that cannot be dragged.
class CRulerSplitterWnd : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rows = 2;
    static constexpr int columns = 3;

    explicit CRulerSplitterWnd(QWidget* parent = nullptr);

    // Puts the pane into its cell and gives it the cell's fixed size.
    void SetPane(int row, int column, QWidget* pane);
    QWidget* GetPane(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGridLayout* grid;
    QWidget* panes[rows][columns] = {};
};
