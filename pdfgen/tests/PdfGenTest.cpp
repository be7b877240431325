/*
 * Drives the PDF library through its handle interface and inspects the files it writes with
 * PdfTools. Each test starts from the fixture's fresh document and temporary folder, sets the
 * properties it needs, then begins, draws and ends in the order the library demands. Some tests
 * compare stored pixels and rendered pages with the picture that went in; the others provoke
 * refusals and check the codes and messages. Output is one fixed path in the folder, shared by the
 * helpers and the checks.
 */
#include "PDFGen.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfTools.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The interface takes file names as bytes. This encoding is the counterpart of the
// QFile::decodeName with which StretchDraw turns them back, so names outside ASCII in the folder's
// path survive.
std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A document made step by step in a temporary folder, freed at the end.
class PdfGen : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test's body, but TearDown still runs, which is why it looks
    // at the handle first.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pdf = CreatePdf(0, 0);
        ASSERT_NE(pdf, 0);
    }

    void TearDown() override
    {
        // Zero means that there is nothing to free: either creation failed or the test freed the
        // document itself and cleared the handle.
        if (pdf != 0) {
            EXPECT_EQ(FreePdf(pdf), PDFGEN_OK);
        }
    }

    // A picture of one colour with a few pixels of others, so a lossy copy would show.
    QString Picture(const QString& name, int width, int height, QColor colour)
    {
        // The other pixels lie in every seventh column, so pictures up to seven columns wide have
        // just the one at the corner. In a picture 200 high, column 7 gets its pixel in row 21
        // with red 3, green 77 and blue 200. Tests that look for the plain colour have to pick a
        // place off these pixels.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        for (int x = 0; x < width; x += 7)
            image.setPixel(x, (x * 3) % height, qRgb((x * 37) & 0xFF, (x * 11) & 0xFF, 200));
        const QString path = folder.filePath(name);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // A failed ASSERT leaves only this helper; the test that called it carries on, with the
    // failure recorded.
    void SetPage(int width, int height)
    {
        ASSERT_EQ(SetNumProp(pdf, PDFGEN_PROP_PAGE_WIDTH, width), PDFGEN_OK);
        ASSERT_EQ(SetNumProp(pdf, PDFGEN_PROP_PAGE_HEIGHT, height), PDFGEN_OK);
    }

    QString Output() const { return folder.filePath(QStringLiteral("out.pdf")); }

    void SetOutput()
    {
        ASSERT_EQ(SetStrProp(pdf, PDFGEN_PROP_FILE_NAME, Bytes(Output()).c_str()), PDFGEN_OK);
    }

    // Deletes its contents when the fixture is destroyed, which comes after TearDown, so the files
    // last as long as the document.
    QTemporaryDir folder;
    PDFHANDLE pdf = 0;
};

} // namespace

TEST_F(PdfGen, WritesThePictureWithoutLossOverAPageOfTheGivenSize)
{
    const QString picture = Picture(QStringLiteral("page.bmp"), 350, 200, QColor(30, 120, 200));
    ASSERT_EQ(SetStrProp(pdf, PDFGEN_PROP_AUTHOR, "www.korvane.example"), PDFGEN_OK);
    // 889 and 508 tenths of a millimetre are 3.5 by 2 inches, the 252 x 144 points expected below.
    SetPage(889, 508);
    ASSERT_EQ(SetNumProp(pdf, PDFGEN_PROP_COMPRESS, 1), PDFGEN_OK);
    SetOutput();
    ASSERT_EQ(BeginDoc(pdf), PDFGEN_OK);
    ASSERT_EQ(StretchDrawFromFile(pdf, 0, 0, 889, 508, Bytes(picture).c_str()), PDFGEN_OK);
    ASSERT_EQ(EndDoc(pdf), PDFGEN_OK);

    EXPECT_TRUE(PdfTools::Check(Output()));
    const QMap<QString, QString> info = PdfTools::Info(Output());
    EXPECT_EQ(info.value(QStringLiteral("Page 1 size")), QStringLiteral("252 x 144 pts"));
    EXPECT_EQ(info.value(QStringLiteral("Author")), QStringLiteral("www.korvane.example"));
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("1"));

    // The stored picture comes out pixel for pixel as it went in.
    const std::vector<QImage> stored = PdfTools::Images(Output(), folder.filePath(QStringLiteral("stored")));
    ASSERT_EQ(stored.size(), 1u);
    // Images compare equal only in the same pixel format, so the source is brought to RGB32 first.
    EXPECT_EQ(stored[0], QImage(picture).convertToFormat(QImage::Format_RGB32));

    // Stretched over the whole page: the page's corners show the picture's colour.
    const QImage page = PdfTools::Render(Output(), 1, 72, folder.filePath(QStringLiteral("page")));
    // At 72 dots per inch one point becomes one pixel.
    ASSERT_EQ(page.size(), QSize(252, 144));
    // Both probes lie to the right of the odd pixels. The last of those is in column 343 of 350,
    // which lands near page column 247 (343 * 252 / 350), so columns 250 and 251 show the fill
    // alone.
    EXPECT_EQ(QColor(page.pixel(251, 143)), QColor(30, 120, 200));
    EXPECT_EQ(QColor(page.pixel(250, 1)), QColor(30, 120, 200));
}

