#include "output/CardPrinting.h"

#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/RecordingMessageBox.h"
#include "output/ExportOptions.h"
#include "output/PrintOptions.h"
#include "output/PrintWaysChoice.h"
#include "output/PrintedPage.h"
#include "output/PrinterDialogs.h"
#include "output/SheetForCard.h"
#include "tests/support/SheetLayoutPrinting.h"
#include "tests/view/ScopedModalDialog.h"
#include "view/PlaketsView.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr ARGB frontColour = 0xFF2040C0;
constexpr ARGB backColour = 0xFFC08020;
constexpr ARGB frontElementColour = 0xFFFF0000;
constexpr ARGB backElementColour = 0xFF00A000;
constexpr QRgb white = 0xFFFFFFFF;

QRgb Rgb(ARGB colour)
{
    return colour | 0xFF000000u;
}

// An element that fails to draw.
class FailingElement : public CElement
{
public:
    void DrawInCell(QPainter&, const QPointF&) override { throw std::runtime_error("cannot draw"); }
};

// The print dialog and preview without a screen: the dialog chooses a PDF file for the job (or
// cancels), the preview paints its pages into one; both record what they were asked.
class PdfPrinterDialogs : public IPrinterDialogs
{
public:
    explicit PdfPrinterDialogs(QString path)
        : path(std::move(path))
        , previous(Install(this))
    {}
    ~PdfPrinterDialogs() override { Install(previous); }

    bool RunPrintDialog(QPrinter& printer, int lastPage) override
    {
        dialogLastPages.push_back(lastPage);
        ToFile(printer);
        return accept;
    }

    void RunPrintPreview(QPrinter& printer, const PaintPages& paint) override
    {
        ++previews;
        ToFile(printer);
        paint(printer);
    }

    bool accept = true;
    std::vector<int> dialogLastPages;
    int previews = 0;
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

private:
    void ToFile(QPrinter& printer)
    {
        pageSize = printer.pageLayout().pageSize();
        orientation = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The printable area starts a quarter inch from the paper's edges.
        printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    }

    QString path;
    IPrinterDialogs* previous;
};

QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A card of 3.5 x 2 inches on a letter sheet in the view's default layout: 5 rows of 2 cards,
// margins 0.75 inch left and 0.5 inch top, no gaps.
class Printing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnitType = 0;
        document.frontSideColor = frontColour;
        document.backSideColor = backColour;
        view = std::make_unique<CPlaketsView>(&document);
        printing = view->FindCommandPart<CCardPrinting>();
    }

    SheetLayout& Layout() const { return printing->Layout(); }
    PrintChoices& Choices() const { return printing->Choices(); }

    // An element of a colour on a side, in the card's middle.
    CElement& AddElement(int side, ARGB colour)
    {
        auto element = std::make_unique<CRectangle>(Point(150, 100), Point(250, 200));
        element->side = side;
        element->fillColor = colour;
        document.elements.push_back(std::move(element));
        return *document.elements.back();
    }

    void MakeTwoSided()
    {
        AddElement(1, frontElementColour);
        AddElement(2, backElementColour);
        document.sideCount = 2;
    }

    // Page n drawn at 100 dots per inch on the printable area of a sheet, letter unless given.
    QImage Page(int page, const QPointF& printableOffset = {}, const QSizeF& paper = QSizeF(8.5, 11))
    {
        QImage image((paper * 100).toSize(), QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::black);
        QPainter painter(&image);
        printing->PrintSheet(painter, page, printableOffset, paper);
        return image;
    }

    // Where a cell's card lies on the printable area at no offset: a quarter inch in from the
    // card origin's half inch, the top margin taking exactly the origin.
    static QPoint CardCorner(int row, int column) { return {75 + 350 * (column - 1), 50 + 200 * (row - 1)}; }

    // The cells whose card shows the colour at its corner's inside.
    static std::vector<std::pair<int, int>> CellsIn(const QImage& image, ARGB colour)
    {
        std::vector<std::pair<int, int>> cells;
        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 2; ++column)
                if (image.pixel(CardCorner(row, column) + QPoint(20, 20)) == Rgb(colour))
                    cells.emplace_back(row, column);
        return cells;
    }

    static bool BlackNear(const QImage& image, QPoint at)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((image.pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == 0)
                    return true;
        return false;
    }

    CPlaketsDoc document;
    std::unique_ptr<CPlaketsView> view;
    CCardPrinting* printing = nullptr;
};

