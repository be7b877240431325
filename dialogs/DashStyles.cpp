/*
 * Fills a combo with the dash styles and maps its selection to and from the stored number.
 */
#include "dialogs/DashStyles.h"

#include <QComboBox>

QComboBox* DashStyles::MakeCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("dashStyle"));
    // Reordering these items would change what stored values mean.
    combo->addItems({QStringLiteral("Solid Line"), QStringLiteral("Dashed Line"),
                     QStringLiteral("Dotted Line"), QStringLiteral("Dash Dot"),
                     QStringLiteral("Dash Dot Dot")});
    return combo;
}

void DashStyles::Show(QComboBox& combo, std::int32_t dashStyle)
{
    combo.setCurrentIndex(dashStyle >= 0 && dashStyle < count ? int(dashStyle) : -1);
}

std::int32_t DashStyles::Selected(const QComboBox& combo, std::int32_t current)
{
    const int index = combo.currentIndex();
    // With nothing selected, current comes back unchanged, so a stored 7, which Show displays as
    // no item, survives.
    return index >= 0 && index < count ? index : current;
}