TEST_F(PdfGen, TakesThePictureOfALetterSheetAt600DotsPerInch)
{
    // 5100 x 6600 pixels: more than the 128 MB of pixels that Qt's image readers take by default.
    QImage sheet(5100, 6600, QImage::Format_RGB32);
    // At 4 bytes a pixel this makes 134,640,000 bytes, just above the 134,217,728 of 128 MB.
    sheet.fill(QColor(30, 120, 200));
    // The patch sits in one corner, so a picture drawn upside down or mirrored would fail the
    // check on the rendered page.
    for (int y = 0; y < 660; ++y)
        for (int x = 0; x < 510; ++x)
            sheet.setPixel(x, y, qRgb(250, 40, 10));
    const QString picture = folder.filePath(QStringLiteral("sheet.bmp"));
    ASSERT_TRUE(sheet.save(picture, "BMP"));
    // Gives back the test's own copy of the pixels before the library loads the file into memory
    // again.
    sheet = QImage();
    SetPage(2159, 2794);
    SetOutput();
    ASSERT_EQ(BeginDoc(pdf), PDFGEN_OK);
    ASSERT_EQ(StretchDrawFromFile(pdf, 0, 0, 2159, 2794, Bytes(picture).c_str()), PDFGEN_OK);
    ASSERT_EQ(EndDoc(pdf), PDFGEN_OK);

    EXPECT_TRUE(PdfTools::Check(Output()));
    EXPECT_EQ(PdfTools::ImageSizes(Output()), std::vector<QSize>{QSize(5100, 6600)});
    // The top-left tenth of the sheet in its own colour.
    const QImage page = PdfTools::Render(Output(), 1, 20, folder.filePath(QStringLiteral("page")));
    // 8.5 by 11 inches at 20 dots per inch. Each rendered pixel covers 30 x 30 of the sheet's, so
    // the patch takes up 17 x 22 pixels here.
    ASSERT_EQ(page.size(), QSize(170, 220));
    // Leaves room for rounding when the renderer scales the sheet down; the two colours are far
    // further apart than 2.
    const auto near = [](QRgb pixel, QRgb colour) {
        return std::abs(qRed(pixel) - qRed(colour)) <= 2 && std::abs(qGreen(pixel) - qGreen(colour)) <= 2 &&
               std::abs(qBlue(pixel) - qBlue(colour)) <= 2;
    };
    // The first probe is in the middle of the patch, the second well outside it.
    EXPECT_TRUE(near(page.pixel(8, 10), qRgb(250, 40, 10)));
    EXPECT_TRUE(near(page.pixel(100, 100), qRgb(30, 120, 200)));
}

