#include "output/LayoutPreview.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The preview of a letter sheet of ten 3.5 x 2 inch cards, in a box whose sheet is drawn at 15
// pixels per inch like its margins: 127.5 pixels across.
LayoutPreview LetterSheet()
{
    LayoutPreview preview;
    preview.sheetLayout.leftMargin = 0.75f;
    preview.sheetLayout.topMargin = 0.5f;
    preview.sheetLayout.sheetWidth = 850;
    preview.sheetLayout.sheetHeight = 1100;
    preview.sheetLayout.cardWidth = 350;
    preview.sheetLayout.cardHeight = 200;
    preview.sheetLayout.rows = 5;
    preview.sheetLayout.columns = 2;
    return preview;
}

constexpr int boxWidth = 148; // 127.5 + 20, so the sheet is 128 pixels wide

QImage Draw(const LayoutPreview& preview)
{
    QImage image(boxWidth, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    preview.Draw(painter, boxWidth);
    return image;
}

// The sheet's own colour, half-white over black, left of the first column.
QRgb SheetColour(const QImage& image)
{
    return image.pixel(14, 24);
}

} // namespace

TEST(LayoutPreview, FillsTheStartCellAndEveryCellAfterIt)
{
    LayoutPreview preview = LetterSheet();
    preview.sheetLayout.startRow = 2;
    preview.sheetLayout.startColumn = 2;
    const struct
    {
        int row, column;
        bool filled;
    } cells[] = {{1, 1, false}, {1, 2, false}, {2, 1, false}, {2, 2, true}, {3, 1, true}, {5, 2, true}};
    for (const auto& cell : cells)
        EXPECT_EQ(preview.Filled(cell.row, cell.column), cell.filled) << cell.row << ", " << cell.column;

    // Cells are 3.5 x 2 inches at 128 / 850 pixels per hundredth: 52.7 x 30.1 pixels, from
    // (10 + 11.25, 20 + 7.5).
    const QImage image = Draw(preview);
    const QRgb sheetColour = SheetColour(image);
    EXPECT_NE(sheetColour, qRgb(0, 0, 0));
    const QRgb outlinedCell = image.pixel(21 + 26, 27 + 15);
    const QRgb filledCell = image.pixel(21 + 52 + 26, 27 + 30 + 15);
    EXPECT_EQ(outlinedCell, sheetColour);
    EXPECT_NE(filledCell, sheetColour);
    EXPECT_EQ(image.pixel(21 + 26, 27 + 30 + 15), sheetColour) << "row 2, column 1";
    EXPECT_EQ(image.pixel(21 + 26, 27 + 60 + 15), filledCell) << "row 3, column 1";
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0)) << "outside the sheet";
}

TEST(LayoutPreview, AStartCellOffTheGridFillsNone)
{
    LayoutPreview preview = LetterSheet();
    for (const auto& [row, column] : {std::pair{6, 1}, std::pair{1, 3}, std::pair{0, 1}}) {
        preview.sheetLayout.startRow = row;
        preview.sheetLayout.startColumn = column;
        EXPECT_FALSE(preview.Filled(5, 2)) << row << ", " << column;
    }
}

TEST(LayoutPreview, PlacesMarginsAtFifteenPixelsPerInch)
{
    // A top margin of 0.5 inch puts the first row 7.5 pixels below the sheet's top edge.
    LayoutPreview preview = LetterSheet();
    preview.sheetLayout.topMargin = 0.5f;
    preview.sheetLayout.leftMargin = 0.0f;
    const QImage image = Draw(preview);
    const QRgb sheetColour = image.pixel(30, 24);
    EXPECT_EQ(image.pixel(30, 26), sheetColour);
    EXPECT_TRUE(image.pixel(30, 27) != sheetColour || image.pixel(30, 28) != sheetColour);
}

TEST(LayoutPreview, DrawsNothingForASheetOrCardThatCannotBe)
{
    const struct
    {
        std::int32_t sheetWidth, sheetHeight, cardWidth, cardHeight;
    } cases[] = {{0, 1100, 350, 200}, {850, -1, 350, 200}, {850, 1100, 0, 200}, {2000000, 1100, 350, 200}};
    for (const auto& c : cases) {
        LayoutPreview preview = LetterSheet();
        preview.sheetLayout.sheetWidth = c.sheetWidth;
        preview.sheetLayout.sheetHeight = c.sheetHeight;
        preview.sheetLayout.cardWidth = c.cardWidth;
        preview.sheetLayout.cardHeight = c.cardHeight;
        const QImage image = Draw(preview);
        EXPECT_EQ(image.pixel(40, 60), qRgb(0, 0, 0)) << c.sheetWidth << " x " << c.sheetHeight;
    }
}
