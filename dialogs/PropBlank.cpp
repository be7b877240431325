#include "dialogs/PropBlank.h"

#include "view/Label.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

constexpr COLORREF headingColor = 0x0040FF;
constexpr COLORREF tipsColor = 0xFF8000;
constexpr COLORREF white = 0xFFFFFF;
constexpr int headingPoints = 10;
constexpr int tipsPoints = 9;

const char* const tipsText =
    "\n 1. To change a text - double click on it\n\n 2. To delete an item - click on it and hit "
    "delete key\n\n 3. To resize an item - click and drag the black dots\n\n 4. To add more "
    "text or objects - Go to Insert menu\n\n 5. For detailed help - Go to HELP menu";

} // namespace

CPropBlank::CPropBlank(CModelessPropSheet* sheet)
    : CPropertyPage(QString(), sheet)
{
    setObjectName(QStringLiteral("BlankPage"));
    auto* group = new QGroupBox(QStringLiteral("Tips"), this);
    heading = new CLabel(QStringLiteral(" What you can do: "), 1204, group);
    heading->setObjectName(QStringLiteral("heading"));
    heading->SetTextColor(headingColor).SetBkColor(white).SetFontBold(true).SetFontSize(headingPoints);
    tips = new CLabel(QString::fromLatin1(tipsText), 1203, group);
    tips->setObjectName(QStringLiteral("tips"));
    tips->SetTextColor(tipsColor).SetBkColor(white).SetFontSize(tipsPoints);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setSpacing(0);
    groupLayout->addWidget(heading);
    groupLayout->addWidget(tips);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}
