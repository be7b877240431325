#include "dialogs/PDFOptionsDlg.h"

#include "framework/AppFolders.h"
#include "framework/ModalDialog.h"
#include "framework/RecordingFileDialog.h"
#include "framework/RecordingMessageBox.h"
#include "output/PrintOptions.h"
#include "tests/support/SheetLayoutPrinting.h"
#include "view/Label.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Compared with the recorded message as a whole, so the trailing space counts too.
const char* const bothSidesRefused =
    "This option is for PDF only.\n\nFor saving as image, only the current card side will be saved. ";

// The options a card view gives for a two-sided 3.5 x 2 inch card on a letter sheet.
ExportOptions Given(const char* type, int sides = 2)
{
    // Sheet and card sizes are in hundredths of an inch, 850 being 8.5 inches, while margins and
    // gaps are floats in inches. Rows and columns are left at their defaults, which the tests
    // below rely on being 5 and 2.
    ExportOptions options;
    options.fileType = QString::fromLatin1(type);
    options.sides = sides;
    options.sheetLayout.sheetWidth = 850;
    options.sheetLayout.sheetHeight = 1100;
    options.sheetLayout.cardWidth = 350;
    options.sheetLayout.cardHeight = 200;
    options.sheetLayout.leftMargin = 0.75f;
    options.sheetLayout.topMargin = 0.5f;
    return options;
}

// The two recorders live as long as one test, so message counts start from zero in each test and
// add up over the dialogs opened within it.
class ExportOptionsDialog : public ::testing::Test
{
protected:
    // The dialog names its controls by their decimal id, and the lookup goes by that name and the
    // widget type. A wrong id or type gives null, which the callers dereference without a check.
    template <class Widget>
    static Widget* Control(const CPDFOptionsDlg& dialog, int id)
    {
        return dialog.findChild<Widget*>(QString::number(id));
    }

    static QRadioButton* BothSides(const CPDFOptionsDlg& dialog)
    {
        return Control<QRadioButton>(dialog, 1189);
    }
    static QRadioButton* CurrentSide(const CPDFOptionsDlg& dialog)
    {
        return Control<QRadioButton>(dialog, 1165);
    }
    // Reads the label afresh on each call, so a test can compare the text before and after an
    // action.
    static QString Summary(const CPDFOptionsDlg& dialog) { return Control<QLabel>(dialog, 1205)->text(); }

    RecordingMessageBox messages;
    RecordingFileDialog files;
};

} // namespace

TEST_F(ExportOptionsDialog, OpensWithBothSidesForAPdfAndTheCurrentSideForAPicture)
{
    // bothChecked gives the state of both radio buttons, as exactly one of the pair is expected to
    // be on.
    struct Case
    {
        const char* type;
        int sides;
        bool bothChecked;
        bool sidesEnabled;
    };
    // The file type alone picks the button, and the number of sides alone decides whether the
    // choice is enabled. A one-sided PDF therefore still opens with both sides checked, only
    // greyed out.
    const Case cases[] = {
        {"pdf", 2, true, true},
        {"jpg", 2, false, true},
        {"pdf", 1, true, false},
        {"png", 1, false, false},
    };
    for (const Case& c : cases) {
        ExportOptions given = Given(c.type, c.sides);
        given.filePath = QStringLiteral("/home/ann/card.pdf");
        const CPDFOptionsDlg dialog(given);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options - Save As PDF or Image"));
        EXPECT_EQ(BothSides(dialog)->isChecked(), c.bothChecked) << c.type << c.sides;
        EXPECT_EQ(CurrentSide(dialog)->isChecked(), !c.bothChecked) << c.type << c.sides;
        EXPECT_EQ(BothSides(dialog)->isEnabled(), c.sidesEnabled);
        EXPECT_EQ(CurrentSide(dialog)->isEnabled(), c.sidesEnabled);
        EXPECT_EQ(Control<QGroupBox>(dialog, 1208)->isEnabled(), c.sidesEnabled);
        EXPECT_EQ(Control<QLineEdit>(dialog, 1144)->text(), given.filePath);
        // Entry i stands for (i + 1) * 100 dpi, so the default of 300 is entry 2. The tests for OK
        // choose by this index.
        const QComboBox* dpi = Control<QComboBox>(dialog, 1174);
        EXPECT_EQ(dpi->count(), 6);
        EXPECT_EQ(dpi->itemText(0), QStringLiteral("100"));
        EXPECT_EQ(dpi->itemText(5), QStringLiteral("600"));
        EXPECT_EQ(dpi->currentText(), QStringLiteral("300"));
        const QComboBox* mode = Control<QComboBox>(dialog, 1207);
        // Stops the test here on a wrong count, since the item texts below mean nothing without
        // both entries.
        ASSERT_EQ(mode->count(), 2);
        EXPECT_EQ(mode->itemText(0),
                  QStringLiteral("Export many cards on a sheet (for printing in your printer)"));
        EXPECT_EQ(mode->itemText(1),
                  QStringLiteral("Export just one card (mostly for printing by a printshop)"));
        EXPECT_EQ(mode->currentIndex(), 0);
    }
}

