/*
 * Exports a small card through a real view in a real main window, then reads the written pictures
 * and PDFs back and checks their size, resolution and single pixels. Choose prepares the user's
 * answer, the command or ExportWithOptions opens the options dialog, and the runner installed in
 * SetUp records what the dialog was given before it applies that answer. The outcome is read from
 * the test's folder, the recorded messages and the status bar. PdfExport adds a temporary folder
 * of its own, so that page bitmaps left behind by a PDF export are noticed. Choose must therefore
 * come before each export.
 */
#include "output/CardExport.h"

#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/ModalDialog.h"
#include "framework/RecordingMessageBox.h"
#include "output/CardPrinting.h"
#include "output/ExportOptions.h"
#include "output/PdfLibrary.h"
#include "output/SheetForCard.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfTools.h"
#include "tests/support/SheetLayoutPrinting.h"
#include "view/PlaketsView.h"
#include "view/StatusBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The same values as the side colours set in SetUp, there written with alpha as 0xFF80C0FF and
// 0xFF8040 in the lower bytes of the back's.
const QColor frontColour(0x80, 0xC0, 0xFF);
const QColor backColour(0xFF, 0x80, 0x40);
const QColor stripColour(0, 0, 0);
const std::string ready = "Image file has been successfully created at:\n";
const std::string pdfReady = "PDF file has been successfully created at:\n";
const char* const unexpected =
    "Unexpected Error occurred... \nPlease close and re-open the application and try again!";

// A file as an earlier export left it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT leaves only this helper, not the test that calls it, and it requires a function
    // returning void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, so a deleted file fails a comparison with
    // its old text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Near(QRgb pixel, const QColor& colour, int tolerance = 0)
{
    // Each channel may differ by the tolerance on its own, and alpha is ignored. With 3, a red of
    // 128 accepts 125 to 131. The default of 0 suits lossless formats; JPEG, GIF and rendered
    // pages need some room.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// A 3.5 x 2 inch card in a view of a main window with a status bar. The front has a black strip
// along its right edge (the last 10 card units), the back has its own colour. The export options
// dialog is answered by answer(), after recording what it was given.
class CardExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        UnitType = 0;
        panes = new CStatusBar(&window);
        // Pane 0 starts as "Ready"; several tests check that it shows this again after an export,
        // whether or not the export worked.
        panes->SetPanes({{0, 0, "Ready"}, {165, 150, ""}, {130, 150, ""}, {259, 80, ""}, {59141, 200, ""}});
        window.setStatusBar(panes);
        document.frontSideColor = 0xFF80C0FF;
        document.backSideColor = 0xFFFF8040;
        // The card's corner lies at (50, 50) and it measures 350 x 200, so it covers x from 50 to
        // 400 and the strip fills the last 10 units. In a picture at 100 dpi that is x from 340 to
        // 349.
        auto strip = std::make_unique<CRectangle>(Point(390, 50), Point(400, 250));
        strip->fillColor = 0xFF000000;
        strip->penWidth = 0;
        strip->side = 1;
        document.elements.push_back(std::move(strip));
        // The window owns the view and the status bar; the fixture's pointers only refer to them.
        view = new CPlaketsView(&document, &window);
        window.setCentralWidget(view);
        window.resize(640, 480);
        window.show();
        // Lets the pending show and resize events take effect before a test uses the view.
        QCoreApplication::processEvents();
        // Set anew for each test, because some tests point the path at another place.
        CPdfLibrary::SetLibraryPath(QStringLiteral(QUILL_PROGRAM_DIR "/libPDFGen.so"));
        previousRunner = ModalDialog<ExportOptions>::Install([this](ExportOptions& options) {
            // Copied before the answer changes anything, so given holds exactly what the export
            // offered.
            given = options;
            if (answer)
                answer(options);
            // False stands for the Cancel button.
            return accept;
        });
    }

    // The runner captures this fixture, so it must not stay installed once the fixture is gone.
    void TearDown() override { ModalDialog<ExportOptions>::Install(previousRunner); }

    // The user picks the file and its kind, the resolution and one card or a sheet.
    void Choose(const QString& name, int dpi, bool oneCard, bool bothSides = false)
    {
        const QString path = folder.filePath(name);
        // Captured by value: the path and the parameters end with this call, but the answer runs
        // later, when the dialog opens.
        answer = [=](ExportOptions& options) {
            options.filePath = path;
            // The kind is the text after the last dot, so "sheet.png" gives "png".
            options.fileType = name.section(QLatin1Char('.'), -1).toLower();
            options.isImage = options.fileType == QLatin1String("pdf") ? 0 : 1;
            // The factor is also the number of pixels per card unit, as 100 units make an inch:
            // 300 dpi gives 3.0.
            options.dpiFactor = dpi / 100.0f;
            options.oneCard = oneCard ? 1 : 0;
            options.bothSides = bothSides ? 1 : 0;
        };
    }

    void AddBackSide()
    {
        document.sideCount = 2;
        // A white square in the back's top-left corner, from pixel 0 to 10 at 100 dpi, shows
        // whether the back's own elements are drawn and not just its colour.
        auto mark = std::make_unique<CRectangle>(Point(50, 50), Point(60, 60));
        mark->fillColor = 0xFFFFFFFF;
        mark->penWidth = 0;
        mark->side = 2;
        document.elements.push_back(std::move(mark));
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    std::string Shown(const QString& name) const
    {
        // The messages show paths with the platform's separators, so the expected text has to be
        // built the same way.
        return QDir::toNativeSeparators(Path(name)).toStdString();
    }

    // Declared before the window, so it is destroyed after it: the window deletes the view while
    // the document it points to still exists.
    CPlaketsDoc document;
    QMainWindow window;
    CStatusBar* panes = nullptr;
    CPlaketsView* view = nullptr;
    QTemporaryDir folder;
    QTemporaryDir scratch; // what the checks take out of a PDF
    RecordingMessageBox messages;
    ExportOptions given;
    // When empty, the dialog's options are returned as they were given.
    std::function<void(ExportOptions&)> answer;
    bool accept = true;
    ModalDialog<ExportOptions>::Runner previousRunner;
};

} // namespace

