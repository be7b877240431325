/*
 * Converts between a record and a PaperStockLayout, and lengths into bounded integers. Parse,
 * Compose and Scaled all walk the same table of member pointers, so its order is the file's field
 * order and changing it changes how stored files are read.
 */
#include "view/PaperStockLayout.h"

#include "framework/LeadingNumber.h"
#include "framework/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    const std::vector<std::string> fields = SplitString(record, fieldSeparator, -1);
    // Fields past the eleventh are ignored.
    if (fields.size() < static_cast<std::size_t>(fieldCount))
        return std::nullopt;
    PaperStockLayout layout;
    layout.name = fields[0];
    layout.rows = LeadingInt(fields[1]);
    layout.columns = LeadingInt(fields[2]);
    // The table's first entry takes field 3, after name, rows and columns; its last takes field
    // 10.
    for (std::size_t index = 0; index < std::size(decimals); ++index)
        layout.*decimals[index] = LeadingFloat(fields[3 + index]);
    return layout;
}

std::string PaperStockLayout::Compose(int decimalCount) const
{
    std::string record = name;
    // A '|' kept in the name would shift every later field when the record is read again.
    std::replace(record.begin(), record.end(), fieldSeparator[0], '/');
    record += fieldSeparator + IntToString(rows) + fieldSeparator + IntToString(columns);
    for (const auto member : decimals)
        record += fieldSeparator + FormatFloat(this->*member, decimalCount);
    return record;
}

PaperStockLayout PaperStockLayout::Scaled(float factor) const
{
    PaperStockLayout scaled = *this;
    for (const auto member : decimals)
        scaled.*member = this->*member * factor;
    return scaled;
}

std::int32_t SheetLimits::SaturatedInt(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Not-a-number is unequal to itself; clamp would let it through to an undefined cast.
    if (!(value == value))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

std::int32_t SheetLimits::Hundredths(float inches)
{
    // Rounding to float matters before the cut: 0.29f is slightly below 0.29, yet its float
    // product is 29, where a double product would be cut to 28.
    const float product = inches * 100.0f;
    return SaturatedInt(static_cast<double>(product));
}
