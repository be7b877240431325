/*
 * Tests the print dialog against a real paper stock file in a temporary place: reading and
 * applying layouts, adding, editing and deleting them, correcting typed fields, and handing the
 * choices back on OK. A test writes the file first, then opens the dialog, which reads it and
 * reports problems while being constructed. Actions go through the widgets or the dialog's
 * handlers, and results are read from its fields, its public members, the recorded messages and
 * the file's bytes. Layouts and members are in inches or hundredths of an inch, while the fields
 * follow the display unit.
 */
#include "dialogs/PrintDlg.h"

#include "framework/RecordingMessageBox.h"
#include "output/PrintLayoutFields.h"
#include "tests/output/LayoutFileFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"
#include "tests/view/ScopedModalDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Fields in order: name, rows, columns, column gap, row gap, top margin, left margin, sheet width
// and height, card width and height, all lengths in inches. The column gap comes before the row
// gap.
const char* const sample = "Sample|5|2|0|0|0.5|0.75|8.5|11|3.5|2";

// These texts are matched in full, including the spaces before line breaks, so a change of wording
// in the dialog has to be repeated here.
const std::string cannotOpen =
    "The file paperstock.lay containg the layouts could not be opened. \nYou may need "
    "to reinstall the application to correct this problem.\nYou can look at our "
    "support web site for other solutions.";
const std::string corrupted =
    "The file paperstock.lay containg the layouts is corrupted. \nYou may need to "
    "reinstall the application to correct this problem.\nYou can look at our support "
    "web site for other solutions.";
const std::string cannotWrite =
    "File paperstock.lay could not be opened. \nIf it is opened by another application, please close it.";

// What the card view gives the dialog for a 3.5 x 2 inch card on a letter sheet.
PrintOptions CardOptions(std::int32_t cardWidth = 350, std::int32_t cardHeight = 200, int unit = 0)
{
    // The grid, gaps and margins differ from those in the sample record on purpose. A test can
    // then tell whether a field shows the caller's value or one from an applied layout.
    PrintOptions options;
    options.unit = unit;
    options.sheetLayout.rows = 3;
    options.sheetLayout.columns = 3;
    options.sheetLayout.rowGap = 0.1f;
    options.sheetLayout.columnGap = 0.2f;
    options.sheetLayout.topMargin = 0.3f;
    options.sheetLayout.leftMargin = 0.4f;
    options.sheetLayout.cardWidth = cardWidth;
    options.sheetLayout.cardHeight = cardHeight;
    options.sheetLayout.sheetWidth = 850;
    options.sheetLayout.sheetHeight = 1100;
    return options;
}

// Keeps one dialog, its layout file and a message recorder per test. Tests may open the dialog
// again to read a file they have rewritten.
class PrintDialog : public ::testing::Test
{
protected:
    // Reads the layout file at once, so the file has to be written before this call. A test that
    // writes none gets the dialog as it looks with the file absent.
    void Open(const PrintOptions& options = CardOptions())
    {
        dialog = std::make_unique<CPrintDlg>(options, nullptr, layouts.Path());
    }

    QLineEdit* Edit(int id) const { return FindChild<QLineEdit>(id); }
    QComboBox* Combo(int id) const { return FindChild<QComboBox>(id); }
    QString Text(int id) const { return FindChild<QLabel>(id)->text(); }
    QListWidget* List() const { return FindChild<QListWidget>(CPrintDlg::layoutList); }

    // Controls are named by their decimal id. A miss is recorded as a failure but null is still
    // returned, and the helpers built on this use the result directly, so an id has to match its
    // widget type.
    template <class Widget>
    Widget* FindChild(int id) const
    {
        auto* widget = dialog->findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << "control " << id;
        return widget;
    }

    // The layout names in the order shown, which is also the order of the records in the file.
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < List()->count(); ++row)
            names.append(List()->item(row)->text());
        return names;
    }

    // The user picks a layout in the list.
    void Pick(int row) { List()->setCurrentRow(row); }

    // The user clicks a layout in the list, or a button, on the dialog shown.
    void ClickLayout(int row)
    {
        dialog->show();
        // Item views take mouse events on their viewport, and the item rectangle is given in the
        // viewport's coordinates.
        QWidget* items = List()->viewport();
        QTest::mouseClick(items, Qt::LeftButton, {}, List()->visualItemRect(List()->item(row)).center());
    }
    void ClickButton(int id)
    {
        dialog->show();
        QTest::mouseClick(FindChild<QPushButton>(id), Qt::LeftButton);
    }

    // The user types into a field and leaves it.
    void Type(int id, const QString& text)
    {
        // setText does not emit editingFinished, so the signal is sent by hand. Tests that want a
        // field typed but not yet left call setText alone.
        Edit(id)->setText(text);
        emit Edit(id)->editingFinished();
    }

    // The dialog is declared last and therefore destroyed first, while the file and the recorder
    // still exist.
    LayoutFileFixture layouts;
    RecordingMessageBox messages;
    std::unique_ptr<CPrintDlg> dialog;
};

} // namespace

