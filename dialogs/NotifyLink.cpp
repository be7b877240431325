/*
 * Styles a new CLabel through its chained setters and hands it back ready for use.
 */
#include "dialogs/NotifyLink.h"

#include "view/Label.h"

CLabel* CreateNotifyLink(const QString& text, const QString& accessibleName, int controlId, QWidget* parent,
                         COLORREF textColor, COLORREF background, int points)
{
    auto* label = new CLabel(text, controlId, parent);
    label->setAccessibleName(accessibleName);
    label->SetLink(true, true)
        .SetTextColor(textColor)
        .SetBkColor(background)
        .SetFontBold(false)
        .SetFontName(QStringLiteral("Arial"))
        .SetFontSize(points)
        .SetLinkCursor(Qt::PointingHandCursor);
    // Qt keeps a child added to an already visible parent hidden until it is shown, so this call
    // cannot be left out.
    label->show();
    return label;
}
