/*
 * Builds a small dialog of fixed size whose parts are placed by hand, with no layout object. The
 * constructor first creates the four widgets that the accessors hand out, then sets the font,
 * gives each part its rectangle through DialogUnits and adds the parts nobody asks for later as
 * local pointers. Qt's parent links own all of them.
 */
#include "app/AboutDlg.h"

#include "app/PlaketsApp.h"
#include "view/Label.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The box is laid out in dialog units of its 8-point font: 4 units across and 8 down per
// character cell of 6 x 13 pixels.
QRect DialogUnits(int x, int y, int width, int height)
{
    // Multiplying before dividing keeps the fraction until the end, where it is cut off: 218 by
    // 218 units become 327 by 354 pixels.
    return {x * 6 / 4, y * 13 / 8, width * 6 / 4, height * 13 / 8};
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
    , title(new CLabel(QStringLiteral("Quillmark"), 1088, this))
    , webLink(new CLabel(CPlaketsApp::BuildHomePageUrl(), 1040, this))
    , notice(new CLabel(QStringLiteral("Design and print your own cards."), 1039, this))
    , support(new QLabel(SupportContact(), this))
{
    setWindowTitle(QStringLiteral("About "));
    // The font the dialog units are measured in; the labels that set a size of their own keep it.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setFixedSize(DialogUnits(0, 0, 218, 218).size());

    auto* logo = new QLabel(this);
    logo->setGeometry(DialogUnits(28, 8, 160, 42));
    // The pixmap is rendered at the label's size, so the geometry must be set first; here that is
    // 240 by 68 pixels.
    logo->setPixmap(QIcon(QStringLiteral(":/logo.svg")).pixmap(logo->size()));
    logo->setAlignment(Qt::AlignCenter);

    title->setGeometry(DialogUnits(22, 56, 174, 20));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->SetTextColor(0).SetFontBold(true).SetFontSize(11);

    auto* version = new QLabel(QStringLiteral("Version 5.4"), this);
    version->setGeometry(DialogUnits(74, 80, 68, 10));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* group = new QGroupBox(this);
    group->setGeometry(DialogUnits(29, 115, 160, 42));
    // The group box is created after the notice and the link and would lie on top of them;
    // lowered, it leaves the link open to the mouse.
    group->lower();
    notice->setGeometry(DialogUnits(36, 127, 148, 11));
    webLink->setGeometry(DialogUnits(36, 141, 144, 14));
    webLink->SetLink(true, false)
        .SetLinkUrl(CPlaketsApp::BuildHomePageUrl())
        .SetTextColor(0xFF0000)
        .SetFontUnderline(true)
        .SetFontSize(9)
        .SetLinkCursor(Qt::PointingHandCursor);

    support->setGeometry(DialogUnits(26, 164, 169, 26));
    support->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setGeometry(DialogUnits(83, 194, 50, 16));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString CAboutDlg::SupportContact()
{
    return QStringLiteral("Support: support@korvane.example\nFax: +1 555 0147");
}
