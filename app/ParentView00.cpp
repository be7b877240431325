/*
 * Paints the name of the current card side at the top centre of a white pane; SetSide stores the
 * side and requests the repaint that shows it.
 */
#include "app/ParentView00.h"

#include <QPainter>

CParentView00::CParentView00(QWidget* parent)
    : CClickPane(parent)
{}

void CParentView00::SetSide(int newSide)
{
    side = newSide;
    update();
}

QString CParentView00::SideText() const
{
    switch (side) {
    case 1:
        return QStringLiteral("Front");
    case 2:
        return QStringLiteral("Back");
    default:
        return QString();
    }
}

void CParentView00::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, SideText());
}