using Cells = std::vector<std::pair<int, int>>;

const Cells allCells = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}};

} // namespace

TEST_F(Printing, TheFirstSheetStartsAtTheStartCellAndLaterOnesAtTheFirst)
{
    Layout().startRow = 2;
    Layout().startColumn = 2;
    Choices().pagesToPrint = 2;
    const QImage first = Page(1);
    EXPECT_EQ(CellsIn(first, frontColour), (Cells{{2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}}));
    // The printable area is white where no card lies.
    EXPECT_EQ(first.pixel(CardCorner(1, 1) + QPoint(20, 20)), white);
    EXPECT_EQ(first.pixel(5, 5), white);
    EXPECT_EQ(CellsIn(Page(2), frontColour), allCells);
    EXPECT_EQ(printing->LastPage(), 2);
}

TEST_F(Printing, ThePreviewShowsTheSelectionsHandlesOverEveryCard)
{
    constexpr QRgb black = 0xFF000000;
    constexpr QRgb red = 0xFFFF0000;
    MakeTwoSided();
    Choices().sideToPrint = -1;
    CElement& front = *document.elements.front();
    CElement& locked = AddElement(1, frontElementColour);
    locked.MoveTo(60, 60, 100, 90);
    locked.locked = 1;
    // The element lies 100 units right of and 50 below its card's corner; at 100 dots per inch
    // its top-left handle covers the 5 pixels up and left of its own corner.
    const auto handleAt = [](QPoint corner, QPoint element) { return corner + element - QPoint(3, 3); };

    const QImage unselected = Page(1);
    document.AddToSelection(&front);
    document.AddToSelection(&locked);
    const QImage selected = Page(1);
    for (const auto& [row, column] : allCells) {
        const QPoint corner = CardCorner(row, column);
        EXPECT_EQ(unselected.pixel(handleAt(corner, {100, 50})), Rgb(frontColour)) << row << ", " << column;
        EXPECT_EQ(selected.pixel(handleAt(corner, {100, 50})), black) << row << ", " << column;
        // The bottom-right handle, and a locked element's red ones.
        EXPECT_EQ(selected.pixel(handleAt(corner, {200 + 6, 150 + 6})), black) << row << ", " << column;
        EXPECT_EQ(selected.pixel(handleAt(corner, {10, 10})), red) << row << ", " << column;
    }
    // The back's pages show no handles of front elements.
    EXPECT_EQ(Page(2).pixel(handleAt(CardCorner(1, 1), {100, 50})), Rgb(backColour));
}

TEST_F(Printing, BothSidesPrintBacksOnEvenPagesBehindTheirFronts)
{
    MakeTwoSided();
    Choices().sideToPrint = -1;
    Choices().pagesToPrint = 3;
    Layout().startRow = 4;
    Layout().startColumn = 2;
    ASSERT_EQ(printing->LastPage(), 6);
    // With equal margins left and right a back page's columns simply swap places.
    const Cells firstFronts = {{4, 2}, {5, 1}, {5, 2}};
    const Cells firstBacks = {{4, 1}, {5, 1}, {5, 2}};
    for (int page = 1; page <= 6; ++page) {
        const bool back = page % 2 == 0;
        const QImage image = Page(page);
        EXPECT_EQ(CellsIn(image, back ? backColour : frontColour), page > 2 ? allCells
                                                                   : back   ? firstBacks
                                                                            : firstFronts)
            << page;
        // Each cell holds the elements of the page's side only.
        const QPoint middle = CardCorner(5, 1) + QPoint(150, 100);
        EXPECT_EQ(image.pixel(middle), Rgb(back ? backElementColour : frontElementColour)) << page;
        EXPECT_EQ(printing->SideOfPage(page), back ? 2 : 1);
    }
}