TEST_F(ExportOptionsDialog, SummarisesTheLayoutInTheDisplayUnit)
{
    // The gaps are set to different values so that a swap of rows and columns in the summary would
    // show.
    ExportOptions given = Given("pdf");
    given.sheetLayout.rowGap = 0.1f;
    given.sheetLayout.columnGap = 0.25f;
    const CPDFOptionsDlg inches(given);
    EXPECT_EQ(Summary(inches),
              QStringLiteral("10 cards per sheet\n-----------------------\nRows: 5, Columns: 2\n"
                             "Left Margin: 0.75 inch\nTop Margin: 0.50 inch\n"
                             "Gap between rows: 0.10 inch\nGap between cols: 0.25 inch\n"));
    // The layout itself stays in inches and only the text is converted. 0.75 inch is 1.905 cm and
    // prints as 1.90, 0.25 inch is 0.635 cm and prints as 0.63, and 0.1 inch is 0.254 cm and
    // prints as 0.25.
    given.unit = 1;
    given.sheetLayout.rows = 4;
    given.sheetLayout.columns = 3;
    const CPDFOptionsDlg centimetres(given);
    EXPECT_EQ(Summary(centimetres),
              QStringLiteral("12 cards per sheet\n-----------------------\nRows: 4, Columns: 3\n"
                             "Left Margin: 1.90 cm\nTop Margin: 1.27 cm\n"
                             "Gap between rows: 0.25 cm\nGap between cols: 0.63 cm\n"));
}

