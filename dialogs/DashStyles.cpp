#include "dialogs/DashStyles.h"

#include <QComboBox>

void DashStyles::Fill(QComboBox& combo)
{
    combo.addItems({QStringLiteral("Solid Line"), QStringLiteral("Dashed Line"),
                    QStringLiteral("Dotted Line"), QStringLiteral("Dash Dot"),
                    QStringLiteral("Dash Dot Dot")});
}

std::int32_t DashStyles::Selected(const QComboBox& combo, std::int32_t current)
{
    const int index = combo.currentIndex();
    return index >= 0 && index < count ? index : current;
}
