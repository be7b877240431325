/*
 * Tests the general options page, alone and inside its sheet. A test fills the page's
 * GeneralOptions fields, calls OnInitDialog to show them in the controls, changes controls, and
 * calls DoDataExchange(true) to read them back into the same fields. The tip option is the
 * exception: it is shown from the stored setting Options/ShowTip, not from the field.
 */
#include "dialogs/OptionsGeneral.h"

#include "dialogs/OptionsSheet.h"
#include "tests/dialogs/FindControl.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Sample options for the round trips. The background matches no named colour, and showTip is 0 so
// that the page can be seen to replace it.
GeneralOptions Filled()
{
    GeneralOptions options;
    options.gridColor = 0xFFFF7F00; // Orange
    options.backgroundColor = 0xFF123456;
    options.showGrid = 1;
    options.innerBorder = 1;
    options.gridSize = QStringLiteral("60");
    options.gridStyle = 1;
    options.unitType = 1;
    options.showTip = 0;
    return options;
}

} // namespace

// An entry matches when it begins with the text, not the other way round, so "10" finds "100" but
// "400" finds nothing, and -1 is returned. Because entry 0 comes last in the search, "1" finds
// "100" at 4 before "12" at 0.
TEST(OptionsGeneral, TheGridSizeListFindsTheFirstEntryBeginningWithTheText)
{
    struct Case
    {
        const char* text;
        int entry;
    };
    // The search starts at the second entry and comes round to the first.
    const Case cases[] = {{"40", 2},  {"10", 4}, {"12", 0},   {"1", 4},
                          {"100", 4}, {"7", -1}, {"400", -1}, {"2", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(COptionsGeneral::FindGridSize(QLatin1String(c.text)), c.entry) << c.text;
}

TEST(OptionsGeneral, ShowsTheOptionsAndHandsThemBack)
{
    COptionsGeneral page;
    // Assigns just the options part of the page; the controls show nothing of it until
    // OnInitDialog runs.
    static_cast<GeneralOptions&>(page) = Filled();
    page.OnInitDialog();
    EXPECT_EQ(FindControl<QComboBox>(page, "gridColor").currentText(), QStringLiteral("Orange"));
    EXPECT_EQ(FindControl<QComboBox>(page, "backgroundColor").currentText(), QStringLiteral("More..."));
    EXPECT_EQ(FindControl<QComboBox>(page, "gridSize").currentText(), QStringLiteral("60"));
    EXPECT_TRUE(FindControl<QRadioButton>(page, "solidGrid").isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(page, "metricUnits").isChecked());
    EXPECT_TRUE(FindControl<QCheckBox>(page, "innerBorder").isChecked());

    // Unchanged, everything comes back as it went in.
    page.DoDataExchange(true);
    GeneralOptions expected = Filled();
    expected.showTip = 1; // the stored "ShowTip", absent here
    const GeneralOptions& back = page;
    EXPECT_EQ(back.gridColor, expected.gridColor);
    EXPECT_EQ(back.backgroundColor, expected.backgroundColor);
    EXPECT_EQ(back.gridSize, expected.gridSize);
    EXPECT_EQ(back.gridStyle, 1);
    EXPECT_EQ(back.unitType, 1);
    EXPECT_EQ(back.showGrid, 1);
    EXPECT_EQ(back.innerBorder, 1);
    EXPECT_EQ(back.showTip, 1);

    FindControl<QComboBox>(page, "gridColor").setCurrentIndex(8);
    FindControl<QComboBox>(page, "gridSize").setCurrentIndex(0);
    FindControl<QRadioButton>(page, "dottedGrid").setChecked(true);
    FindControl<QRadioButton>(page, "inchUnits").setChecked(true);
    FindControl<QCheckBox>(page, "innerBorder").setChecked(false);
    // The box was ticked, since no value is stored, so one click turns it off and showTip comes
    // back as 0.
    FindControl<QCheckBox>(page, "showTip").click();
    page.DoDataExchange(true);
    EXPECT_EQ(page.gridColor, 0xFF0000FFu);
    EXPECT_EQ(page.gridSize, QStringLiteral("12"));
    EXPECT_EQ(page.gridStyle, 0);
    EXPECT_EQ(page.unitType, 0);
    EXPECT_EQ(page.innerBorder, 0);
    EXPECT_EQ(page.showTip, 0);
}

// A preset is recognised by the whole value, alpha included, so 0x80FF0000 is not taken for red. A
// colour shown as "More..." keeps its red, green and blue but is saved with alpha 0xFF.
TEST(OptionsGeneral, AColourMatchesANamedOneOnlyInAllFourBytes)
{
    struct Case
    {
        ARGB loaded;
        const char* shown;
        ARGB saved;
    };
    const Case cases[] = {
        {0xFFFF7F00, "Orange", 0xFFFF7F00},
        {0xFFFFFFFF, "White", 0xFFFFFFFF},
        {0xFF102030, "More...", 0xFF102030},
        // Half-transparent red is no preset; it comes back opaque.
        {0x80FF0000, "More...", 0xFFFF0000},
    };
    for (const Case& c : cases) {
        COptionsGeneral page;
        page.backgroundColor = c.loaded;
        page.OnInitDialog();
        EXPECT_EQ(FindControl<QComboBox>(page, "backgroundColor").currentText(), QLatin1String(c.shown));
        page.DoDataExchange(true);
        EXPECT_EQ(page.backgroundColor, c.saved) << std::hex << c.loaded;
    }
}

TEST(OptionsGeneral, AGridSizeThatNoEntryStandsForIsKept)
{
    struct Case
    {
        const char* given;
        const char* shown;
        const char* back;
    };
    // "10" finds the entry "100" and comes back as that, while "7" finds none, leaves the list
    // blank and is kept as given.
    for (const Case& c : {Case{"40", "40", "40"}, Case{"10", "100", "100"}, Case{"7", "", "7"}}) {
        COptionsGeneral page;
        page.gridSize = QLatin1String(c.given);
        page.showGrid = 1;
        page.OnInitDialog();
        EXPECT_EQ(FindControl<QComboBox>(page, "gridSize").currentText(), QLatin1String(c.shown)) << c.given;
        page.DoDataExchange(true);
        EXPECT_EQ(page.gridSize, QLatin1String(c.back)) << c.given;
    }
}

TEST(OptionsGeneral, TheGridControlsFollowDisplayGrid)
{
    COptionsGeneral page;
    page.showGrid = 0;
    page.OnInitDialog();
    auto& displayGrid = FindControl<QCheckBox>(page, "displayGrid");
    // Checks that the colour and size lists agree with each other and returns their common state,
    // so each call tests both.
    const auto gridControlsEnabled = [&] {
        const bool colour = FindControl<QComboBox>(page, "gridColor").isEnabled();
        EXPECT_EQ(FindControl<QComboBox>(page, "gridSize").isEnabled(), colour);
        return colour;
    };
    EXPECT_FALSE(gridControlsEnabled());
    displayGrid.click();
    EXPECT_TRUE(gridControlsEnabled());
    displayGrid.click();
    EXPECT_FALSE(gridControlsEnabled());
    // The background colour is always there.
    EXPECT_TRUE(FindControl<QComboBox>(page, "backgroundColor").isEnabled());
}

TEST(OptionsGeneral, TheTipBoxShowsTheStoredValue)
{
    struct Case
    {
        QVariant stored;
        bool checked;
        int showTip;
    };
    // An invalid QVariant stands for a setting that is not stored, which counts as 1.
    for (const Case& c : {Case{QVariant(), true, 1}, Case{0, false, 0}, Case{1, true, 1}}) {
        QSettings().remove(QStringLiteral("Options/ShowTip"));
        if (c.stored.isValid())
            QSettings().setValue(QStringLiteral("Options/ShowTip"), c.stored);
        COptionsGeneral page;
        // 7 is neither possible result, so a showTip of 0 or 1 after OnInitDialog must have come
        // from the setting.
        page.showTip = 7; // whatever the caller filled in
        page.OnInitDialog();
        EXPECT_EQ(FindControl<QCheckBox>(page, "showTip").isChecked(), c.checked);
        EXPECT_EQ(page.showTip, c.showTip);
    }
    // The page itself stores nothing.
    QSettings().remove(QStringLiteral("Options/ShowTip"));
    COptionsGeneral page;
    page.OnInitDialog();
    FindControl<QCheckBox>(page, "showTip").click();
    page.DoDataExchange(true);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Options/ShowTip")));
}

TEST(OptionsSheet, IsTitledOptionsHasNoApplyAndSavesThePageOnOk)
{
    COptionsSheet sheet;
    // The options go into the sheet's page before InitOnce, so that the controls start from them.
    static_cast<GeneralOptions&>(sheet.page) = Filled();
    sheet.InitOnce();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Options"));
    auto& buttons = FindControl<QDialogButtonBox>(sheet, "buttons");
    EXPECT_EQ(buttons.standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The change is made in the control alone; clicking OK has to read it into the page's field
    // before the sheet closes.
    FindControl<QComboBox>(sheet.page, "gridSize").setCurrentIndex(4);
    buttons.button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.page.gridSize, QStringLiteral("100"));
}
