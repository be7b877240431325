#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One layout of the paper-stock layout file: how business cards sit on a sheet of card stock. Its
// record is eleven fields split by '|': the name, rows, columns, the gap between columns, the gap
// between rows, the top and left margins, the sheet's width and height and the card's width and
// height, all decimals in inches, for a card lying in landscape position (its width across the
// sheet).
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
    // The record: the name with every '|' stored as '/', rows and columns in decimal, then the
    // eight decimals in field order with that many decimals.
    std::string Compose(int decimals) const;
    // Every decimal but rows and columns multiplied by factor (the display unit per inch).
    PaperStockLayout Scaled(float factor) const;
};

// What a sheet can hold. Layouts and card files beyond these are refused before they size a
// preview or a page: no stock has more cells, and no sheet or card is larger than 5 metres.
namespace SheetLimits {

constexpr int mostCells = 20;
constexpr std::int32_t largestExtent = 20000; // hundredths of an inch

constexpr bool IsCellCount(int count)
{
    return count >= 1 && count <= mostCells;
}

constexpr bool IsExtent(std::int32_t hundredths)
{
    return hundredths > 0 && hundredths <= largestExtent;
}

// The value cut toward zero and held to the int range (not-a-number gives 0), so that any stored
// value converts safely.
std::int32_t SaturatedInt(double value);

// Whole hundredths in a length of inches: the float product cut toward zero, held to the int range.
std::int32_t Hundredths(float inches);

} // namespace SheetLimits