TEST_F(PrintDialog, AppliesTheFirstLayoutTurnedForAnUprightCard)
{
    // Combo indexes are one below the counts, so 5 rows is index 4. An upright card turns the
    // layout: rows and columns, the two margins and the sides of the sheet and the card change
    // places. Centimetres alter only the texts; the sizes applied stay in hundredths of an inch.
    const struct
    {
        const char* what;
        std::int32_t cardWidth, cardHeight;
        int unit;
        int rowsIndex, columnsIndex;
        const char *topMargin, *leftMargin, *sheetText, *cardText;
        std::int32_t sheetWidth, sheetHeight, appliedCardWidth, appliedCardHeight;
    } cases[] = {
        {"landscape card", 350, 200, 0, 4, 1, "0.50", "0.75", "Sheet Size: 8.50 x 11.00 inch",
         "Card Size: 3.50 x 2.00 inch", 850, 1100, 350, 200},
        {"upright card", 200, 350, 0, 1, 4, "0.75", "0.50", "Sheet Size: 11.00 x 8.50 inch",
         "Card Size: 2.00 x 3.50 inch", 1100, 850, 200, 350},
        {"centimetres", 350, 200, 1, 4, 1, "1.27", "1.90", "Sheet Size: 21.59 x 27.94 cm",
         "Card Size: 8.89 x 5.08 cm", 850, 1100, 350, 200},
    };
    layouts.Write(sample);
    for (const auto& c : cases) {
        Open(CardOptions(c.cardWidth, c.cardHeight, c.unit));
        EXPECT_EQ(List()->currentRow(), 0) << c.what;
        EXPECT_EQ(Combo(CPrintDlg::rowsCombo)->currentIndex(), c.rowsIndex) << c.what;
        EXPECT_EQ(Combo(CPrintDlg::columnsCombo)->currentIndex(), c.columnsIndex) << c.what;
        EXPECT_EQ(Edit(CPrintDlg::rowGapEdit)->text(), QStringLiteral("0.00")) << c.what;
        EXPECT_EQ(Edit(CPrintDlg::columnGapEdit)->text(), QStringLiteral("0.00")) << c.what;
        EXPECT_EQ(Edit(CPrintDlg::topMarginEdit)->text(), QString::fromLatin1(c.topMargin)) << c.what;
        EXPECT_EQ(Edit(CPrintDlg::leftMarginEdit)->text(), QString::fromLatin1(c.leftMargin)) << c.what;
        EXPECT_EQ(Text(CPrintDlg::sheetSizeText), QString::fromLatin1(c.sheetText)) << c.what;
        EXPECT_EQ(Text(CPrintDlg::cardSizeText), QString::fromLatin1(c.cardText)) << c.what;
        EXPECT_EQ(dialog->sheetLayout.sheetWidth, c.sheetWidth) << c.what;
        EXPECT_EQ(dialog->sheetLayout.sheetHeight, c.sheetHeight) << c.what;
        EXPECT_EQ(dialog->sheetLayout.cardWidth, c.appliedCardWidth) << c.what;
        EXPECT_EQ(dialog->sheetLayout.cardHeight, c.appliedCardHeight) << c.what;
    }
    // Reading a good file and applying its layouts, whatever the unit or orientation, raises no
    // message.
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(PrintDialog, TakesTheSheetFromItsShownSizeWhenALayoutIsPicked)
{
    layouts.Write(LayoutFileFixture::threeLayouts);
    Open();
    // The A4 record is the one whose sizes do not come out even in hundredths of an inch, which
    // makes the two ways of converting visible.
    Pick(2);
    EXPECT_EQ(Edit(CPrintDlg::sheetWidthEdit)->text(), QStringLiteral("8.27"));
    EXPECT_EQ(Edit(CPrintDlg::sheetHeightEdit)->text(), QStringLiteral("11.69"));
    // 8.268 inches shows as 8.27, and the sheet is taken back from that text, rounded.
    EXPECT_EQ(dialog->sheetLayout.sheetWidth, 827);
    EXPECT_EQ(dialog->sheetLayout.sheetHeight, 1169);
    // The card size is not taken back from shown text: 3.346 x 2.165 inches becomes 334 x 216, cut
    // off, where rounding the width would give 335.
    EXPECT_EQ(dialog->sheetLayout.cardWidth, 334);
    EXPECT_EQ(dialog->sheetLayout.cardHeight, 216);
    EXPECT_EQ(Edit(CPrintDlg::leftMarginEdit)->text(), QStringLiteral("0.79"));
}

TEST_F(PrintDialog, ALayoutWithFewerFieldsFillsWhatItHas)
{
    // The first record ends after the column gap, and the second has 25 rows, more than the 20 the
    // list offers.
    layouts.Write("Short|3|4|0.1\r\nHuge|25|2|0|0|0.5|0.75|8.5|11|3.5|2");
    Open();
    EXPECT_EQ(Combo(CPrintDlg::rowsCombo)->currentIndex(), 2);
    EXPECT_EQ(Combo(CPrintDlg::columnsCombo)->currentIndex(), 3);
    // An applied value is written with two decimals, which sets it apart from the caller's row gap
    // below, shown simply as 0.1.
    EXPECT_EQ(Edit(CPrintDlg::columnGapEdit)->text(), QStringLiteral("0.10"));
    // What the record lacks keeps the caller's value.
    EXPECT_EQ(Edit(CPrintDlg::rowGapEdit)->text(), QStringLiteral("0.1"));
    EXPECT_EQ(Text(CPrintDlg::sheetSizeText), QStringLiteral("Sheet Size:"));
    EXPECT_EQ(dialog->sheetLayout.sheetWidth, 850);
    EXPECT_EQ(dialog->sheetLayout.cardWidth, 350);

    // Counts outside the lists leave them without a choice.
    Pick(1);
    EXPECT_EQ(Combo(CPrintDlg::rowsCombo)->currentIndex(), -1);
    EXPECT_EQ(Combo(CPrintDlg::columnsCombo)->currentIndex(), 1);
    // No choice is index -1, which the preview reports as 0 rows.
    EXPECT_EQ(dialog->Preview().sheetLayout.rows, 0);
}

TEST_F(PrintDialog, ReportsAMissingOrDamagedLayoutFile)
{
    // An absent contents value means no file at all, as opposed to an empty one, and the two give
    // different messages.
    const struct
    {
        const char* what;
        std::optional<QByteArray> contents;
        QStringList names;
        std::vector<std::string> messages;
    } cases[] = {
        {"missing", std::nullopt, {}, {cannotOpen}},
        {"trailing separator",
         QByteArray(LayoutFileFixture::threeLayouts) + "\r\n",
         {"Letter ten", "Spaced eight", "A4 ten"},
         {corrupted}},
        {"damaged record",
         "First|5|2|0|0|0.5|0.75|8.5|11|3.5|2\r\nno fields\r\nLater|1|1",
         {"First"},
         {corrupted}},
        {"empty", QByteArray(""), {}, {corrupted}},
        {"line feeds",
         "First|5|2|0|0|0.5|0.75|8.5|11|3.5|2\nSecond|1|1|0|0|0|0|8.5|11|3.5|2",
         {"First", "Second"},
         {}},
    };
    // Names read before the fault stay in the list. Reading stops at a damaged record, so the good
    // one after it is not shown, while an empty record after a final separator costs no layout but
    // is still reported. Plain line feeds separate records as well as the usual pair does.
    for (const auto& c : cases) {
        // Removes what the previous case wrote, or the case of the missing file would find it.
        QFile::remove(layouts.Path());
        if (c.contents)
            layouts.Write(*c.contents);
        // Has to exist before Open, since the report comes during construction.
        RecordingMessageBox shown;
        Open();
        EXPECT_EQ(Names(), c.names) << c.what;
        EXPECT_EQ(shown.Texts(), c.messages) << c.what;
    }
}

// No file is written, so the dialog has nothing to apply and reports that on opening; the check
// here is on the values only.
TEST_F(PrintDialog, WithoutALayoutKeepsTheCallersValues)
{
    Open(CardOptions(350, 200, 1));
    EXPECT_EQ(Combo(CPrintDlg::rowsCombo)->currentIndex(), 2);
    // 0.3 inch, in centimetres.
    EXPECT_EQ(Edit(CPrintDlg::topMarginEdit)->text(), QStringLiteral("0.762"));
    // Nothing was applied, so the sheet is the caller's even in centimetres.
    EXPECT_EQ(dialog->sheetLayout.sheetWidth, 850);
    EXPECT_EQ(dialog->sheetLayout.sheetHeight, 1100);
}

TEST_F(PrintDialog, AddsEditsAndDeletesLayoutsRewritingTheFile)
{
    // The two records differ in their number of decimals. Later checks compare the file byte by
    // byte, so rewriting must carry untouched records over as they were and not format them anew.
    const QByteArray first = "Letter ten|5|2|0.000|0.000|0.500|0.750|8.500|11.000|3.500|2.000";
    const QByteArray second = "Spaced eight|4|2|0.2500|0.1000|0.7500|0.5000|8.5000|11.0000|3.5000|2.0000";
    layouts.Write(first + "\r\n" + second);
    Open(CardOptions(350, 200, 1));

    // Every opening of the edit dialog is recorded here, and answer decides its outcome: a value
    // is written back and counts as OK, an empty one counts as Cancel.
    std::vector<PrintLayoutFields> offered;
    std::optional<PrintLayoutFields> answer;
    ScopedModalDialog<PrintLayoutFields> editor([&](PrintLayoutFields& fields) {
        offered.push_back(fields);
        if (answer)
            fields = *answer;
        return answer.has_value();
    });

    // Add starts from the selected layout in file order, in the display unit, under a new name.
    Pick(1);
    // The row gap and left margin are left at their defaults and come out as 0.000 in the file.
    // The separator within the name has to be replaced on saving, because it would otherwise split
    // the record.
    PrintLayoutFields added;
    added.name = "Mine|ours";
    added.rows = 3;
    added.columns = 1;
    added.columnGap = 0.125f;
    added.topMargin = 1.0f;
    added.sheetWidth = 8.5f;
    added.sheetHeight = 11.0f;
    added.cardWidth = 3.5f;
    added.cardHeight = 2.0f;
    answer = added;
    dialog->OnAddLayout();
    ASSERT_EQ(offered.size(), 1u);
    // The values come from the second record, 0.25 inch being offered as 0.635 cm, but the name
    // does not, so that a copy is not mistaken for its source.
    EXPECT_EQ(offered[0].name, "My Print Layout");
    EXPECT_EQ(offered[0].rows, 4);
    EXPECT_FLOAT_EQ(offered[0].columnGap, 0.25f * 2.54f);
    EXPECT_FLOAT_EQ(offered[0].rowGap, 0.1f * 2.54f);
    EXPECT_FLOAT_EQ(offered[0].sheetWidth, 8.5f * 2.54f);
    EXPECT_EQ(offered[0].unit, 1);
    EXPECT_EQ(offered[0].upright, 0);
    // A new record gets three decimals. The answer's numbers are stored unconverted, 8.5 as 8.500,
    // even though this dialog shows centimetres.
    const QByteArray third = "Mine/ours|3|1|0.125|0.000|1.000|0.000|8.500|11.000|3.500|2.000";
    EXPECT_EQ(layouts.Read(), first + "\r\n" + second + "\r\n" + third);
    EXPECT_EQ(Names(), (QStringList{"Letter ten", "Spaced eight", "Mine/ours"}));
    // The new layout is appended, selected and applied at once: index 2 in the rows list is its 3
    // rows.
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_EQ(Combo(CPrintDlg::rowsCombo)->currentIndex(), 2);

    // Edit starts from the layout's own name and stores four decimals.
    added.name = "Renamed";
    // 0.0625 needs the fourth decimal; with three it would not survive the file.
    added.rowGap = 0.0625f;
    answer = added;
    dialog->OnEditLayout();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].name, "Mine/ours");
    const QByteArray edited = "Renamed|3|1|0.1250|0.0625|1.0000|0.0000|8.5000|11.0000|3.5000|2.0000";
    EXPECT_EQ(layouts.Read(), first + "\r\n" + second + "\r\n" + edited);
    EXPECT_EQ(List()->currentRow(), 2);

    // Cancel in the edit dialog changes nothing.
    answer.reset();
    dialog->OnEditLayout();
    dialog->OnAddLayout();
    // Both cancelled dialogs leave the file as it was, with no half-made record from the add.
    EXPECT_EQ(layouts.Read(), first + "\r\n" + second + "\r\n" + edited);

    // Deleting the first keeps the others in order and selects the first left.
    Pick(0);
    // Queued ahead, because the question is asked and answered within the call below.
    messages.QueueAnswer(IMessageBox::Answer::yes);
    dialog->OnDeleteLayout();
    EXPECT_EQ(messages.Texts().back(),
              "Are you sure you want to delete this print sheet layout?\n\nLetter ten");
    EXPECT_EQ(messages.Calls().back().buttons, IMessageBox::Buttons::yesNo);
    EXPECT_EQ(messages.Calls().back().icon, IMessageBox::Icon::information);
    // The separator after the removed record goes with it, so the file does not begin with an
    // empty record.
    EXPECT_EQ(layouts.Read(), second + "\r\n" + edited);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Names(), (QStringList{"Spaced eight", "Renamed"}));
}