TEST_F(PdfGen, EachNewPageTakesTheNextPictureInOrder)
{
    const QString front = Picture(QStringLiteral("1.bmp"), 40, 20, Qt::red);
    const QString back = Picture(QStringLiteral("2.bmp"), 40, 20, Qt::blue);
    // Set once for the whole document: the second page has to come out in the same size without
    // being told.
    SetPage(2159, 2794);
    SetOutput();
    ASSERT_EQ(BeginDoc(pdf), PDFGEN_OK);
    ASSERT_EQ(StretchDrawFromFile(pdf, 0, 0, 2159, 2794, Bytes(front).c_str()), PDFGEN_OK);
    ASSERT_EQ(NewPage(pdf), PDFGEN_OK);
    ASSERT_EQ(StretchDrawFromFile(pdf, 0, 0, 2159, 2794, Bytes(back).c_str()), PDFGEN_OK);
    ASSERT_EQ(EndDoc(pdf), PDFGEN_OK);

    EXPECT_TRUE(PdfTools::Check(Output()));
    const QMap<QString, QString> info = PdfTools::Info(Output());
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_EQ(info.value(QStringLiteral("Page 1 size")), QStringLiteral("612 x 792 pts (letter)"));
    EXPECT_EQ(info.value(QStringLiteral("Page 2 size")), QStringLiteral("612 x 792 pts (letter)"));
    const std::vector<QImage> stored = PdfTools::Images(Output(), folder.filePath(QStringLiteral("p")));
    ASSERT_EQ(stored.size(), 2u);
    // Row 1, column 1 holds the plain colour, as column 1 gets none of the odd pixels.
    EXPECT_EQ(QColor(stored[0].pixel(1, 1)), QColor(Qt::red));
    EXPECT_EQ(QColor(stored[1].pixel(1, 1)), QColor(Qt::blue));
}

TEST_F(PdfGen, DrawsIntoAPartOfThePageMeasuredFromItsTopLeftCorner)
{
    const QString picture = Picture(QStringLiteral("part.bmp"), 10, 10, Qt::black);
    SetPage(254, 254); // one inch square
    SetOutput();
    ASSERT_EQ(BeginDoc(pdf), PDFGEN_OK);
    // The top-left quarter.
    ASSERT_EQ(StretchDrawFromFile(pdf, 0, 0, 127, 127, Bytes(picture).c_str()), PDFGEN_OK);
    ASSERT_EQ(EndDoc(pdf), PDFGEN_OK);
    const QImage page = PdfTools::Render(Output(), 1, 100, folder.filePath(QStringLiteral("quarter")));
    // One inch at 100 dots per inch, so the drawn quarter should end at pixel 50 in both
    // directions.
    ASSERT_EQ(page.size(), QSize(100, 100));
    // Falls on the picture's last pixel, 9 across and 9 down, since each of its 10 pixels covers 5
    // of the page's.
    EXPECT_EQ(QColor(page.pixel(45, 45)), QColor(Qt::black));
    EXPECT_EQ(QColor(page.pixel(55, 55)), QColor(Qt::white));
    // Tells top from bottom: a rectangle measured up from the lower edge would cover rows 50 to 99
    // and turn this pixel black.
    EXPECT_EQ(QColor(page.pixel(45, 55)), QColor(Qt::white));
}