TEST_F(ExportOptionsDialog, BrowseTakesTheFormatFromTheTypedNameElseFromTheFilter)
{
    // filter is the position in the file dialog's filter list, counted from 1: PDF, bmp, jpg, gif,
    // png, tif. path and fileType are what the dialog must make of the chosen name.
    struct Case
    {
        const char* start;
        const char* chosen;
        int filter;
        const char* path;
        const char* fileType;
        int isImage;
    };
    // A known ending is kept as typed, and its lower-case form becomes the type: card.JPEG stays
    // and gives jpeg. With no ending or an unknown one, the filter's ending is appended, so
    // card.txt under filter 5 becomes card.txt.png. A dot in a folder name is no ending, as
    // my.cards/card under filter 6 shows.
    const Case cases[] = {
        {"pdf", "/d/card", 5, "/d/card.png", "png", 1},
        {"jpg", "/d/card.txt", 5, "/d/card.txt.png", "png", 1},
        {"jpg", "/d/card.xyz", 3, "/d/card.xyz.jpg", "jpg", 1},
        {"jpg", "/d/card.JPEG", 5, "/d/card.JPEG", "jpeg", 1},
        {"pdf", "/d/card", 1, "/d/card.pdf", "pdf", 0},
        {"pdf", "/d/my.cards/card", 6, "/d/my.cards/card.tif", "tif", 1},
        // The file's type, not the filter, decides between a PDF and pictures.
        {"pdf", "/d/card.png", 1, "/d/card.png", "png", 1},
        {"jpg", "/d/card.pdf", 2, "/d/card.pdf", "pdf", 0},
    };
    for (const Case& c : cases) {
        // Static state that browsing overwrites with the chosen name, so it is set again for each
        // case to make the folder check below hold.
        AppFolders::documentsFolder = QStringLiteral("/home/ann/last.pdf");
        CPDFOptionsDlg dialog(Given(c.start));
        // Queued before the click, because the file dialog is asked for its result while the click
        // is being handled.
        files.QueueResult(QString::fromLatin1(c.chosen), c.filter);
        QTest::mouseClick(Control<QPushButton>(dialog, 1142), Qt::LeftButton);

        // The recorder collects the requests of all cases so far, so the last one belongs to this
        // click.
        const IFileDialog::Request& request = files.Requests().back();
        EXPECT_EQ(request.mode, IFileDialog::Mode::save);
        EXPECT_EQ(request.folder, QStringLiteral("/home/ann/last.pdf"));
        // A PDF starts on the PDF filter and a picture on the png filter, even when its type is
        // jpg. The std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(request.filterIndex, std::string(c.start) == "pdf" ? 1 : 5);
        EXPECT_EQ(
            request.filter,
            QStringLiteral("PDF file(*.pdf)|*.pdf|Bitmap image(*.bmp)|*.bmp|JPEG image(*.jpg)|*.jpg|GIF "
                           "image(*.gif)|*.gif|PNG image(*.png)|*.png|Tiff image(*.tif)|*.tif||"));
        EXPECT_TRUE(request.flags & IFileDialog::overwritePrompt);
        // The name is remembered as the file dialog returned it, before an ending is added:
        // /d/card and not /d/card.png.
        EXPECT_EQ(AppFolders::documentsFolder, QString::fromLatin1(c.chosen));

        EXPECT_EQ(Control<QLineEdit>(dialog, 1144)->text(), QString::fromLatin1(c.path)) << c.chosen;
        EXPECT_EQ(dialog.filePath, QString::fromLatin1(c.path));
        EXPECT_EQ(dialog.fileType, QString::fromLatin1(c.fileType)) << c.chosen;
        EXPECT_EQ(dialog.isImage, c.isImage) << c.chosen;
        // A dialog opened for a PDF has both sides checked, so choosing a picture has to move the
        // choice to the current side. The step from a picture to a PDF makes no claim about the
        // radio buttons.
        if (c.isImage == 1) {
            EXPECT_TRUE(CurrentSide(dialog)->isChecked()) << c.chosen;
        }
    }
    // The move to the current side while browsing must not raise the warning that a user's press
    // on both sides gets.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ExportOptionsDialog, CancelledBrowsingChangesNothing)
{
    CPDFOptionsDlg dialog(Given("pdf"));
    // The dialog starts with an empty path and both sides checked. Treating a cancelled request
    // like a chosen name would change the type or the side.
    files.QueueCancel();
    QTest::mouseClick(Control<QPushButton>(dialog, 1142), Qt::LeftButton);
    EXPECT_EQ(dialog.fileType, QStringLiteral("pdf"));
    EXPECT_TRUE(BothSides(dialog)->isChecked());
}

TEST_F(ExportOptionsDialog, BothSidesAreForAPdfOnly)
{
    CPDFOptionsDlg picture(Given("png"));
    QTest::mouseClick(BothSides(picture), Qt::LeftButton);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{bothSidesRefused});
    EXPECT_EQ(messages.Calls().back().icon, IMessageBox::Icon::warning);
    // After the warning the choice falls back, so a picture is never left with both sides checked.
    EXPECT_TRUE(CurrentSide(picture)->isChecked());

    CPDFOptionsDlg pdf(Given("pdf"));
    // Leaving and returning makes the second click a real change, as both sides is already checked
    // when a PDF opens.
    QTest::mouseClick(CurrentSide(pdf), Qt::LeftButton);
    QTest::mouseClick(BothSides(pdf), Qt::LeftButton);
    EXPECT_TRUE(BothSides(pdf)->isChecked());
    // Still the one warning from the picture above, so the PDF added none.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

// A screen reader toggles the radio button without a click; the warning comes as for one.
TEST_F(ExportOptionsDialog, AScreenReadersPressOnBothSidesWarnsAsAClickDoes)
{
    CPDFOptionsDlg picture(Given("png"));
    // toggle() changes the state and emits toggled but not clicked, so a handler tied to clicks
    // alone would miss it. Exactly one message is expected, which means that setting the choice
    // back must not warn again.
    BothSides(picture)->toggle();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{bothSidesRefused});
    EXPECT_TRUE(CurrentSide(picture)->isChecked());
}