TEST_F(Printing, BackPagesMirrorTheirFrontsAboutTheSheetsLongCentreLine)
{
    MakeTwoSided();
    Layout().rows = 3;
    Layout().startRow = 2;
    Layout().startColumn = 2;
    // Half an inch left of the first column, an inch right of the second on a letter sheet.
    Layout().leftMargin = 0.5f;
    Choices().cropMarks = true;
    // From the paper's corner the first sheet's fronts are (2, 2) at (400, 250), (3, 1) at
    // (50, 450) and (3, 2) at (400, 450). Turned over on its long edge, an upright sheet brings a
    // card's x to 850 - x - 350; a sheet lying across (11 x 8.5 inches) brings y to 850 - y - 200.
    const struct
    {
        const char* what;
        int sideToPrint;
        int page;
        QPointF printableOffset;
        QSizeF paper;
        QPoint alone; // the back of (2, 2), with no card beside it
        bool across;
    } cases[] = {
        {"the back page of both sides", -1, 2, {}, {8.5, 11}, {100, 250}, false},
        {"the back alone, for a sheet fed again", 2, 1, {}, {8.5, 11}, {100, 250}, false},
        {"a printable area a quarter inch in", -1, 2, {0.25, 0.25}, {8.5, 11}, {75, 225}, false},
        {"a sheet lying across", -1, 2, {}, {11, 8.5}, {400, 400}, true},
    };
    for (const auto& c : cases) {
        Choices().sideToPrint = c.sideToPrint;
        const QImage image = Page(c.page, c.printableOffset, c.paper);
        // From the back of (2, 2) to those of (2, 1) and of (3, 2).
        const QPoint toFirstColumn = c.across ? QPoint(-350, 0) : QPoint(350, 0);
        const QPoint toThirdRow = c.across ? QPoint(0, -200) : QPoint(0, 200);
        const auto expect = [&](QPoint at, QRgb colour) {
            EXPECT_EQ(image.pixel(at), colour) << c.what << " at " << at.x() << ", " << at.y();
        };
        expect(c.alone + QPoint(2, 2), Rgb(backColour));
        expect(c.alone + QPoint(347, 197), Rgb(backColour));
        for (const QPoint outside :
             {QPoint(-2, 10), QPoint(352, 10), c.across ? QPoint(10, 202) : QPoint(10, -2)})
            expect(c.alone + outside, white);
        // The elements are not mirrored: the back element lies 100 to 200 units from its card's
        // left edge, not 150 to 250.
        expect(c.alone + QPoint(120, 100), Rgb(backElementColour));
        expect(c.alone + QPoint(220, 100), Rgb(backColour));
        // The back of (2, 1), which is not printed, and those of (3, 2) and (3, 1).
        expect(c.alone + toFirstColumn + QPoint(100, 20), white);
        expect(c.alone + toThirdRow + QPoint(10, 10), Rgb(backColour));
        expect(c.alone + toThirdRow + toFirstColumn + QPoint(10, 10), Rgb(backColour));
    }

    // The marks are the front's seen through the paper: the first column's ticks mark the outer
    // edge, which on the back is the right one.
    Choices().sideToPrint = -1;
    const QImage back = Page(4);
    EXPECT_TRUE(BlackNear(back, QPoint(450 + 350 + 5, 450)));
    EXPECT_FALSE(BlackNear(back, QPoint(450 - 5, 450)));
    EXPECT_FALSE(BlackNear(back, QPoint(50 - 5, 450)));
    const QImage front = Page(3);
    EXPECT_TRUE(BlackNear(front, QPoint(50 - 5, 450)));
}

TEST_F(Printing, TheSideChosenPrintsOnEveryPage)
{
    const struct
    {
        const char* what;
        bool twoSided;
        int sideToPrint;
        ARGB cardColour;
        ARGB elementColour;
    } cases[] = {
        {"back of a two-sided card", true, 2, backColour, backElementColour},
        {"front of a two-sided card", true, 1, frontColour, frontElementColour},
        // Without back elements the card prints its front whatever side is asked.
        {"back of a one-sided card", false, 2, frontColour, frontElementColour},
        {"both sides of a one-sided card", false, -1, frontColour, frontElementColour},
    };
    for (const auto& c : cases) {
        document.elements.clear();
        document.currentSide = 2;
        AddElement(1, frontElementColour);
        if (c.twoSided)
            AddElement(2, backElementColour);
        Choices().sideToPrint = c.sideToPrint;
        Choices().pagesToPrint = 2;
        EXPECT_EQ(printing->LastPage(), 2) << c.what;
        for (int page = 1; page <= 2; ++page) {
            const QImage image = Page(page);
            EXPECT_EQ(CellsIn(image, c.cardColour), allCells) << c.what << " page " << page;
            EXPECT_EQ(image.pixel(CardCorner(1, 1) + QPoint(150, 100)), Rgb(c.elementColour)) << c.what;
        }
    }
}