TEST_F(CardExport, SaveAsImageWritesOneCardAsJpegAtTheChosenResolution)
{
    Choose(QStringLiteral("card.jpg"), 300, true);
    EXPECT_TRUE(view->OnCommand(CommandId::SaveAsImage));

    EXPECT_EQ(given.fileType, QStringLiteral("jpg"));
    // The command suggests a kind but no file name.
    EXPECT_TRUE(given.filePath.isEmpty());
    QImageReader reader(Path(QStringLiteral("card.jpg")));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage card = reader.read();
    // 350 x 200 card units at 3 pixels each.
    ASSERT_EQ(card.size(), QSize(1050, 600));
    // Image files store dots per metre as a whole number, and an inch is 0.0254 m: 300 dpi is
    // stored as 11811, which gives 299.9994 and needs the rounding.
    EXPECT_EQ(std::lround(card.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(std::lround(card.dotsPerMeterY() * 0.0254), 300);
    EXPECT_TRUE(Near(card.pixel(5, 5), frontColour, 3));
    // The strip starts at 340 * 3 = 1020, so 1040 lies inside it and 1010 just before it.
    EXPECT_TRUE(Near(card.pixel(1040, 300), stripColour, 3)) << "the strip at 3 pixels per card unit";
    EXPECT_TRUE(Near(card.pixel(1010, 300), frontColour, 3));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{ready + Shown(QStringLiteral("card.jpg"))});
    EXPECT_EQ(panes->PaneText(0), QStringLiteral("Ready"));
}

TEST_F(CardExport, ASheetRepeatsTheCardInEveryCellFromTheSheetsEdge)
{
    // The view's layout: 5 rows, 2 columns, margins 0.75 and 0.5 inch, no gaps; a letter sheet.
    Choose(QStringLiteral("sheet.png"), 100, false);
    view->ExportWithOptions(QString(), QStringLiteral("png"));

    const QImage sheet = QImage(Path(QStringLiteral("sheet.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(850, 1100));
    EXPECT_EQ(std::lround(sheet.dotsPerMeterX() * 0.0254), 100);
    struct Probe
    {
        int x, y;
        QColor colour;
        const char* what;
    };
    // At 100 dpi the first card starts at (75, 50). The second column starts at 75 + 350 = 425 and
    // ends before 775; five rows of 200 end before 50 + 1000 = 1050. The probes sit on both sides
    // of these edges, so a shift by one pixel is caught.
    const Probe probes[] = {
        {75, 50, frontColour, "first card's corner"},
        {74, 49, Qt::white, "margin"},
        {74, 50, Qt::white, "left margin"},
        {75, 49, Qt::white, "top margin"},
        {424, 60, stripColour, "first column's right edge"},
        {425, 60, frontColour, "second column starts at 425"},
        {774, 1049, stripColour, "last card's corner"},
        {775, 600, Qt::white, "right of the cards"},
        {600, 1050, Qt::white, "below the cards"},
        {200, 250, frontColour, "second row"},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(Near(sheet.pixel(probe.x, probe.y), probe.colour))
            << probe.what << " " << std::hex << sheet.pixel(probe.x, probe.y);
}

TEST_F(CardExport, EveryFormatWritesItsSizeAndResolution)
{
    struct Case
    {
        const char* name;
        int dpi;
        const char* format;
    };
    const Case cases[] = {
        {"card.bmp", 100, "bmp"}, {"card.jpg", 200, "jpeg"}, {"card.jpeg", 300, "jpeg"},
        {"card.gif", 400, "gif"}, {"card.png", 500, "png"},  {"card.tif", 600, "tiff"},
    };
    for (const Case& c : cases) {
        Choose(QString::fromLatin1(c.name), c.dpi, true);
        // The kind passed here is only the dialog's starting value; the answer from Choose decides
        // the format written.
        view->ExportWithOptions(QString(), QStringLiteral("jpg"));
        QImageReader reader(Path(QString::fromLatin1(c.name)));
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        const QImage card = reader.read();
        // Multiplied before dividing, so whole numbers suffice: 350 * 500 / 100 = 1750.
        EXPECT_EQ(card.size(), QSize(350 * c.dpi / 100, 200 * c.dpi / 100)) << c.name;
        // GIF has no field for dots per metre, so there is no resolution to read back.
        if (std::string(c.format) != "gif") {
            EXPECT_EQ(std::lround(card.dotsPerMeterX() * 0.0254), c.dpi) << c.name;
        }
        EXPECT_TRUE(Near(card.pixel(2, 2), frontColour, 4)) << c.name;
    }
}

TEST_F(CardExport, BothSidesAsPicturesGiveAFrontAndABackFile)
{
    AddBackSide();
    Choose(QStringLiteral("card.png"), 100, true, true);
    view->ExportWithOptions(QString(), QStringLiteral("png"));

    const QImage front(Path(QStringLiteral("card1.png")));
    const QImage back(Path(QStringLiteral("card2.png")));
    EXPECT_TRUE(Near(front.pixel(100, 100), frontColour));
    EXPECT_TRUE(Near(back.pixel(100, 100), backColour));
    // The front's strip covers x from 340 on, so this pixel would be black if front elements were
    // drawn on the back.
    EXPECT_TRUE(Near(back.pixel(345, 100), backColour)) << "the front's strip stays on the front";
    EXPECT_TRUE(Near(back.pixel(5, 5), Qt::white)) << "the back's own element";
    // The name chosen is only the base for the two numbered files and is not written itself.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("card.png"))));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{ready + Shown(QStringLiteral("card1.png")) + "\n" +
                                                         Shown(QStringLiteral("card2.png"))});
}

TEST_F(CardExport, OneSideIsTheSideBeingEdited)
{
    AddBackSide();
    // With bothSides off, the side being edited decides which one is exported.
    document.currentSide = 2;
    Choose(QStringLiteral("card.bmp"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("bmp"));
    EXPECT_TRUE(Near(QImage(Path(QStringLiteral("card.bmp"))).pixel(100, 100), backColour));
}

TEST_F(CardExport, TheDialogGetsTheLayoutAndTheViewTakesItBackButNotTheCardSize)
{
    AddBackSide();
    // A reference to the part's own layout: the changes below reach the export, and after it the
    // same name shows what was taken back.
    SheetLayout& layout = view->FindCommandPart<CCardExport>()->Layout();
    layout.rows = 4;
    layout.leftMargin = 0.25f;
    UnitType = 1;
    document.sheetWidth = 827;
    Choose(QStringLiteral("card.png"), 100, false);
    // A layout made for an upright card.
    const SheetLayout chosen{.rows = 3,
                             .columns = 3,
                             .startRow = 2,
                             .rowGap = 0.125f,
                             .columnGap = 0.25f,
                             .leftMargin = 0.5f,
                             .topMargin = 0.375f,
                             .sheetWidth = 1100,
                             .sheetHeight = 850,
                             .cardWidth = 200,
                             .cardHeight = 350};
    // A copy of the answer Choose made. The new answer calls it, and calling the member itself
    // would make it call itself without end.
    const auto choose = answer;
    answer = [&](ExportOptions& options) {
        choose(options);
        options.sheetLayout = chosen;
        options.unit = 0;
    };
    // The path given here is only shown in the dialog; the answer replaces it, so nothing is
    // written under it.
    view->ExportWithOptions(QStringLiteral("/x/given.pdf"), QStringLiteral("pdf"));

    EXPECT_EQ(given.filePath, QStringLiteral("/x/given.pdf"));
    EXPECT_EQ(given.fileType, QStringLiteral("pdf"));
    EXPECT_EQ(given.sides, 2);
    EXPECT_EQ(given.unit, 1);
    // The view's layout on the document's sheet, for its card.
    EXPECT_EQ(given.sheetLayout, (SheetLayout{.rows = 4, .leftMargin = 0.25f, .sheetWidth = 827}));

    // The next sheet, exported or printed, takes the layout and the sheet chosen, for the card.
    SheetLayout taken = chosen;
    // The chosen layout carries an upright card of 200 x 350, yet the card on the sheet must keep
    // its own 350 x 200. Only these two fields may differ from what was chosen.
    taken.cardWidth = 350;
    taken.cardHeight = 200;
    EXPECT_EQ(SheetForCard(layout, document), taken);
    // Printing and export use one and the same layout object, so a change made in one applies to
    // the other.
    EXPECT_EQ(&view->FindCommandPart<CCardPrinting>()->Layout(), &layout);
    EXPECT_EQ(document.sheetWidth, 1100);
    EXPECT_EQ(document.sheetHeight, 850);
    EXPECT_EQ(UnitType, 0);
    EXPECT_EQ(document.cardWidth, 350) << "the card keeps its size";
    EXPECT_EQ(document.cardHeight, 200);
    EXPECT_EQ(document.cardWidthFine, 350000);

    // The sheet was drawn with the layout taken back: the first card from (50, 37), the second
    // column after a gap of 25 pixels, the second row at trunc(37.5 + 200 + 12.5).
    const QImage sheet(Path(QStringLiteral("card.png")));
    ASSERT_EQ(sheet.size(), QSize(1100, 850));
    EXPECT_TRUE(Near(sheet.pixel(50, 37), frontColour));
    EXPECT_TRUE(Near(sheet.pixel(49, 37), Qt::white));
    EXPECT_TRUE(Near(sheet.pixel(50, 36), Qt::white));
    EXPECT_TRUE(Near(sheet.pixel(399, 37), stripColour));
    EXPECT_TRUE(Near(sheet.pixel(400, 37), Qt::white));
    EXPECT_TRUE(Near(sheet.pixel(424, 37), Qt::white));
    EXPECT_TRUE(Near(sheet.pixel(425, 37), frontColour));
    // The row's position is cut to whole pixels only after adding up: 37.5 + 200 + 12.5 = 250.
    // Cutting each part first would give 37 + 200 + 12 = 249 and colour this pixel.
    EXPECT_TRUE(Near(sheet.pixel(100, 249), Qt::white));
    EXPECT_TRUE(Near(sheet.pixel(100, 250), frontColour));
}

TEST_F(CardExport, CancelChangesAndWritesNothing)
{
    // The answer still fills in the options before the dialog reports the cancel, so the test
    // shows that edited options are dropped.
    accept = false;
    Choose(QStringLiteral("card.png"), 100, true);
    view->OnCommand(CommandId::ExportAsPdf);
    EXPECT_EQ(given.fileType, QStringLiteral("pdf"));
    // Still the view's starting value.
    EXPECT_EQ(view->FindCommandPart<CCardExport>()->Layout().rows, 5);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CardExport, TheCommandsAreOfferedWhileACardIsOpen)
{
    for (const int id : {CommandId::SaveAsImage, CommandId::ExportAsPdf}) {
        CCmdUI ui(id);
        EXPECT_TRUE(view->OnUpdateCommand(ui)) << id;
        EXPECT_TRUE(ui.IsEnabled()) << id;
    }
}

TEST_F(CardExport, APictureTooLargeToMakeIsReportedAndNothingIsWritten)
{
    // 100 inches each way, which at 600 dpi makes 60000 pixels; with 4 bytes a pixel that is over
    // 14 GB.
    document.sheetWidth = 10000;
    document.sheetHeight = 10000;
    Choose(QStringLiteral("huge.png"), 600, false);
    view->ExportWithOptions(QString(), QStringLiteral("png"));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"A picture of 60000 x 60000 pixels cannot be made.\nPlease "
                                       "choose a lower DPI, or a smaller sheet with the "
                                       "\"Change...\" button."});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // The status text must be put back on the failure path too.
    EXPECT_EQ(panes->PaneText(0), QStringLiteral("Ready"));
}

TEST_F(CardExport, AFailedPictureIsReportedAsAFailureAndLeavesTheOldFile)
{
    const QString path = Path(QStringLiteral("wide.gif"));
    WriteFile(path, "yesterday's card");
    // Wider than a GIF can hold.
    document.cardWidth = 70000;
    // One pixel high, so the picture itself is small and only its width, above GIF's 16-bit limit
    // of 65535, makes the write fail.
    document.cardHeight = 1;
    Choose(QStringLiteral("wide.gif"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("gif"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Failed to save."});
    EXPECT_EQ(FileBytes(path), QByteArray("yesterday's card"));
    // Hidden files are listed as well, so a half-written temporary file would raise the count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// PDF export through the library the program ships, checked with poppler's tools and qpdf. The
// page bitmaps go into a folder of the export's own under TMPDIR, pointed here at a folder of the
// test's, so that nothing left behind can hide.
class PdfExport : public CardExport
{
protected:
    void SetUp() override
    {
        // The base comes first: it builds the window and installs the dialog runner that every PDF
        // test uses.
        CardExport::SetUp();
        ASSERT_TRUE(temporaries.isValid());
        // The variable belongs to the whole process, so its old value is kept for TearDown. Qt
        // looks at TMPDIR for its temporary path on Unix.
        previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporaries.path()));
    }

    void TearDown() override
    {
        qputenv("TMPDIR", previousTemp);
        CardExport::TearDown();
    }

    bool NothingLeftBehind() const
    {
        // Folders and hidden entries count as leftovers; "." and ".." are excluded, since with
        // them the list would never be empty.
        return QDir(temporaries.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .isEmpty();
    }

    QTemporaryDir temporaries;
    QByteArray previousTemp;
};

TEST_F(PdfExport, OneCardGivesAPageOfTheCardsSize)
{
    Choose(QStringLiteral("card.pdf"), 300, true);
    view->OnCommand(CommandId::ExportAsPdf);

    const QString pdf = Path(QStringLiteral("card.pdf"));
    // The file is checked for validity before its details are trusted to mean anything.
    EXPECT_TRUE(PdfTools::Check(pdf));
    const QMap<QString, QString> info = PdfTools::Info(pdf);
    // The page size checked next follows from 72 points an inch: 3.5 x 72 = 252 and 2 x 72 = 144.
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    // 889 x 508 tenths of a millimetre.
    EXPECT_EQ(info.value(QStringLiteral("Page 1 size")), QStringLiteral("252 x 144 pts"));
    EXPECT_EQ(info.value(QStringLiteral("Author")), QStringLiteral("https://www.korvane.example"));
    // Takes the stored bitmap out of the PDF instead of rendering the page, so size and colours
    // can be compared exactly.
    const std::vector<QImage> pages = PdfTools::Images(pdf, scratch.filePath(QStringLiteral("page")));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].size(), QSize(1050, 600)) << "the bitmap at 300 dpi, stored whole";
    EXPECT_TRUE(Near(pages[0].pixel(5, 5), frontColour));
    EXPECT_TRUE(Near(pages[0].pixel(1045, 5), stripColour));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{pdfReady + Shown(QStringLiteral("card.pdf"))});
    // The listing includes hidden files, so a temporary file left next to the PDF would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("card.pdf")});
    EXPECT_TRUE(NothingLeftBehind());
    EXPECT_EQ(panes->PaneText(0), QStringLiteral("Ready"));
}

TEST_F(PdfExport, ASheetGivesAPageOfTheSheetsSize)
{
    Choose(QStringLiteral("sheet.pdf"), 100, false);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    const QString pdf = Path(QStringLiteral("sheet.pdf"));
    // In points the page is 8.5 x 72 = 612 by 11 x 72 = 792.
    EXPECT_TRUE(PdfTools::Check(pdf));
    // 2159 x 2794 tenths of a millimetre.
    EXPECT_EQ(PdfTools::Info(pdf).value(QStringLiteral("Page 1 size")),
              QStringLiteral("612 x 792 pts (letter)"));
    // Rendered at 100 dpi, one pixel is a hundredth of an inch, the same scale as the sheet's
    // pictures: margins of 75 and 50 pixels, second column from 425. Here the placement on the
    // page is tested, so the page is rendered; a tolerance of 2 allows for the renderer's
    // rounding.
    const QImage page = PdfTools::Render(pdf, 1, 100, scratch.filePath(QStringLiteral("render")));
    ASSERT_EQ(page.size(), QSize(850, 1100));
    EXPECT_TRUE(Near(page.pixel(80, 55), frontColour, 2));
    EXPECT_TRUE(Near(page.pixel(60, 40), Qt::white, 2));
    EXPECT_TRUE(Near(page.pixel(430, 60), frontColour, 2));
}

TEST_F(PdfExport, BothSidesGiveTwoPagesFrontFirstAndTheBackAloneOnePage)
{
    AddBackSide();
    Choose(QStringLiteral("both.pdf"), 100, true, true);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    const QString both = Path(QStringLiteral("both.pdf"));
    EXPECT_TRUE(PdfTools::Check(both));
    std::vector<QImage> pages = PdfTools::Images(both, scratch.filePath(QStringLiteral("both")));
    // The pages are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Near(pages[0].pixel(100, 100), frontColour));
    EXPECT_TRUE(Near(pages[1].pixel(100, 100), backColour));
    EXPECT_EQ(PdfTools::Info(both).value(QStringLiteral("Page 2 size")), QStringLiteral("252 x 144 pts"));

    // With bothSides off and the back being edited, the PDF holds the back as its only page.
    document.currentSide = 2;
    Choose(QStringLiteral("back.pdf"), 100, true, false);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    pages = PdfTools::Images(Path(QStringLiteral("back.pdf")), scratch.filePath(QStringLiteral("back")));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Near(pages[0].pixel(100, 100), backColour));
    EXPECT_TRUE(NothingLeftBehind());
}

TEST_F(PdfExport, AMissingLibraryIsReportedWhilePicturesStillExport)
{
    CPdfLibrary::SetLibraryPath(Path(QStringLiteral("nowhere/libPDFGen.so")));
    Choose(QStringLiteral("card.pdf"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    // Two boxes in this order: the first names the cause, the second reports that the export gave
    // up.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Could not load PDF lib", "Unexpected error on PdfLibLoad!"}));
    EXPECT_FALSE(CPdfLibrary::Instance().IsLoaded());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(NothingLeftBehind()) << "the page bitmaps are gone too";

    // Pictures do not need the library, so the same view must still export them after the failure.
    Choose(QStringLiteral("card.png"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("png"));
    EXPECT_EQ(messages.Texts().back(), ready + Shown(QStringLiteral("card.png")));
    EXPECT_EQ(QImage(Path(QStringLiteral("card.png"))).size(), QSize(350, 200));
}

TEST_F(PdfExport, ALibraryMissingAnEntryPointIsReleased)
{
    // A shared library, but not the PDF library: none of the 25 names.
    CPdfLibrary::SetLibraryPath(QStringLiteral(QUILL_PROGRAM_DIR "/libWordwarden.so"));
    Choose(QStringLiteral("card.pdf"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"1 Could not load a function from PDF lib",
                                                          "Unexpected error on PdfLibLoad!"}));
    // The file can be opened as a library, so the failure comes only when a function is looked up;
    // after that it must not count as loaded.
    EXPECT_FALSE(CPdfLibrary::Instance().IsLoaded());
}

TEST_F(PdfExport, ASecondExportKeepsTheLibraryItLoaded)
{
    Choose(QStringLiteral("first.pdf"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    // Without a first successful load, the rest of the test would prove nothing.
    ASSERT_TRUE(CPdfLibrary::Instance().IsLoaded());
    // Were the library looked for again, it would not be found.
    CPdfLibrary::SetLibraryPath(Path(QStringLiteral("nowhere/libPDFGen.so")));
    Choose(QStringLiteral("second.pdf"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{pdfReady + Shown(QStringLiteral("first.pdf")),
                                                          pdfReady + Shown(QStringLiteral("second.pdf"))}));
    EXPECT_TRUE(PdfTools::Check(Path(QStringLiteral("second.pdf"))));
}

TEST_F(PdfExport, AFailedPdfIsReportedWithItsCauseAndLeavesTheOldFileAsItWas)
{
    const QString path = Path(QStringLiteral("sheet.pdf"));
    WriteFile(path, "%PDF of yesterday");
    // 210 inches: wider than any page the library makes.
    document.sheetWidth = 21000;
    // 21000 hundredths of an inch are 210 inches, or 210 * 25.4 = 5334.0 mm, against a limit of
    // 5080.0 mm or 200 inches. The sheet is kept low, so at 100 dpi the bitmap is small and only
    // the page width is refused.
    document.sheetHeight = 300;
    Choose(QStringLiteral("sheet.pdf"), 100, false);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error writing to pdf file: " + Shown(QStringLiteral("sheet.pdf")) +
                                       "\nA page 5334.0 mm wide is larger than a PDF page "
                                       "can be (5080.0 mm at most)."});
    EXPECT_EQ(FileBytes(path), QByteArray("%PDF of yesterday"));
    // The old file is the only entry, so no partial PDF stays beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("sheet.pdf")});
    EXPECT_TRUE(NothingLeftBehind());

    // A folder that is not there takes no file.
    document.sheetWidth = 850;
    // Back to a letter sheet, so that the absent folder is the only thing left to fail.
    document.sheetHeight = 1100;
    Choose(QStringLiteral("gone/sheet.pdf"), 100, false);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    // The first failure's message is still in the list, so only the last one is compared.
    EXPECT_EQ(messages.Texts().back(),
              "Error writing to pdf file: " + Shown(QStringLiteral("gone/sheet.pdf")) +
                  "\nNo file can be made in its folder: No such file or directory.");
    EXPECT_TRUE(NothingLeftBehind());
}

TEST_F(PdfExport, APagePictureThatCannotBeWrittenIsReportedWithItsCause)
{
    const QString path = Path(QStringLiteral("card.pdf"));
    WriteFile(path, "%PDF of yesterday");
    Choose(QStringLiteral("card.pdf"), 100, true);
    {
        // The page bitmap of 350 x 200 pixels cannot be written whole, as on a full disk.
        const FileSizeLimit full(10000);
        // The block keeps the size limit to the export alone; the reads and checks after it run
        // without the limit.
        view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    }
    // Exactly one box: the cause is part of the failure message and is not reported on its own.
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string shown = messages.Texts()[0];
    const std::string start = "Error writing to pdf file: " + Shown(QStringLiteral("card.pdf")) +
                              "\nThe page picture could not be written to " +
                              QDir::toNativeSeparators(temporaries.path()).toStdString() +
                              "/quilldesk-export-";
    // The name after this prefix differs from run to run, so only the start and the end of the
    // message are compared. A shorter text simply compares unequal, as substr from 0 does not
    // throw.
    EXPECT_EQ(shown.substr(0, start.size()), start) << shown;
    EXPECT_TRUE(shown.ends_with(": File too large.")) << shown;
    // The failure comes while the page picture is written, and the PDF from before must survive
    // it.
    EXPECT_EQ(FileBytes(path), QByteArray("%PDF of yesterday"));
    EXPECT_TRUE(NothingLeftBehind());
}

TEST_F(PdfExport, ExportsALetterSheetAtTheHighestResolutionOffered)
{
    // The dialog offers 100 to 600 dpi; at 600 a letter sheet is 5100 x 6600 pixels, more than
    // Qt's image readers take by default.
    Choose(QStringLiteral("sheet.pdf"), 600, false);
    // At 4 bytes a pixel the bitmap takes 5100 * 6600 * 4 = 134,640,000 bytes, just above 128 MiB,
    // so an export that read it back with Qt's default limit would fail here while the lower
    // resolutions passed.
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    const QString pdf = Path(QStringLiteral("sheet.pdf"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{pdfReady + Shown(QStringLiteral("sheet.pdf"))});
    EXPECT_TRUE(PdfTools::Check(pdf));
    EXPECT_EQ(PdfTools::Info(pdf).value(QStringLiteral("Page 1 size")),
              QStringLiteral("612 x 792 pts (letter)"));
    // The picture is stored at full size and not scaled down to fit a limit.
    EXPECT_EQ(PdfTools::ImageSizes(pdf), std::vector<QSize>{QSize(5100, 6600)});
    // Rendered at 50 dpi, which keeps the check small: 8.5 x 50 = 425 by 11 x 50 = 550.
    const QImage page = PdfTools::Render(pdf, 1, 50, scratch.filePath(QStringLiteral("render")));
    ASSERT_EQ(page.size(), QSize(425, 550));
    // The first card at (0.75, 0.5) inch, its black strip along its right edge.
    EXPECT_TRUE(Near(page.pixel(40, 28), frontColour, 2));
    // Inside the margin, as the card starts at (37.5, 25) at this scale.
    EXPECT_TRUE(Near(page.pixel(35, 22), Qt::white, 2));
    // The strip runs from 0.75 + 3.4 = 4.15 to 4.25 inches, which is pixels 207.5 to 212.5, so 210
    // is its middle. It is only five pixels wide and blends at its edges, hence the wider
    // tolerance.
    EXPECT_TRUE(Near(page.pixel(37 + 173, 40), stripColour, 8));
    EXPECT_TRUE(NothingLeftBehind());
}

TEST_F(PdfExport, ANewPdfReplacesTheOldOneWithTheSamePermissions)
{
    const QString path = Path(QStringLiteral("card.pdf"));
    WriteFile(path, "old");
    // Group write is included on purpose: a newly created file seldom gets it by default, so the
    // check shows that the old file's permissions were carried over.
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ReadOther;
    // Set after the file is written and before the export, which has to find them on the old file.
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    Choose(QStringLiteral("card.pdf"), 100, true);
    view->ExportWithOptions(QString(), QStringLiteral("pdf"));
    EXPECT_TRUE(PdfTools::Check(path));
    // Owner, group and others, whoever runs the test.
    const QFileDevice::Permissions kept = QFileDevice::Permissions::fromInt(0x7077);
    // Qt also reports the rights of the current user in the bits 0x0700, which were not set above
    // and depend on who runs the test. The mask drops them on both sides.
    EXPECT_EQ(QFile::permissions(path) & kept, permissions & kept);
}