TEST_F(ExportOptionsDialog, OneCardNeedsNoLayout)
{
    CPDFOptionsDlg dialog(Given("pdf"));
    // Entry 0 puts many cards on a sheet and entry 1 exports one card. With one card the Change
    // button, 1151, has nothing to change.
    auto* mode = Control<QComboBox>(dialog, 1207);
    mode->setCurrentIndex(1);
    EXPECT_FALSE(Control<QPushButton>(dialog, 1151)->isEnabled());
    EXPECT_EQ(Summary(dialog),
              QStringLiteral("Only 1 card will be exported. You can send this to your printshop for "
                             "printing multiple cards."));
    // Going back has to rebuild the summary from the layout, which the single-card text replaced
    // but did not alter.
    mode->setCurrentIndex(0);
    EXPECT_TRUE(Control<QPushButton>(dialog, 1151)->isEnabled());
    EXPECT_TRUE(Summary(dialog).startsWith(QStringLiteral("10 cards per sheet")));
}

TEST_F(ExportOptionsDialog, OkAsksForAFileAndReadsTheChoices)
{
    CPDFOptionsDlg dialog(Given("pdf"));
    // No path was given, so OK stops at the first question. The same dialog is used again below,
    // which shows that a refused OK leaves it usable.
    dialog.OnOK();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Please enter a filename by clicking on the Browse button."});
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays";

    // A name typed into the box is read like a chosen one.
    Control<QLineEdit>(dialog, 1144)->setText(QStringLiteral("  /d/card.png "));
    // Entry 5 is 600 dpi and comes back as the factor 6.0, in units of 100 dpi.
    Control<QComboBox>(dialog, 1174)->setCurrentIndex(5);
    Control<QComboBox>(dialog, 1207)->setCurrentIndex(1);
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.filePath, QStringLiteral("/d/card.png"));
    EXPECT_EQ(dialog.fileType, QStringLiteral("png"));
    EXPECT_EQ(dialog.isImage, 1);
    // The dialog opened as a PDF with both sides checked and nobody touched the radio buttons, so
    // it is OK that drops the second side once the typed name turns out to be a picture.
    EXPECT_EQ(dialog.bothSides, 0) << "a picture holds one side";
    EXPECT_FLOAT_EQ(dialog.dpiFactor, 6.0f);
    EXPECT_EQ(dialog.oneCard, 1);
    EXPECT_EQ(messages.Texts().size(), 1u) << "no question for one picture";
}

TEST_F(ExportOptionsDialog, OkAsksAboutALayoutTooLargeForTheSheetAndASlowPdf)
{
    const std::string misfit =
        "They current card layout does not seem to fit the sheet size\nYou can click the "
        "\"Change...\" button to correct it.\nDo you want to continue with this incorrect "
        "layout?";
    const std::string slow = "This may take a few minutes to process the PDF file.\nDo you want to continue?";
    // asked lists the expected questions in order. A case with fewer answers than questions would
    // show up as a difference in the recorded texts.
    struct Case
    {
        int rows;
        int dpiChoice;
        std::vector<IMessageBox::Answer> answers;
        std::vector<std::string> asked;
        bool accepted;
    };
    using A = IMessageBox::Answer;
    // Five rows reach 0.5 + 5 * 2.0 = 10.5 inches on an 11 inch sheet and fit. Six reach 12.5 and
    // do not. Choice 2, 300 dpi, passes without the time warning, and choice 3, 400 dpi, brings
    // it. When both apply, the layout question comes first, and each needs its own yes.
    const Case cases[] = {
        {5, 2, {}, {}, true},
        {6, 2, {A::no}, {misfit}, false},
        {6, 2, {A::yes}, {misfit}, true},
        {5, 3, {A::no}, {slow}, false},
        {6, 5, {A::yes, A::yes}, {misfit, slow}, true},
    };
    for (const Case& c : cases) {
        // This inner recorder takes the messages instead of the fixture's, so answers and texts of
        // one case cannot leak into the next.
        RecordingMessageBox answers;
        for (A answer : c.answers)
            answers.QueueAnswer(answer);
        ExportOptions given = Given("pdf");
        given.sheetLayout.rows = c.rows;
        // With a path present OK gets past the request for a file name and reaches the two
        // questions tested here.
        given.filePath = QStringLiteral("/d/card.pdf");
        CPDFOptionsDlg dialog(given);
        Control<QComboBox>(dialog, 1174)->setCurrentIndex(c.dpiChoice);
        dialog.OnOK();
        EXPECT_EQ(answers.Texts(), c.asked) << c.rows << " rows, choice " << c.dpiChoice;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted)
            << c.rows << " rows, choice " << c.dpiChoice;
        if (c.accepted) {
            EXPECT_EQ(dialog.bothSides, 1);
            EXPECT_FLOAT_EQ(dialog.dpiFactor, c.dpiChoice + 1.0f);
        }
    }
}

