/*
 * Builds the About dialog without showing it, then checks its texts, fonts and link, and that each
 * label's text fits inside its box.
 */
#include "app/AboutDlg.h"

#include "app/PlaketsApp.h"
#include "tests/support/QtPrinters.h"
#include "view/Label.h"

#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(AboutDlg, ShowsTheProgramAndLinksToTheMakersPage)
{
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About "));
    EXPECT_EQ(about.Title()->text(), QStringLiteral("Quillmark"));
    EXPECT_TRUE(about.Title()->font().bold());
    EXPECT_EQ(about.Title()->font().pointSize(), 11);
    EXPECT_EQ(about.Title()->palette().color(QPalette::WindowText), QColor(Qt::black));

    EXPECT_EQ(about.WebLink()->text(), CPlaketsApp::BuildHomePageUrl());
    EXPECT_EQ(about.WebLink()->LinkTarget(), QUrl(CPlaketsApp::BuildHomePageUrl()));
    EXPECT_TRUE(about.WebLink()->font().underline());
    EXPECT_EQ(about.WebLink()->font().pointSize(), 9);
    EXPECT_EQ(about.WebLink()->cursor().shape(), Qt::PointingHandCursor);
    // One line break, so the support text has exactly two lines.
    EXPECT_EQ(about.SupportText()->text().count(QLatin1Char('\n')), 1);

    QPushButton* ok = about.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutDlg, EveryTextFitsItsBox)
{
    CAboutDlg about;
    // The casts give the list one element type, as the labels are of different classes.
    for (const QLabel* label : {static_cast<QLabel*>(about.Title()), static_cast<QLabel*>(about.Notice()),
                                static_cast<QLabel*>(about.WebLink()), about.SupportText()}) {
        const QRect box = label->contentsRect();
        // Without a word-wrap flag lines break only at newlines, so a text that is too long gives
        // a rectangle wider than the box, which the check below catches.
        const QRect needed =
            QFontMetrics(label->font()).boundingRect(box, Qt::AlignLeft | Qt::AlignTop, label->text());
        EXPECT_LE(needed.width(), box.width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), box.height()) << label->text().toStdString();
    }
}