TEST_F(Printing, PlacesCellsByMarginsFromThePapersEdgeAndGaps)
{
    // A left margin of 0.75 inch on a printer whose printable area starts 0.25 inch from the
    // paper's edge puts the first card half an inch into the printable area.
    const QImage image = Page(1, QPointF(0.25, 0.25));
    const PrintedPage page = printing->PageOf(1, QPointF(0.25, 0.25), QSizeF(8.5, 11));
    EXPECT_FLOAT_EQ(page.placed.leftMargin, 0.0f);
    EXPECT_FLOAT_EQ(page.placed.topMargin, -0.25f);
    EXPECT_EQ(image.pixel(50, 25), Rgb(frontColour));
    EXPECT_EQ(image.pixel(49, 25), white);
    EXPECT_EQ(image.pixel(50, 24), white);

    // Gaps are whole hundredths cut toward zero: 0.29 inch is 28 of them.
    Layout().columnGap = 0.29f;
    Layout().rowGap = 0.1f;
    const QImage spaced = Page(1);
    EXPECT_EQ(spaced.pixel(75 + 350 + 28, 60), Rgb(frontColour));
    EXPECT_EQ(spaced.pixel(75 + 350 + 27, 60), white);
    EXPECT_EQ(spaced.pixel(80, 50 + 200 + 10), Rgb(frontColour));
    EXPECT_EQ(spaced.pixel(80, 50 + 200 + 9), white);
}

TEST_F(Printing, CropMarksLieOnlyAlongTheFirstRowAndColumn)
{
    Choices().cropMarks = true;
    const QImage image = Page(1);
    // Ticks above the cards of the first row, at both of their edges.
    EXPECT_TRUE(BlackNear(image, CardCorner(1, 1) + QPoint(0, -5)));
    EXPECT_TRUE(BlackNear(image, CardCorner(1, 2) + QPoint(0, -5)));
    EXPECT_TRUE(BlackNear(image, CardCorner(1, 2) + QPoint(350, -5)));
    // Ticks left of the cards of the first column, at their top and bottom edges.
    EXPECT_TRUE(BlackNear(image, CardCorner(3, 1) + QPoint(-5, 0)));
    EXPECT_TRUE(BlackNear(image, CardCorner(5, 1) + QPoint(-5, 200)));
    // None between the cards.
    EXPECT_FALSE(BlackNear(image, CardCorner(2, 1) + QPoint(0, -5)));
    EXPECT_FALSE(BlackNear(image, CardCorner(3, 2) + QPoint(5, 0)));
    EXPECT_FALSE(BlackNear(image, CardCorner(3, 2) + QPoint(-5, 0)));

    Choices().cropMarks = false;
    Choices().cornerMarks = true;
    const QImage corners = Page(1);
    // A cross at every card's top-left and bottom-right corner.
    EXPECT_TRUE(BlackNear(corners, CardCorner(3, 2) + QPoint(-5, 0)));
    EXPECT_TRUE(BlackNear(corners, CardCorner(3, 2) + QPoint(0, -5)));
    EXPECT_TRUE(BlackNear(corners, CardCorner(3, 2) + QPoint(355, 200)));
    EXPECT_FALSE(BlackNear(corners, CardCorner(1, 2) + QPoint(355, 0)));
    EXPECT_FALSE(BlackNear(corners, CardCorner(1, 1) + QPoint(100, -5)));
}

TEST_F(Printing, AFailingElementEndsItsSheetWithAMessage)
{
    RecordingMessageBox messages;
    document.elements.push_back(std::make_unique<FailingElement>());
    document.elements.back()->side = 1;
    const QImage image = Page(1);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "Unexpected Error occurred... \nPlease close and re-open the application and try again!");
    EXPECT_EQ(messages.Calls()[0].icon, IMessageBox::Icon::error);
    // The cells were drawn before the elements.
    EXPECT_EQ(CellsIn(image, frontColour), allCells);
}