TEST_F(ExportOptionsDialog, ChangeRunsThePrintOptionsForAnExportAndTakesTheLayoutBack)
{
    // Stays empty if the button never opens the dialog, which tells that failure apart from wrong
    // contents.
    std::optional<PrintOptions> shown;
    // A4 stock made for an upright card.
    const SheetLayout chosen{.rows = 4,
                             .columns = 3,
                             .startRow = 2,
                             .rowGap = 0.1f,
                             .columnGap = 0.2f,
                             .leftMargin = 1.0f,
                             .topMargin = 0.5f,
                             .sheetWidth = 827,
                             .sheetHeight = 1169,
                             .cardWidth = 200,
                             .cardHeight = 350};
    // Stands in for the print options dialog. It copies what it was given before overwriting the
    // layout, and returns true as OK would. Install hands back the earlier runner for restoring.
    const auto previous = ModalDialog<PrintOptions>::Install([&](PrintOptions& layout) {
        shown = layout;
        layout.sheetLayout = chosen;
        return true;
    });
    ExportOptions given = Given("pdf");
    given.unit = 1;
    CPDFOptionsDlg dialog(given);
    QTest::mouseClick(Control<QPushButton>(dialog, 1151), Qt::LeftButton);
    // The runner refers to local variables of this test, so it must not stay installed once they
    // are gone.
    ModalDialog<PrintOptions>::Install(previous);

    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->callerId, PrintOptions::exportCaller);
    EXPECT_EQ(shown->unit, 1);
    // In inches: the print options show them in the display unit.
    EXPECT_EQ(shown->sheetLayout, given.sheetLayout);

    // The card drawn keeps its size.
    SheetLayout taken = chosen;
    // The chosen stock is for a 200 x 350 card, but the export goes on with the 350 x 200 card it
    // was opened for. Rows, gaps, margins, sheet and start row come from the choice.
    taken.cardWidth = 350;
    taken.cardHeight = 200;
    EXPECT_EQ(dialog.sheetLayout, taken);
    EXPECT_TRUE(
        Summary(dialog).startsWith(QStringLiteral("12 cards per sheet\n-----------------------\nRows: 4, "
                                                  "Columns: 3\nLeft Margin: 2.54 cm\n")));
}

TEST_F(ExportOptionsDialog, CancelledChangeKeepsTheLayout)
{
    // No print options dialog installed: it counts as cancelled.
    CPDFOptionsDlg dialog(Given("pdf"));
    // Kept as text, so a change in any line of the summary would be noticed and not only in the
    // row count.
    const QString before = Summary(dialog);
    QTest::mouseClick(Control<QPushButton>(dialog, 1151), Qt::LeftButton);
    EXPECT_EQ(dialog.sheetLayout.rows, 5);
    EXPECT_EQ(Summary(dialog), before);
}

TEST_F(ExportOptionsDialog, TheHelpLinksExplainFileTypesAndResolution)
{
    CPDFOptionsDlg dialog(Given("pdf"));
    dialog.show();
    QTest::mouseClick(Control<CLabel>(dialog, 1209), Qt::LeftButton);
    QTest::mouseClick(Control<CLabel>(dialog, 1210), Qt::LeftButton);
    // The checks below index into the recorded calls, so the test must stop when one of the two is
    // absent.
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_TRUE(
        messages.Texts()[0].starts_with("You can export your card as an image or pdf file.\nHere are some "
                                        "tips:\n\nPDF - this is for opening"));
    EXPECT_TRUE(messages.Texts()[0].ends_with("\nGIF - this saves limited color."));
    EXPECT_TRUE(
        messages.Texts()[1].starts_with("DPI (dots per inch)\n============================\nDPI is a print"));
    EXPECT_TRUE(messages.Texts()[1].ends_with("like text, lines, boxes etc."));
    EXPECT_EQ(messages.Calls()[1].icon, IMessageBox::Icon::information);
}