TEST_F(PrintDialog, DeletesOnlyWithASelectionAndNeverTheLastLayout)
{
    layouts.Write(LayoutFileFixture::threeLayouts);
    Open();
    // Clears the choice made on opening. Delete then has no target and says so instead of asking.
    List()->setCurrentRow(-1);
    dialog->OnDeleteLayout();
    EXPECT_EQ(messages.Texts().back(), "Please select a print sheet layout to delete.");

    Pick(1);
    // Answering no must leave the file identical to the byte.
    messages.QueueAnswer(IMessageBox::Answer::no);
    dialog->OnDeleteLayout();
    EXPECT_EQ(layouts.Read(), QByteArray(LayoutFileFixture::threeLayouts));

    // The last of three goes; the one before it is selected.
    Pick(2);
    messages.QueueAnswer(IMessageBox::Answer::yes);
    dialog->OnDeleteLayout();
    EXPECT_EQ(Names(), (QStringList{"Letter ten", "Spaced eight"}));
    EXPECT_EQ(List()->currentRow(), 1);

    // With a single layout left, Delete is refused before the question, so no answer is queued
    // here.
    layouts.Write(sample);
    Open();
    dialog->OnDeleteLayout();
    EXPECT_EQ(messages.Texts().back(),
              "All layouts cannot be deleted! \nAt lease one layout should be present.");
    EXPECT_EQ(layouts.Read(), QByteArray(sample));
}

