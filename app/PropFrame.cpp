#include "app/PropFrame.h"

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
    setWidget(new QWidget(this));
}

QSize CPropFrame::sizeHint() const
{
    return {dockedWidth, dockedHeight};
}