TEST_F(Printing, PrintAsksHowToPrintAndCanExportInstead)
{
    std::vector<QString> exports;
    ScopedModalDialog<ExportOptions> exportOptions([&](ExportOptions& options) {
        exports.push_back(options.fileType);
        return false;
    });
    int optionRuns = 0;
    ScopedModalDialog<PrintOptions> options([&](PrintOptions&) {
        ++optionRuns;
        return false;
    });
    std::optional<int> choice;
    ScopedModalDialog<PrintWaysChoice> ways([&](PrintWaysChoice& ways) {
        if (choice)
            ways.choice = *choice;
        return choice.has_value();
    });
    QTemporaryDir folder;
    PdfPrinterDialogs printer(folder.filePath(QStringLiteral("job.pdf")));

    EXPECT_TRUE(view->OnCommand(CommandId::FilePrint));
    EXPECT_EQ(optionRuns, 0);
    EXPECT_TRUE(printer.dialogLastPages.empty());

    choice = PrintWaysChoice::exportFirst;
    view->OnCommand(CommandId::FilePrint);
    // Exporting runs Export As PDF.
    EXPECT_EQ(exports, std::vector<QString>{QStringLiteral("pdf")});
    EXPECT_EQ(optionRuns, 0);

    // Cancel in the print options keeps the layout and goes on to the print dialog.
    choice = PrintWaysChoice::printHere;
    printer.accept = false;
    view->OnCommand(CommandId::FilePrint);
    EXPECT_EQ(optionRuns, 1);
    EXPECT_EQ(printer.dialogLastPages, std::vector<int>{1});
    EXPECT_EQ(Layout().rows, 5);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("job.pdf"))));

    CCmdUI print(CommandId::FilePrint);
    CCmdUI preview(CommandId::FilePrintPreview);
    EXPECT_TRUE(view->OnUpdateCommand(print) && print.IsEnabled());
    EXPECT_TRUE(view->OnUpdateCommand(preview) && preview.IsEnabled());
}

TEST_F(Printing, TheOptionsDialogWorksInTheDisplayUnit)
{
    UnitType = 1;
    document.sheetWidth = 1100;
    document.sheetHeight = 850;
    Layout().rows = 4;
    Layout().columns = 3;
    Layout().startRow = 2;
    Layout().rowGap = 0.5f;
    Layout().leftMargin = 1.0f;
    Choices().cornerMarks = true;
    Choices().pagesToPrint = 7;
    std::optional<PrintOptions> given;
    const SheetLayout chosen{.rows = 2,
                             .columns = 3,
                             .startColumn = 3,
                             .rowGap = 1.0f,
                             .leftMargin = 0.5f,
                             .sheetWidth = 827,
                             .sheetHeight = 1169};
    ScopedModalDialog<PrintOptions> options([&](PrintOptions& options) {
        given = options;
        options.sheetLayout = chosen;
        options.cornerMarks = false;
        options.cropMarks = true;
        options.pagesToPrint = 4;
        options.sideToPrint = -1;
        return true;
    });
    printing->RunPrintOptions();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->callerId, 0);
    EXPECT_EQ(given->unit, 1);
    EXPECT_EQ(given->pagesToPrint, 1);
    EXPECT_TRUE(given->cornerMarks);
    // In inches, on the document's sheet: the dialog shows them in the display unit.
    EXPECT_EQ(given->sheetLayout, (SheetLayout{.rows = 4,
                                               .columns = 3,
                                               .startRow = 2,
                                               .rowGap = 0.5f,
                                               .leftMargin = 1.0f,
                                               .sheetWidth = 1100,
                                               .sheetHeight = 850}));

    EXPECT_EQ(SheetForCard(Layout(), document), chosen);
    EXPECT_FALSE(Choices().cornerMarks);
    EXPECT_TRUE(Choices().cropMarks);
    EXPECT_EQ(Choices().pagesToPrint, 4);
    EXPECT_EQ(Choices().sideToPrint, -1);
    EXPECT_EQ(document.sheetWidth, 827);
    EXPECT_EQ(document.sheetHeight, 1169);
}

TEST_F(Printing, AnAbsurdSheetNeverReachesTheDialogOrTheDocument)
{
    document.sheetWidth = 0;
    document.sheetHeight = 5000000;
    std::optional<PrintOptions> given;
    ScopedModalDialog<PrintOptions> options([&](PrintOptions& options) {
        given = options;
        options.sheetLayout.sheetWidth = -5;
        return true;
    });
    printing->RunPrintOptions();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->sheetLayout.sheetWidth, 850);
    EXPECT_EQ(given->sheetLayout.sheetHeight, 1100);
    EXPECT_EQ(document.sheetWidth, 0);
    EXPECT_EQ(document.sheetHeight, 5000000);
}