TEST_F(PrintDialog, AddsFromACommonLayoutWhenNoneCouldBeRead)
{
    // No file exists and the card is upright, so the offered layout cannot come from a record and
    // has to carry the card's orientation.
    Open(CardOptions(200, 350));
    std::optional<PrintLayoutFields> offered;
    ScopedModalDialog<PrintLayoutFields> editor([&](PrintLayoutFields& fields) {
        offered = fields;
        return true;
    });
    dialog->OnAddLayout();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->name, "My Print Layout");
    // The built-in starting point is ten 3.5 x 2 inch cards on a letter sheet. The numbers stay in
    // their unturned form, card height 2.0, and the upright flag tells the edit dialog about the
    // turn.
    EXPECT_EQ(offered->rows, 5);
    EXPECT_EQ(offered->columns, 2);
    EXPECT_FLOAT_EQ(offered->sheetWidth, 8.5f);
    EXPECT_FLOAT_EQ(offered->cardHeight, 2.0f);
    EXPECT_EQ(offered->upright, 1);
    // Saving creates the file with just this record and no separator at its end.
    EXPECT_EQ(layouts.Read(),
              QByteArray("My Print Layout|5|2|0.000|0.000|0.500|0.750|8.500|11.000|3.500|2.000"));
    EXPECT_EQ(Names(), QStringList{"My Print Layout"});
}

TEST_F(PrintDialog, AnAddedLayoutTakesThePlaceOfAnEmptyLastRecord)
{
    ScopedModalDialog<PrintLayoutFields> editor([](PrintLayoutFields& fields) {
        fields.name = "New";
        return true;
    });
    // The final separator leaves an empty record behind. Such a file is reported on opening but
    // may still be changed, since no layout would be lost by saving it.
    layouts.Write("A|1|1|0|0|0|0|8|11|3|2\r\n");
    Open();
    dialog->OnAddLayout();
    // One separator stands between the records: the new one fills the empty place and does not
    // follow it.
    EXPECT_EQ(layouts.Read(),
              "A|1|1|0|0|0|0|8|11|3|2\r\nNew|1|1|0.000|0.000|0.000|0.000|8.000|11.000|3.000|2.000");
    EXPECT_EQ(List()->currentRow(), 1);
}

