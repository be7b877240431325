#pragma once

#include "output/SheetLayout.h"

#include <optional>
#include <string>

// One layout of the paper-stock layout file: how business cards sit on a sheet of card stock. Its
// record is eleven fields split by '|': the name, rows, columns, the gap between columns, the gap
// between rows, the top and left margins, the sheet's width and height and the card's width and
// height, all decimals in inches, for a card lying in landscape position (its width across the
// sheet). The decimals are kept as the file or the user wrote them, to any precision.
struct PaperStockLayout
{
    static constexpr int fieldCount = 11;
    static constexpr const char* fieldSeparator = "|";

    std::string name;
    int rows = 0;
    int columns = 0;
    float columnGap = 0.0f;
    float rowGap = 0.0f;
    float topMargin = 0.0f;
    float leftMargin = 0.0f;
    float sheetWidth = 0.0f;
    float sheetHeight = 0.0f;
    float cardWidth = 0.0f;
    float cardHeight = 0.0f;

    // The record's fields in file order, numbers read like atoi and atof; nothing when the record
    // has fewer than eleven fields.
    static std::optional<PaperStockLayout> Parse(const std::string& record);
    // Reads the record's fields as Parse does over the values held: the fields a record that ends
    // early lacks keep theirs. The number of fields read after the name, 0 to 10.
    int ReadFields(const std::string& record);
    // The record: the name with every '|' stored as '/', rows and columns in decimal, then the
    // eight decimals in field order with that many decimals.
    std::string Compose(int decimals) const;
    // Every decimal but rows and columns multiplied by factor (the display unit per inch).
    PaperStockLayout Scaled(float factor) const;
    // The layout turned by a quarter turn, for an upright card: rows and columns, the two gaps,
    // the two margins and the sides of the sheet and of the card change places.
    PaperStockLayout Turned() const;
    // The layout with the record's first valueCount values (in file order: rows, columns, then
    // the decimals) put in, the sizes in whole hundredths of an inch cut toward zero; what the
    // record lacks keeps the layout's values.
    SheetLayout AppliedTo(SheetLayout layout, int valueCount = fieldCount - 1) const;
};