TEST_F(PdfGen, RefusesCallsOutOfOrderAndBadArguments)
{
    const QString picture = Picture(QStringLiteral("x.bmp"), 4, 4, Qt::green);
    const std::string pictureName = Bytes(picture);
    // Before the document begins.
    EXPECT_EQ(StretchDrawFromFile(pdf, 0, 0, 10, 10, pictureName.c_str()), PDFGEN_E_STATE);
    EXPECT_EQ(NewPage(pdf), PDFGEN_E_STATE);
    EXPECT_EQ(EndDoc(pdf), PDFGEN_E_STATE);
    EXPECT_EQ(BeginDoc(pdf), PDFGEN_E_STATE) << "no page size yet";

    struct Property
    {
        int id;
        int value;
        int expected;
    };
    // The order matters. The refused values come first, and the last two entries are accepted and
    // give the document the page size that BeginDoc needs further down.
    const Property numbers[] = {
        {PDFGEN_PROP_PAGE_WIDTH, 0, PDFGEN_E_ARGUMENT},
        {PDFGEN_PROP_PAGE_WIDTH, -889, PDFGEN_E_ARGUMENT},
        {PDFGEN_PROP_PAGE_HEIGHT, PDFGEN_MAX_PAGE_SIZE + 1, PDFGEN_E_ARGUMENT},
        {PDFGEN_PROP_PAGE_HEIGHT, PDFGEN_MIN_PAGE_SIZE - 1, PDFGEN_E_ARGUMENT},
        {PDFGEN_PROP_COMPRESS, 2, PDFGEN_E_ARGUMENT},
        {99, 1, PDFGEN_E_ARGUMENT},
        {PDFGEN_PROP_PAGE_WIDTH, PDFGEN_MAX_PAGE_SIZE, PDFGEN_OK},
        {PDFGEN_PROP_PAGE_HEIGHT, PDFGEN_MIN_PAGE_SIZE, PDFGEN_OK},
    };
    for (const Property& property : numbers)
        EXPECT_EQ(SetNumProp(pdf, property.id, property.value), property.expected)
            << property.id << " = " << property.value;
    EXPECT_EQ(SetStrProp(pdf, PDFGEN_PROP_AUTHOR, nullptr), PDFGEN_E_ARGUMENT);
    EXPECT_EQ(SetStrProp(pdf, 12, "x"), PDFGEN_E_ARGUMENT);

    ASSERT_EQ(BeginDoc(pdf), PDFGEN_OK);
    EXPECT_EQ(BeginDoc(pdf), PDFGEN_E_STATE);
    EXPECT_EQ(SetNumProp(pdf, PDFGEN_PROP_PAGE_WIDTH, 889), PDFGEN_E_STATE) << "pages keep their size";
    EXPECT_EQ(StretchDrawFromFile(pdf, 0, 0, 10, 10, nullptr), PDFGEN_E_ARGUMENT);
    // Left equals right, so the rectangle has no width although its height is fine.
    EXPECT_EQ(StretchDrawFromFile(pdf, 10, 0, 10, 10, pictureName.c_str()), PDFGEN_E_ARGUMENT);
    EXPECT_EQ(StretchDrawFromFile(pdf, 0, 0, 10, 10, Bytes(folder.filePath("missing.bmp")).c_str()),
              PDFGEN_E_FILE);
    QFile garbage(folder.filePath(QStringLiteral("garbage.bmp")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // Starts with the two letters that mark a BMP file, so the failure comes from the contents and
    // not from an unfamiliar type.
    garbage.write("BM not a bitmap at all");
    garbage.close();
    EXPECT_EQ(StretchDrawFromFile(pdf, 0, 0, 10, 10, Bytes(garbage.fileName()).c_str()), PDFGEN_E_FILE);
    // After a refused picture the document still takes one.
    EXPECT_EQ(StretchDrawFromFile(pdf, 0, 0, 10, 10, pictureName.c_str()), PDFGEN_OK);
    // This refusal does not end the document, so the name can still be set and EndDoc tried again.
    EXPECT_EQ(EndDoc(pdf), PDFGEN_E_STATE) << "no file name";

    ASSERT_EQ(SetStrProp(pdf, PDFGEN_PROP_FILE_NAME, Bytes(folder.filePath("no/such/folder/x.pdf")).c_str()),
              PDFGEN_OK);
    // Here the document has everything it needs and fails on the missing folder. It counts as
    // ended all the same, which the next two calls show.
    EXPECT_EQ(EndDoc(pdf), PDFGEN_E_FILE);
    EXPECT_EQ(NewPage(pdf), PDFGEN_E_STATE) << "an ended document takes no pages";
    EXPECT_EQ(EndDoc(pdf), PDFGEN_E_STATE);
}

TEST_F(PdfGen, TellsTheCauseOfTheLastFailure)
{
    const auto lastError = [this] {
        // Filled beforehand, so an empty result proves that the call wrote a terminator and did
        // not merely leave the buffer alone.
        char buffer[256] = "untouched";
        EXPECT_EQ(GetErrorMsg(pdf, buffer, sizeof buffer), PDFGEN_OK);
        return std::string(buffer);
    };
    EXPECT_EQ(lastError(), "");
    EXPECT_EQ(SetNumProp(pdf, PDFGEN_PROP_PAGE_WIDTH, 53340), PDFGEN_E_ARGUMENT);
    // 53340 is in tenths, hence 5334.0 mm. The limits in these two messages are 50800 and 11
    // tenths.
    EXPECT_EQ(lastError(), "A page 5334.0 mm wide is larger than a PDF page can be (5080.0 mm at most).");
    EXPECT_EQ(SetNumProp(pdf, PDFGEN_PROP_PAGE_HEIGHT, 5), PDFGEN_E_ARGUMENT);
    EXPECT_EQ(lastError(), "A page 0.5 mm high is smaller than a PDF page can be (1.1 mm at least).");
    // The refused sizes were not kept, so both have to be given now.
    SetPage(254, 254);
    SetOutput();
    ASSERT_EQ(BeginDoc(pdf), PDFGEN_OK);
    const std::string missing = Bytes(folder.filePath(QStringLiteral("missing.bmp")));
    EXPECT_EQ(StretchDrawFromFile(pdf, 0, 0, 254, 254, missing.c_str()), PDFGEN_E_FILE);
    EXPECT_EQ(lastError(), "The page picture " + missing + " is missing.");
    // The text is cut to fit a small buffer.
    char small[8];
    EXPECT_EQ(GetErrorMsg(pdf, small, sizeof small), PDFGEN_OK);
    // Seven characters and the terminator fill the 8 bytes.
    EXPECT_EQ(std::string(small), "The pag");
    EXPECT_EQ(GetErrorMsg(pdf, nullptr, 8), PDFGEN_E_ARGUMENT);
    EXPECT_EQ(GetErrorMsg(pdf, small, 0), PDFGEN_E_ARGUMENT);

    // A file that cannot be written whole, as on a full disk, is reported and removed.
    const QString picture = Picture(QStringLiteral("p.bmp"), 300, 300, Qt::red);
    ASSERT_EQ(StretchDrawFromFile(pdf, 0, 0, 254, 254, Bytes(picture).c_str()), PDFGEN_OK);
    {
        // Lives only for this one call, so the limit is in force while the PDF is written and not
        // while the picture above is saved. The PDF has to be larger than 1000 bytes for the write
        // to be cut short.
        const FileSizeLimit full(1000);
        EXPECT_EQ(EndDoc(pdf), PDFGEN_E_FILE);
    }
    // The last part is the system's own text for a write beyond the size limit.
    EXPECT_EQ(lastError(), "The PDF file could not be written: File too large.");
    EXPECT_FALSE(QFile::exists(Output()));
}

TEST_F(PdfGen, UnknownHandlesAndReservedCallsGiveErrors)
{
    // A handle that was never given out, as the fixture creates a single document.
    const PDFHANDLE madeUp = pdf + 8;
    EXPECT_EQ(SetNumProp(madeUp, PDFGEN_PROP_PAGE_WIDTH, 889), PDFGEN_E_HANDLE);
    EXPECT_EQ(BeginDoc(0), PDFGEN_E_HANDLE);
    EXPECT_EQ(FreePdf(madeUp), PDFGEN_E_HANDLE);

    char buffer[16] = {};
    int number = 0;
    // The calls run while this table is filled, all on a valid handle, so a handle error cannot
    // hide the answer that is tested.
    const int reserved[] = {
        GetStrProp(pdf, PDFGEN_PROP_AUTHOR, buffer, sizeof buffer),
        GetNumProp(pdf, PDFGEN_PROP_PAGE_WIDTH, &number),
        Abort(pdf),
        NewSection(pdf),
        TextOut(pdf, 0, 0, "x"),
        DrawText(pdf, 0, 0, 10, 10, "x", 0),
        TextWidth(pdf, "x"),
        TextHeight(pdf, "x"),
        DrawFromFile(pdf, 0, 0, "x.bmp"),
        MoveTo(pdf, 0, 0),
        LineTo(pdf, 1, 1),
        AddPoint(pdf, 1, 1),
        Polygon(pdf),
        Polyline(pdf),
        Rectangle(pdf, 0, 0, 1, 1),
        Ellipse(pdf, 0, 0, 1, 1),
    };
    for (int result : reserved)
        EXPECT_EQ(result, PDFGEN_E_NOT_SUPPORTED);

    // Kept because pdf is cleared below to stop TearDown from freeing the document a second time.
    const PDFHANDLE freed = pdf;
    ASSERT_EQ(FreePdf(pdf), PDFGEN_OK);
    pdf = 0;
    // A handle stays unknown after its document is gone, so a second free is an error code and not
    // a double deletion.
    EXPECT_EQ(FreePdf(freed), PDFGEN_E_HANDLE);
    EXPECT_EQ(BeginDoc(freed), PDFGEN_E_HANDLE);
}
