#include "app/PropFrame.h"

#include "dialogs/ModelessPropSheet.h"
#include "elements/ElementType.h"

namespace {
// Docked at the left or right the pane is 235 pixels wide.
constexpr int dockedWidth = 235;
constexpr int dockedHeight = 850;
} // namespace

CPropFrame::CPropFrame(QWidget* parent)
    : QDockWidget(QStringLiteral("Properties"), parent)
{
    setObjectName(QStringLiteral("PropertiesPane"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    // The blank page until an element is selected.
    sheet = new CModelessPropSheet(ElementType::Base, this);
    setWidget(sheet);
    setFocusProxy(sheet);
}

QSize CPropFrame::sizeHint() const
{
    return {dockedWidth, dockedHeight};
}
