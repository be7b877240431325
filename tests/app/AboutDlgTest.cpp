#include "app/AboutDlg.h"

#include "app/PlaketsApp.h"
#include "tests/support/QtPrinters.h"
#include "view/Label.h"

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
    EXPECT_EQ(about.SupportText()->text().count(QLatin1Char('\n')), 1);

    QPushButton* ok = about.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(ok->isDefault());
}