TEST_F(PrintDialog, KeepsAFileOfManyLayoutsWhole)
{
    const QByteArray manyLayouts = LayoutFileFixture::ManyLayouts(14000);
    // Makes sure the generated file really exceeds 1 MiB, so that a reader with a buffer of that
    // size would fail the test.
    ASSERT_GT(manyLayouts.size(), 1 << 20);
    layouts.Write(manyLayouts);
    Open();
    EXPECT_TRUE(messages.Calls().empty());
    ASSERT_EQ(List()->count(), 14000);
    // The last record carries the number 14000, which shows that the end of the file was read and
    // not only the right count of rows.
    EXPECT_EQ(List()->item(13999)->text(),
              QStringLiteral("Letter 8.5 x 11 in: 10 cards of 3.5 x 2 in, stock number 14000"));

    ScopedModalDialog<PrintLayoutFields> editor([](PrintLayoutFields& fields) {
        fields.name = "Mine";
        return true;
    });
    ClickButton(CPrintDlg::addButton);
    // The new record is a copy of the first layout under another name, appended after all the
    // existing bytes.
    EXPECT_EQ(layouts.Read(), manyLayouts + "\r\nMine|5|2|0.000|0.000|0.500|0.750|8.500|11.000|3.500|2.000");
    EXPECT_EQ(List()->count(), 14001);
    EXPECT_EQ(List()->currentRow(), 14000);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(PrintDialog, NeverRewritesAFileItCouldNotReadWhole)
{
    // The limits named here are the ones the cases below go just beyond.
    const std::string tooLarge =
        "The file paperstock.lay containing the layouts is too large to be read: it may hold at most 100000 "
        "layouts in 16 MB.";
    const std::string refused =
        "The layouts cannot be added, edited or deleted: the file paperstock.lay could not be read "
        "completely, "
        "and saving it would lose the layouts that could not be read.\nPlease repair or replace the file.";
    // The first case loses the record after the damaged one. The second exceeds the size limit by
    // the length of its record. The third has 100001 records of 38 bytes, about 3.8 MB, so only
    // the limit on the number of records can stop it. The last puts a folder where the file should
    // be.
    const struct
    {
        const char* what;
        QByteArray contents; // empty: a folder in its place
        std::string problem;
    } cases[] = {
        {"a damaged record",
         "First|5|2|0|0|0.5|0.75|8.5|11|3.5|2\r\njunk\r\nLast|5|2|0|0|0.5|0.75|8.5|11|3.5|2", corrupted},
        {"more than 16 MiB",
         "Big|5|2|0|0|0.5|0.75|8.5|11|3.5|2" + QByteArray(PaperStockFile::largestFile, ' '), tooLarge},
        {"more records than any stock list", QByteArray(sample).append("\r\n").repeated(100001), tooLarge},
        {"a folder in its place", QByteArray(), cannotOpen},
    };
    // Counts openings of the edit dialog. It has to stay at zero, meaning the refusal comes before
    // the user has typed a layout that could not be saved.
    int edits = 0;
    ScopedModalDialog<PrintLayoutFields> editor([&](PrintLayoutFields&) {
        ++edits;
        return true;
    });
    for (const auto& c : cases) {
        // Each case gets its own place on disk, because one of them leaves a folder under the
        // file's name.
        LayoutFileFixture file;
        if (c.contents.isEmpty())
            ASSERT_TRUE(QDir(file.folder.path()).mkdir(QStringLiteral("paperstock.lay")));
        else
            file.Write(c.contents);
        RecordingMessageBox shown;
        // If Delete did ask for confirmation, this yes would let it go on, and both the messages
        // and the file would show it.
        shown.SetDefaultAnswer(IMessageBox::Answer::yes);
        dialog = std::make_unique<CPrintDlg>(CardOptions(), nullptr, file.Path());
        // Selects a layout where one was read, so that Edit and Delete are refused because of the
        // file and not for want of a choice.
        if (List()->count() > 0)
            ClickLayout(0);
        for (const int button : {CPrintDlg::addButton, CPrintDlg::editButton, CPrintDlg::deleteButton})
            ClickButton(button);
        // One report on opening, then one refusal for each of the three buttons.
        EXPECT_EQ(shown.Texts(), (std::vector<std::string>{c.problem, refused, refused, refused})) << c.what;
        EXPECT_EQ(edits, 0) << c.what;
        if (!c.contents.isEmpty()) {
            // Compared as a condition, so that a failure does not print megabytes of contents.
            EXPECT_TRUE(file.Read() == c.contents) << c.what;
        }
    }
}

TEST_F(PrintDialog, ALayoutThatCannotBeWrittenIsReportedAndReadAgain)
{
    layouts.Write(sample);
    Open();
    ScopedModalDialog<PrintLayoutFields> editor([](PrintLayoutFields&) { return true; });
    // Taking the folder away after the dialog has read the file makes the write fail, and the
    // reading that follows it fails too, hence two messages in that order.
    QDir(layouts.folder.path()).removeRecursively();
    dialog->OnAddLayout();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{cannotWrite, cannotOpen}));
}

TEST_F(PrintDialog, AChangeTheFileDidNotTakeKeepsTheNearestLayoutChosen)
{
    layouts.Write(LayoutFileFixture::threeLayouts);
    Open();
    // Accepts the offered layout unchanged, which is enough to start a write.
    ScopedModalDialog<PrintLayoutFields> editor([](PrintLayoutFields&) { return true; });
    ClickLayout(2);
    {
        // The file cannot grow, as on a full disk.
        const FileSizeLimit full(64);
        // The limit holds only within this block, so the buttons and reads after it work on a
        // normal disk again.
        ClickButton(CPrintDlg::addButton);
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{cannotWrite});
    // The failed write must not have shortened or emptied the file already there.
    EXPECT_EQ(layouts.Read(), QByteArray(LayoutFileFixture::threeLayouts));
    EXPECT_EQ(Names(), (QStringList{"Letter ten", "Spaced eight", "A4 ten"}));
    // The added layout would have been row 3. After reading the file again that row does not
    // exist, and the choice falls to the last one, row 2.
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_EQ(List()->selectedItems().size(), 1);

    // Delete goes on with the layout chosen.
    messages.QueueAnswer(IMessageBox::Answer::no);
    ClickButton(CPrintDlg::deleteButton);
    EXPECT_EQ(messages.Texts().back(), "Are you sure you want to delete this print sheet layout?\n\nA4 ten");
}

