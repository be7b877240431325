/*
 * Lays out panes in a fixed grid and paints a sunken border around them. SetPane records a pane
 * for GetPane and also hands it to the layout, which makes it a child of this widget. The narrow
 * columns and the top row get their size from fixed sizes set on the panes themselves.
 */
#include "app/RulerSplitterWnd.h"

#include <QGridLayout>
#include <QPainter>

namespace {
constexpr int firstColumnWidth = 120;
constexpr int secondColumnWidth = 20;
constexpr int firstRowHeight = 20;
} // namespace

CRulerSplitterWnd::CRulerSplitterWnd(QWidget* parent)
    : QWidget(parent)
    , grid(new QGridLayout(this))
{
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    // Only column 2 and row 1 stretch, so the pane at (1, 2) takes up what a resize adds in both
    // directions.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
}

void CRulerSplitterWnd::SetPane(int row, int column, QWidget* pane)
{
    panes[row][column] = pane;
    if (column == 0)
        pane->setFixedWidth(firstColumnWidth);
    if (column == 1)
        pane->setFixedWidth(secondColumnWidth);
    if (row == 0)
        pane->setFixedHeight(firstRowHeight);
    grid->addWidget(pane, row, column);
}

QWidget* CRulerSplitterWnd::GetPane(int row, int column) const
{
    return row >= 0 && row < rows && column >= 0 && column < columns ? panes[row][column] : nullptr;
}

void CRulerSplitterWnd::paintEvent(QPaintEvent*)
{
    // A sunken border: shadow on the top and left edges, highlight on the bottom and right.
    QPainter painter(this);
    const QRect border = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(border.topLeft(), border.topRight());
    painter.drawLine(border.topLeft(), border.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(border.bottomLeft(), border.bottomRight());
    painter.drawLine(border.topRight(), border.bottomRight());
}
