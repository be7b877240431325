/*
 * Checks the dialog that either swaps a card's width and height or takes a new size typed in
 * inches or centimetres. The old size must be set before InitOnce, which fills the fields from it;
 * OnBnClickedOk then either stores the new size in hundredths of an inch and accepts, or shows one
 * message and stays open. Controls are found by object name, so renaming them in the dialog breaks
 * these tests.
 */
#include "dialogs/PubSizeDlg.h"

#include "framework/RecordingMessageBox.h"
#include "tests/dialogs/FindControl.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {} // namespace

TEST(PubSizeDlg, OpensWithTheCardSizeInInchesAndTheFieldsDisabled)
{
    CPubSizeDlg dialog;
    // Sizes are whole hundredths of an inch, so 350 appears as 3.50.
    dialog.oldWidth = 350;
    dialog.oldHeight = 200;
    dialog.InitOnce();
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, "interchange").isChecked());
    EXPECT_EQ(FindControl<QLineEdit>(dialog, "widthField").text(), QStringLiteral("3.50"));
    EXPECT_EQ(FindControl<QLineEdit>(dialog, "heightField").text(), QStringLiteral("2.00"));
    EXPECT_EQ(FindControl<QComboBox>(dialog, "unitList").currentText(), QStringLiteral("Inch"));
    // The fields count only for a new size, so they follow the radio buttons in both directions.
    for (const char* name : {"widthField", "heightField", "unitList"})
        EXPECT_FALSE(FindControl<QWidget>(dialog, name).isEnabled()) << name;
    FindControl<QRadioButton>(dialog, "applyNewSize").click();
    for (const char* name : {"widthField", "heightField", "unitList"})
        EXPECT_TRUE(FindControl<QWidget>(dialog, name).isEnabled()) << name;
    FindControl<QRadioButton>(dialog, "interchange").click();
    EXPECT_FALSE(FindControl<QWidget>(dialog, "unitList").isEnabled());
}

TEST(PubSizeDlg, OkGivesTheNewSizeInHundredthsOrRefusesIt)
{
    struct Case
    {
        bool interchange;
        const char* width;
        const char* height;
        const char* unit;
        int newWidth; // -1: refused
        int newHeight;
    };
    // The smallest size accepted here is 5 and the largest 2500: 0.05 inch passes and 0.04 does
    // not, 25 passes and 25.01 does not. Centimetres are divided by 2.54 and rounded: 8.89 gives
    // 350, 0.13 gives 5.12 and so 5, and 63.6 gives 2503.9 and is refused.
    const Case cases[] = {
        // Swapping ignores the fields, even unreadable ones.
        {true, "junk", "0", "Inch", 200, 350},
        {false, "3.5", "2", "Inch", 350, 200},
        {false, "8.89", "5.08", "cm", 350, 200},
        {false, "25", "25", "Inch", 2500, 2500},
        {false, "25.01", "2", "Inch", -1, -1},
        {false, "0.04", "2", "Inch", -1, -1},
        {false, "0.05", "2", "Inch", 5, 200},
        {false, "0.13", "63.5", "cm", 5, 2500},
        {false, "2", "63.6", "cm", -1, -1},
        // The typed hundredth is kept, though 2.01 x 100 falls just below 201 in binary.
        {false, "2.01", "1.13", "Inch", 201, 113},
        {false, "width", "2", "Inch", -1, -1},
        {false, "", "", "cm", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height + " " + c.unit);
        RecordingMessageBox messages;
        CPubSizeDlg dialog;
        dialog.oldWidth = 350;
        dialog.oldHeight = 200;
        dialog.InitOnce();
        if (!c.interchange)
            FindControl<QRadioButton>(dialog, "applyNewSize").click();
        FindControl<QLineEdit>(dialog, "widthField").setText(QLatin1String(c.width));
        FindControl<QLineEdit>(dialog, "heightField").setText(QLatin1String(c.height));
        // Choosing the unit leaves the typed numbers alone: 8.89 stays 8.89 and is then read as
        // centimetres.
        FindControl<QComboBox>(dialog, "unitList").setCurrentText(QLatin1String(c.unit));
        dialog.OnBnClickedOk();
        // A refusal must tell the user exactly once and must not close the dialog.
        if (c.newWidth < 0) {
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            ASSERT_EQ(messages.Calls().size(), 1u);
            EXPECT_EQ(messages.Calls()[0].buttons, IMessageBox::Buttons::ok);
            // The user's values stay for another try.
            EXPECT_EQ(FindControl<QLineEdit>(dialog, "widthField").text(), QLatin1String(c.width));
            continue;
        }
        EXPECT_TRUE(messages.Calls().empty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.newWidth, c.newWidth);
        EXPECT_EQ(dialog.newHeight, c.newHeight);
        // The mode tells the caller which way the size came about: 0 for a swap, 1 for typed
        // values.
        EXPECT_EQ(dialog.changeMode, c.interchange ? 0 : 1);
    }
}