TEST_F(PrintDialog, CorrectsFieldsAsTheyAreTypedOrLeft)
{
    layouts.Write(sample); // 5 rows, 2 columns
    Open();
    // Pages outside 1 to 1000 become 1. Gaps are moved to the nearer end of 0 to 15, and text that
    // is no number becomes 0. Margins outside that range are emptied instead of being replaced.
    // The start cell is held within the grid of 5 rows and 2 columns, so row 7 becomes 5. The
    // order matters, because the last start row and column typed are used below.
    const struct
    {
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {
        {CPrintDlg::pagesEdit, "0", "1"},         {CPrintDlg::pagesEdit, "1001", "1"},
        {CPrintDlg::pagesEdit, "1000", "1000"},   {CPrintDlg::pagesEdit, "", "1"},
        {CPrintDlg::rowGapEdit, "-1", "0"},       {CPrintDlg::rowGapEdit, "20", "15"},
        {CPrintDlg::rowGapEdit, "abc", "0"},      {CPrintDlg::rowGapEdit, "0.25", "0.25"},
        {CPrintDlg::columnGapEdit, "15.5", "15"}, {CPrintDlg::columnGapEdit, "0", "0"},
        {CPrintDlg::leftMarginEdit, "16", ""},    {CPrintDlg::leftMarginEdit, "-0.1", ""},
        {CPrintDlg::leftMarginEdit, "15", "15"},  {CPrintDlg::topMarginEdit, "0.3", "0.3"},
        {CPrintDlg::topMarginEdit, "99", ""},     {CPrintDlg::startRowEdit, "7", "5"},
        {CPrintDlg::startRowEdit, "0", "1"},      {CPrintDlg::startRowEdit, "", "1"},
        {CPrintDlg::startRowEdit, "4", "4"},      {CPrintDlg::startColumnEdit, "3", "2"},
    };
    for (const auto& c : cases) {
        Type(c.id, QString::fromLatin1(c.typed));
        EXPECT_EQ(Edit(c.id)->text(), QString::fromLatin1(c.shown)) << c.id << " typed " << c.typed;
    }
    EXPECT_EQ(dialog->sheetLayout.startRow, 4);
    EXPECT_EQ(dialog->sheetLayout.startColumn, 2);

    // Fewer rows move a start cell that would lie off the grid.
    Combo(CPrintDlg::rowsCombo)->setCurrentIndex(2);
    EXPECT_EQ(Edit(CPrintDlg::startRowEdit)->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->sheetLayout.startRow, 3);
    // So does a layout with fewer columns.
    layouts.Write("Narrow|5|1|0|0|0.5|0.75|8.5|11|3.5|2");
    dialog->LoadLayoutFile();
    // Setting the current row to the one it already has emits nothing, so the choice is cleared
    // first to make the next pick apply the layout.
    List()->setCurrentRow(-1);
    Pick(0);
    EXPECT_EQ(dialog->sheetLayout.startColumn, 1);
}

TEST_F(PrintDialog, OkHandsBackTheChoices)
{
    layouts.Write(sample);
    Open();
    // The values typed here differ from the sample's and from the caller's, so each can only have
    // come from its field.
    Type(CPrintDlg::pagesEdit, QStringLiteral("12"));
    Type(CPrintDlg::rowGapEdit, QStringLiteral("0.125"));
    Type(CPrintDlg::startRowEdit, QStringLiteral("2"));
    Type(CPrintDlg::startColumnEdit, QStringLiteral("2"));
    FindChild<QCheckBox>(CPrintDlg::cropMarksCheck)->setChecked(true);
    FindChild<QRadioButton>(CPrintDlg::backButton)->setChecked(true);
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->pagesToPrint, 12);
    EXPECT_EQ(dialog->sheetLayout.rows, 5);
    EXPECT_EQ(dialog->sheetLayout.columns, 2);
    EXPECT_FLOAT_EQ(dialog->sheetLayout.rowGap, 0.125f);
    EXPECT_FLOAT_EQ(dialog->sheetLayout.columnGap, 0.0f);
    EXPECT_FLOAT_EQ(dialog->sheetLayout.topMargin, 0.5f);
    EXPECT_FLOAT_EQ(dialog->sheetLayout.leftMargin, 0.75f);
    EXPECT_EQ(dialog->sheetLayout.startRow, 2);
    EXPECT_EQ(dialog->sheetLayout.startColumn, 2);
    EXPECT_TRUE(dialog->cropMarks);
    EXPECT_FALSE(dialog->cornerMarks);
    // Sides are handed back as 1 for the front, 2 for the back and -1 for both.
    EXPECT_EQ(dialog->sideToPrint, 2);

    const struct
    {
        int button;
        int side;
    } sides[] = {{CPrintDlg::frontButton, 1}, {CPrintDlg::bothSidesButton, -1}};
    // The same dialog is accepted again for each side; OnOK reads the buttons anew on each call.
    for (const auto& side : sides) {
        FindChild<QRadioButton>(side.button)->setChecked(true);
        dialog->OnOK();
        EXPECT_EQ(dialog->sideToPrint, side.side);
    }
    // The advice comes from choosing both sides and is given once, with nothing added by OK.
    EXPECT_EQ(messages.Texts().size(), 1u) << "the both-sides advice";
}

