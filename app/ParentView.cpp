#include "app/ParentView.h"

#include <QPainter>

CParentView::CParentView(QWidget* parent)
    : CClickPane(parent)
{}

void CParentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0xC8, 0xC8, 0xC8));
    painter.setBrush(Qt::white);
    // Each frame lies inside the last: 2, 5, 7 and 8 pixels from the edge.
    QRect frame = rect();
    for (int inset : {2, 3, 2, 1}) {
        frame.adjust(inset, inset, -inset, -inset);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}
