/*
 * Turns one record of text into a layout and back, and carries its values over to a SheetLayout.
 * The table of member pointers fixes the order of the decimals for ReadFields and Compose, and
 * Scaled walks it too, so a reordering there changes the file format. AppliedTo spells out the
 * same order by hand and has to be kept in step with it.
 */
#include "output/PaperStockLayout.h"

#include "framework/LeadingNumber.h"
#include "framework/TextHelpers.h"
#include "output/SheetLimits.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The decimal fields in file order.
constexpr float PaperStockLayout::*decimals[] = {
    &PaperStockLayout::columnGap,  &PaperStockLayout::rowGap,     &PaperStockLayout::topMargin,
    &PaperStockLayout::leftMargin, &PaperStockLayout::sheetWidth, &PaperStockLayout::sheetHeight,
    &PaperStockLayout::cardWidth,  &PaperStockLayout::cardHeight,
};

} // namespace

std::optional<PaperStockLayout> PaperStockLayout::Parse(const std::string& record)
{
    PaperStockLayout layout;
    // The name is not counted, so a full record of eleven fields reads as 10.
    if (layout.ReadFields(record) < fieldCount - 1)
        return std::nullopt;
    return layout;
}

int PaperStockLayout::ReadFields(const std::string& record)
{
    const std::vector<std::string> fields = SplitString(record, fieldSeparator, -1);
    // The clamp ignores fields beyond the eleventh and turns the -1 of an empty list into 0.
    const int read = std::clamp(static_cast<int>(fields.size()) - 1, 0, fieldCount - 1);
    if (fields.empty())
        return read;
    name = fields[0];
    if (read >= 1)
        rows = LeadingInt(fields[1]);
    if (read >= 2)
        columns = LeadingInt(fields[2]);
    // Rows and columns take two of the fields read, so a count of 3 fills only the first decimal,
    // from fields[3], and 10 fills all eight.
    for (int index = 0; index + 2 < read; ++index)
        this->*decimals[index] = LeadingFloat(fields[static_cast<std::size_t>(3 + index)]);
    return read;
}

std::string PaperStockLayout::Compose(int decimalCount) const
{
    std::string record = name;
    // A separator left in the name would shift every later field when the record is read again:
    // "A|B" is stored as "A/B".
    std::replace(record.begin(), record.end(), fieldSeparator[0], '/');
    record += fieldSeparator + IntToString(rows) + fieldSeparator + IntToString(columns);
    for (const auto member : decimals)
        record += fieldSeparator + FormatFloat(this->*member, decimalCount);
    return record;
}

// Starting from a copy carries the name, rows and columns over unscaled.
PaperStockLayout PaperStockLayout::Scaled(float factor) const
{
    PaperStockLayout scaled = *this;
    for (const auto member : decimals)
        scaled.*member = this->*member * factor;
    return scaled;
}

// Each swap exchanges an across value with its down counterpart, so 5 rows of 2 columns become 2
// rows of 5, and turning twice restores the layout.
PaperStockLayout PaperStockLayout::Turned() const
{
    PaperStockLayout turned = *this;
    std::swap(turned.rows, turned.columns);
    std::swap(turned.columnGap, turned.rowGap);
    std::swap(turned.topMargin, turned.leftMargin);
    std::swap(turned.sheetWidth, turned.sheetHeight);
    std::swap(turned.cardWidth, turned.cardHeight);
    return turned;
}

SheetLayout PaperStockLayout::AppliedTo(SheetLayout layout, int valueCount) const
{
    using SheetLimits::Hundredths;
    // Values are numbered from 0 without the name, so the result of ReadFields fits as valueCount:
    // 3 puts in rows, columns and the column gap and leaves the rest.
    const auto has = [valueCount](int value) { return value < valueCount; };
    if (has(0))
        layout.rows = rows;
    if (has(1))
        layout.columns = columns;
    if (has(2))
        layout.columnGap = columnGap;
    if (has(3))
        layout.rowGap = rowGap;
    if (has(4))
        layout.topMargin = topMargin;
    if (has(5))
        layout.leftMargin = leftMargin;
    // The sizes change unit here, 3.5 inches becoming 350, while the gaps and margins above stay
    // in inches.
    if (has(6))
        layout.sheetWidth = Hundredths(sheetWidth);
    if (has(7))
        layout.sheetHeight = Hundredths(sheetHeight);
    if (has(8))
        layout.cardWidth = Hundredths(cardWidth);
    if (has(9))
        layout.cardHeight = Hundredths(cardHeight);
    return layout;
}