TEST_F(PrintDialog, OkAsksBeforeUsingALayoutMadeForAnotherCardSize)
{
    // Letter ten holds cards of 3.5 x 2 inches, A4 ten cards of 85 x 55 mm (3.346 x 2.165 inches,
    // shown as the Card Size text shows them).
    layouts.Write(LayoutFileFixture::threeLayouts);
    const std::string notLinedUp =
        ": the cards will not line up with the stock.\n\nDo you want to use this layout anyway? Choose No to "
        "pick another layout.";
    // The comparison is made after the layout is turned for an upright card, so 3.5 x 2 stock
    // suits a 200 x 350 card. A difference of 1 is accepted: the A4 layout gives 334 x 216 and the
    // card is 334 x 217. Beyond that the question names both sizes in the display unit, as 8.50 x
    // 5.50 cm for the 85 x 55 mm stock.
    const struct
    {
        const char* what;
        PrintOptions card;
        int layout;
        std::string question; // none when the card fits the layout
    } cases[] = {
        {"the card's own size", CardOptions(350, 200), 0, ""},
        {"an upright card, the layout turned", CardOptions(200, 350), 0, ""},
        {"within a hundredth of an inch", CardOptions(334, 217), 2, ""},
        {"85 x 55 mm stock for a 3.5 x 2 inch card", CardOptions(350, 200), 2,
         "The card's size, 3.50 x 2.00 inch, differs from the card size of the layout chosen, 3.35 x 2.16 "
         "inch" +
             notLinedUp},
        {"an upright card on turned stock of another size", CardOptions(200, 350), 2,
         "The card's size, 2.00 x 3.50 inch, differs from the card size of the layout chosen, 2.16 x 3.35 "
         "inch" +
             notLinedUp},
        {"in centimetres", CardOptions(350, 200, 1), 2,
         "The card's size, 8.89 x 5.08 cm, differs from the card size of the layout chosen, 8.50 x 5.50 cm" +
             notLinedUp},
    };
    for (const auto& c : cases) {
        RecordingMessageBox shown;
        Open(c.card);
        ClickLayout(c.layout);
        // Confirms that the click hit the intended row, without which the rest of the case would
        // test another layout.
        ASSERT_EQ(List()->currentRow(), c.layout) << c.what;
        if (!c.question.empty()) {
            // No goes back to the dialog to choose another layout.
            shown.QueueAnswer(IMessageBox::Answer::no);
            // The control with id 1 is the OK button, clicked here as a user would.
            ClickButton(1);
            EXPECT_TRUE(dialog->isVisible()) << c.what;
            EXPECT_NE(dialog->result(), QDialog::Accepted) << c.what;
            ASSERT_EQ(shown.Calls().size(), 1u) << c.what;
            EXPECT_EQ(shown.Texts()[0], c.question) << c.what;
            EXPECT_EQ(shown.Calls()[0].buttons, IMessageBox::Buttons::yesNo) << c.what;
            EXPECT_EQ(shown.Calls()[0].icon, IMessageBox::Icon::warning) << c.what;
            // The answer for the second click below. Having said no once does not silence the
            // question; it is asked again.
            shown.QueueAnswer(IMessageBox::Answer::yes);
        }
        ClickButton(1);
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.what;
        // Two when the sizes differ, one for no and one for yes, and none when they match.
        EXPECT_EQ(shown.Texts().size(), c.question.empty() ? 0u : 2u) << c.what;
    }
}