TEST_F(Printing, PrintsATwoSidedJobToAPdfFile)
{
    MakeTwoSided();
    document.AddToSelection(document.elements.front().get());
    // A landscape sheet, as an upright card's layout is.
    document.sheetWidth = 1100;
    document.sheetHeight = 850;
    ScopedModalDialog<PrintWaysChoice> ways([](PrintWaysChoice&) { return true; });
    ScopedModalDialog<PrintOptions> options([](PrintOptions& options) {
        options.sheetLayout.rows = 3;
        options.sheetLayout.columns = 2;
        options.pagesToPrint = 3;
        options.sideToPrint = -1;
        options.cropMarks = true;
        return true;
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.pdf"));
    PdfPrinterDialogs printer(path);
    view->OnCommand(CommandId::FilePrint);

    // No selection handles reach the paper.
    EXPECT_TRUE(document.selection.empty());
    EXPECT_EQ(printer.dialogLastPages, std::vector<int>{6});
    EXPECT_EQ(printer.pageSize.id(), QPageSize::Letter);
    EXPECT_EQ(printer.orientation, QPageLayout::Landscape);
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("792 x 612 pts"))) << info.toStdString();

    // Pages 1 and 2, rendered at 100 dots per inch from the paper's corner: the front, and the back
    // turned over on the sheet's long edge, so that its rows come in the reverse order; the first
    // column 0.75 inch from the left edge, the first front row 0.5 inch from the top and the first
    // back row 0.5 inch from the bottom.
    const struct
    {
        int page;
        ARGB card;
        ARGB element;
        int firstRowTop;
        int thirdRowTop;
        int beyondFirstRow; // the sheet's margin just outside the first row
    } pages[] = {{1, frontColour, frontElementColour, 50, 450, 45},
                 {2, backColour, backElementColour, 600, 200, 805}};
    for (const auto& [page, card, element, firstRowTop, thirdRowTop, beyondFirstRow] : pages) {
        const QString image = folder.filePath(QStringLiteral("page%1").arg(page));
        Poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), path, image});
        const QImage rendered(image + QStringLiteral(".png"));
        ASSERT_EQ(rendered.size(), QSize(1100, 850)) << page;
        const auto near = [](QRgb pixel, ARGB colour) {
            return std::abs(qRed(pixel) - qRed(colour)) < 8 && std::abs(qGreen(pixel) - qGreen(colour)) < 8 &&
                   std::abs(qBlue(pixel) - qBlue(colour)) < 8;
        };
        EXPECT_TRUE(near(rendered.pixel(80, firstRowTop + 5), card)) << page;
        EXPECT_TRUE(near(rendered.pixel(70, firstRowTop + 5), white)) << page;
        EXPECT_TRUE(near(rendered.pixel(80, beyondFirstRow), white)) << page;
        EXPECT_TRUE(near(rendered.pixel(75 + 350 + 20, thirdRowTop + 20), card))
            << page << " third row, second column";
        EXPECT_TRUE(near(rendered.pixel(75 + 150, firstRowTop + 100), element)) << page;
        EXPECT_TRUE(near(rendered.pixel(75 + 350 * 2 + 20, firstRowTop + 10), white))
            << page << " no third column";
    }
}

TEST_F(Printing, PreviewShowsTheJobsPagesAndKeepsTheSelection)
{
    MakeTwoSided();
    document.AddToSelection(document.elements.front().get());
    ScopedModalDialog<PrintOptions> options([](PrintOptions& options) {
        options.sheetLayout.rows = 5;
        options.sheetLayout.columns = 2;
        options.pagesToPrint = 2;
        options.sideToPrint = -1;
        return true;
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("preview.pdf"));
    PdfPrinterDialogs printer(path);
    view->OnCommand(CommandId::FilePrintPreview);
    EXPECT_EQ(printer.previews, 1);
    EXPECT_TRUE(printer.dialogLastPages.empty());
    EXPECT_EQ(document.selection.size(), 1u);
    EXPECT_EQ(printer.pageSize.id(), QPageSize::Letter);
    EXPECT_EQ(printer.orientation, QPageLayout::Portrait);
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info.toStdString();
}
