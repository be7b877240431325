#include "dialogs/PrintLayoutDlg.h"

#include "dialogs/PrintWays.h"
#include "framework/RecordingMessageBox.h"
#include "tests/support/QtPrinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A letter sheet of ten 3.5 x 2 inch cards, as the print options dialog hands it over in inches.
PrintLayoutFields LetterTen()
{
    PrintLayoutFields fields;
    fields.name = "Letter ten";
    fields.rows = 5;
    fields.columns = 2;
    fields.columnGap = 0.25f;
    fields.rowGap = 0.125f;
    fields.topMargin = 0.5f;
    fields.leftMargin = 0.75f;
    fields.sheetWidth = 8.5f;
    fields.sheetHeight = 11.0f;
    fields.cardWidth = 3.5f;
    fields.cardHeight = 2.0f;
    return fields;
}

class LayoutDialog : public ::testing::Test
{
protected:
    void Open(const PrintLayoutFields& fields) { dialog = std::make_unique<CPrintLayoutDlg>(fields); }
    QLineEdit* Edit(int id) const { return dialog->findChild<QLineEdit*>(QString::number(id)); }
    QString Caption(int id) const { return dialog->findChild<QLabel*>(QString::number(id))->text(); }

    RecordingMessageBox messages;
    std::unique_ptr<CPrintLayoutDlg> dialog;
};

} // namespace

TEST_F(LayoutDialog, ShowsTheLayoutWithTwoDecimals)
{
    Open(LetterTen());
    const struct
    {
        int id;
        const char* text;
    } fields[] = {
        {CPrintLayoutDlg::nameEdit, "Letter ten"},   {CPrintLayoutDlg::rowsEdit, "5"},
        {CPrintLayoutDlg::columnsEdit, "2"},         {CPrintLayoutDlg::columnGapEdit, "0.25"},
        {CPrintLayoutDlg::rowGapEdit, "0.12"},       {CPrintLayoutDlg::topMarginEdit, "0.50"},
        {CPrintLayoutDlg::leftMarginEdit, "0.75"},   {CPrintLayoutDlg::sheetWidthEdit, "8.50"},
        {CPrintLayoutDlg::sheetHeightEdit, "11.00"}, {CPrintLayoutDlg::cardWidthEdit, "3.50"},
        {CPrintLayoutDlg::cardHeightEdit, "2.00"},
    };
    for (const auto& field : fields)
        EXPECT_EQ(Edit(field.id)->text(), QString::fromLatin1(field.text)) << field.id;
    EXPECT_EQ(Caption(1179), QStringLiteral("No. of Rows:"));
    EXPECT_EQ(Caption(1188), QStringLiteral("Card Height:"));
    for (int id = 1168; id <= 1175; ++id)
        EXPECT_EQ(Caption(id), QStringLiteral("inch")) << id;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Print Layout"));
}

TEST_F(LayoutDialog, NamesTheTurnedFieldsForAnUprightCard)
{
    PrintLayoutFields fields = LetterTen();
    fields.upright = 1;
    fields.unit = 1;
    Open(fields);
    const struct
    {
        int id;
        const char* caption;
    } captions[] = {
        {1179, "No. of Columns:"},
        {1180, "No. of Rows:"},
        {1181, "Gap between cols:"},
        {1182, "Gap between rows"},
        {1183, "Left Margin"},
        {1184, "Top Margin"},
        {1185, "Height"},
        {1186, "Width"},
        {1187, "Height"},
        {1188, "Width"},
    };
    for (const auto& caption : captions)
        EXPECT_EQ(Caption(caption.id), QString::fromLatin1(caption.caption)) << caption.id;
    // The values stay in the record's own order.
    EXPECT_EQ(Edit(CPrintLayoutDlg::rowsEdit)->text(), QStringLiteral("5"));
    EXPECT_EQ(Caption(1175), QStringLiteral("cm"));
}

TEST_F(LayoutDialog, OkTakesTheValuesBackInInches)
{
    PrintLayoutFields fields;
    static_cast<PaperStockLayout&>(fields) = LetterTen().Scaled(2.54f);
    fields.unit = 1;
    Open(fields);
    Edit(CPrintLayoutDlg::nameEdit)->setText(QStringLiteral("Mine"));
    Edit(CPrintLayoutDlg::rowsEdit)->setText(QStringLiteral("4"));
    Edit(CPrintLayoutDlg::topMarginEdit)->setText(QStringLiteral("2.54"));
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->name, "Mine");
    EXPECT_EQ(dialog->rows, 4);
    EXPECT_EQ(dialog->columns, 2);
    EXPECT_FLOAT_EQ(dialog->topMargin, 1.0f);
    EXPECT_NEAR(dialog->sheetWidth, 8.5f, 0.005f);
    EXPECT_NEAR(dialog->cardHeight, 2.0f, 0.005f);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(LayoutDialog, OkRefusesAnEmptyFieldAndLayoutsThatCannotPrint)
{
    const struct
    {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {CPrintLayoutDlg::nameEdit, "  ", "Please enter data in all boxes"},
        {CPrintLayoutDlg::cardHeightEdit, "", "Please enter data in all boxes"},
        {CPrintLayoutDlg::rowsEdit, "0", "The number of rows and columns must be from 1 to 20."},
        {CPrintLayoutDlg::columnsEdit, "25", "The number of rows and columns must be from 1 to 20."},
        {CPrintLayoutDlg::sheetWidthEdit, "0",
         "Sheet and card sizes must be greater than 0 and at most 5 metres."},
        {CPrintLayoutDlg::cardWidthEdit, "-3.5",
         "Sheet and card sizes must be greater than 0 and at most 5 metres."},
        {CPrintLayoutDlg::sheetHeightEdit, "0.001",
         "Sheet and card sizes must be greater than 0 and at most 5 metres."},
        {CPrintLayoutDlg::sheetHeightEdit, "1e6",
         "Sheet and card sizes must be greater than 0 and at most 5 metres."},
    };
    for (const auto& c : cases) {
        Open(LetterTen());
        Edit(c.id)->setText(QString::fromLatin1(c.typed));
        dialog->OnOK();
        EXPECT_NE(dialog->result(), QDialog::Accepted) << c.id << " " << c.typed;
        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_EQ(messages.Texts().back(), c.message) << c.id << " " << c.typed;
        // The dialog keeps what was typed and the layout it was given.
        EXPECT_EQ(Edit(c.id)->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog->name, "Letter ten");
        EXPECT_EQ(dialog->rows, 5);
    }
}

TEST(PrintWays, ChoosesToPrintHereUnlessExportIsPicked)
{
    CPrintWays ways;
    EXPECT_TRUE(ways.findChild<QRadioButton*>(QStringLiteral("1211"))->isChecked());
    ways.findChild<QPushButton*>(QStringLiteral("1"))->click();
    EXPECT_EQ(ways.result(), QDialog::Accepted);
    EXPECT_EQ(ways.choice, PrintWaysChoice::printHere);

    CPrintWays exporting;
    exporting.findChild<QRadioButton*>(QStringLiteral("1165"))->setChecked(true);
    exporting.OnOK();
    EXPECT_EQ(exporting.choice, PrintWaysChoice::exportFirst);
    EXPECT_EQ(exporting.windowTitle(), QStringLiteral("Dialog"));
}