TEST_F(PrintDialog, OkRefusesFieldsThatAreNoNumbersOrCountsNotChosen)
{
    layouts.Write("Sample|5|2|0|0|0.5|0.75|8.5|11|3.5|2\r\nHuge|25|2|0|0|0.5|0.75|8.5|11|3.5|2");
    Open();
    // The text as a whole has to be a number. 0.5x begins with one and is refused all the same.
    const struct
    {
        int id;
        const char* typed;
    } cases[] = {
        {CPrintDlg::rowGapEdit, "0.5x"},
        {CPrintDlg::columnGapEdit, "1/2"},
        // A margin out of range is emptied when it is left, so OK asks for a number.
        {CPrintDlg::leftMarginEdit, "16"},
        {CPrintDlg::topMarginEdit, "."},
    };
    for (const auto& c : cases) {
        // The field is filled without being left, so nothing has corrected it when OK is called.
        // This is what happens when Enter is pressed while typing.
        Edit(c.id)->setText(QString::fromLatin1(c.typed));
        dialog->OnOK();
        EXPECT_NE(dialog->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(messages.Texts().back(), "Please enter a number.") << c.typed;
        // Puts a valid number back, so that the next case fails on its own field only and the
        // final OK succeeds.
        Edit(c.id)->setText(QStringLiteral("0.5"));
    }
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    // A new dialog is needed, because the last one already has the accepted result.
    Open();
    // The 25 rows of this record are not in the list, so the rows are left unchosen. OK must
    // refuse that instead of handing back a count of 0.
    Pick(1);
    dialog->OnOK();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(messages.Texts().back(), "Please choose the number of rows and columns.");
}

TEST_F(PrintDialog, TheExportFormOffersOnlyTheLayout)
{
    layouts.Write(sample);
    // These belong to a print run and are switched off for an export. The controls in the second
    // list shape the sheet itself and work for both callers.
    const int layoutOnly[] = {CPrintDlg::cropMarksCheck,  CPrintDlg::cornerMarksCheck,
                              CPrintDlg::startRowEdit,    CPrintDlg::startColumnEdit,
                              CPrintDlg::frontButton,     CPrintDlg::backButton,
                              CPrintDlg::bothSidesButton, CPrintDlg::pagesEdit};
    const int always[] = {CPrintDlg::layoutList,   CPrintDlg::addButton,     CPrintDlg::editButton,
                          CPrintDlg::deleteButton, CPrintDlg::rowsCombo,     CPrintDlg::columnsCombo,
                          CPrintDlg::rowGapEdit,   CPrintDlg::leftMarginEdit};
    // The ordinary caller is tested too, so that controls disabled for everyone would not pass.
    for (const int caller : {0, PrintOptions::exportCaller}) {
        PrintOptions options = CardOptions();
        options.callerId = caller;
        Open(options);
        for (const int id : layoutOnly)
            EXPECT_EQ(FindChild<QWidget>(id)->isEnabled(), caller != PrintOptions::exportCaller) << id;
        for (const int id : always)
            EXPECT_TRUE(FindChild<QWidget>(id)->isEnabled()) << id;
    }
}

TEST_F(PrintDialog, StartsWithTheCallersCellMarksAndPagesOnTheFront)
{
    layouts.Write(sample);
    PrintOptions options = CardOptions();
    options.sheetLayout.startRow = 3;
    // Beyond the grid on purpose: the cell is held to the layout applied on opening, while the
    // start row of 3 lies within its 5 rows and stays.
    options.sheetLayout.startColumn = 7;
    options.cornerMarks = true;
    options.pagesToPrint = 4;
    Open(options);
    EXPECT_EQ(Edit(CPrintDlg::startRowEdit)->text(), QStringLiteral("3"));
    // The first layout has two columns.
    EXPECT_EQ(Edit(CPrintDlg::startColumnEdit)->text(), QStringLiteral("2"));
    EXPECT_TRUE(FindChild<QCheckBox>(CPrintDlg::cornerMarksCheck)->isChecked());
    EXPECT_FALSE(FindChild<QCheckBox>(CPrintDlg::cropMarksCheck)->isChecked());
    EXPECT_EQ(Edit(CPrintDlg::pagesEdit)->text(), QStringLiteral("4"));
    EXPECT_TRUE(FindChild<QRadioButton>(CPrintDlg::frontButton)->isChecked());
    EXPECT_EQ(Combo(CPrintDlg::rowsCombo)->count(), 20);
    EXPECT_EQ(Combo(CPrintDlg::rowsCombo)->itemText(19), QStringLiteral("20"));
    EXPECT_EQ(Text(1170), QStringLiteral("inch"));
    EXPECT_TRUE(messages.Calls().empty());
    // Restore Defaults stays hidden once the dialog is on screen.
    dialog->show();
    // isVisible is false for all children of a dialog not yet shown, so the check means something
    // only after show().
    EXPECT_FALSE(FindChild<QPushButton>(1116)->isVisible());
    EXPECT_FALSE(FindChild<QPushButton>(1116)->isEnabled());

    // Both sides comes with advice on two-sided printing.
    FindChild<QRadioButton>(CPrintDlg::bothSidesButton)->click();
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Finding the text at position 0 tests the beginning only and leaves the rest of the advice
    // free to change.
    EXPECT_EQ(messages.Texts()[0].rfind("Select this option if your card has content in both sides,", 0), 0u);
}

TEST_F(PrintDialog, HintsSuitTheCardsOrientationAndTellHowToTurnTheSheet)
{
    // Begins with a space because it is appended to the orientation hint in the same label.
    const QString turning = QStringLiteral(
        " Backs are printed to lie behind their fronts when the sheet is turned over on its long edge.");
    layouts.Write(sample);
    Open(CardOptions(350, 200, 1));
    EXPECT_EQ(Text(CPrintDlg::orientationHint),
              QStringLiteral("Please adjust card layout according to your paper size.") + turning);
    EXPECT_EQ(
        Text(CPrintDlg::layoutHint),
        QStringLiteral("If you don't see your paper stock select a similar layout and click Add or Edit. Buy "
                       "Business Card papers from office stores like Staples, Office Depot etc."));
    EXPECT_EQ(Text(1173), QStringLiteral("cm"));
    // Only the card's proportions change here, and they alone select the hint about the landscape
    // setting.
    Open(CardOptions(200, 350));
    EXPECT_EQ(Text(CPrintDlg::orientationHint),
              QStringLiteral(
                  "For standard vertical cards, use 'Landscape' setting from 'File->Print Setup' menu for "
                  "printing and print-preview.") +
                  turning);
    // An exported sheet has no backs.
    PrintOptions exporting = CardOptions();
    // With the same sideways card as in the first check, the sentence about turning the sheet is
    // the only difference.
    exporting.callerId = PrintOptions::exportCaller;
    Open(exporting);
    EXPECT_EQ(Text(CPrintDlg::orientationHint),
              QStringLiteral("Please adjust card layout according to your paper size."));
}

TEST_F(PrintDialog, PreviewFollowsTheFields)
{
    layouts.Write(sample);
    Open(CardOptions(350, 200, 1));
    // The fields show centimetres; the preview takes inches.
    LayoutPreview preview = dialog->Preview();
    // The field holds 1.27 cm, which comes back as 0.5 inch. Sheet and card sizes are in
    // hundredths of an inch and need no conversion.
    EXPECT_FLOAT_EQ(preview.sheetLayout.topMargin, 0.5f);
    EXPECT_EQ(preview.sheetLayout.rows, 5);
    EXPECT_EQ(preview.sheetLayout.columns, 2);
    EXPECT_EQ(preview.sheetLayout.sheetWidth, 850);
    EXPECT_EQ(preview.sheetLayout.cardHeight, 200);
    Type(CPrintDlg::startRowEdit, QStringLiteral("2"));
    Type(CPrintDlg::columnGapEdit, QStringLiteral("2.54"));
    // The preview is a snapshot, so it has to be fetched again after the fields change. The 2.54
    // typed as centimetres then reads as a gap of 1 inch.
    preview = dialog->Preview();
    EXPECT_EQ(preview.sheetLayout.startRow, 2);
    EXPECT_FLOAT_EQ(preview.sheetLayout.columnGap, 1.0f);
}
