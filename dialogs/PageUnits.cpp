/*
 * Converts between card units and the numbers shown in the edits, and checks and cleans what was
 * typed. Everything passes through DisplayText on the way out and CardUnits on the way back;
 * positions also subtract or add the card's corner, sizes do not.
 */
#include "dialogs/PageUnits.h"

#include "elements/CardOrigin.h"
#include "framework/DisplayUnit.h"
#include "framework/LeadingNumber.h"

#include <cmath>
#include <limits>

namespace {

// One corner for both axes, so a position converts alike for left and top.
static_assert(CardOrigin.x == CardOrigin.y);
constexpr std::int32_t cardCorner = CardOrigin.x;

// Half up to hundredths, in floats, as the edits have always shown values.
QString DisplayText(float shown)
{
    // Half up moves negatives towards zero: 0.125 shows as 0.13, but -0.125 as -0.12.
    const float rounded = std::floor(shown * 100.0f + 0.5f) / 100.0f;
    return QString::number(static_cast<double>(rounded), 'g', 6);
}

// Card units from a displayed number, halves away from zero; beyond the int range it saturates.
std::int32_t CardUnits(double shown)
{
    const double units = std::round(shown * 100.0 / static_cast<double>(DisplayUnit::PerInch()));
    // The negated comparison also catches NaN, which becomes the minimum and so fails the position
    // check.
    if (!(units > std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (!(units < std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(units);
}

QString KeepCharacters(const QString& text, QLatin1StringView allowed)
{
    QString kept;
    for (QChar character : text)
        if (allowed.contains(character))
            kept.append(character);
    if (kept.isEmpty() || kept == QLatin1String("-"))
        return QStringLiteral("0");
    return kept;
}

} // namespace

QString PageUnits::PositionText(std::int32_t value)
{
    // Subtracted in 64 bits, since a value near the int minimum would overflow.
    return DisplayText(static_cast<float>(std::int64_t(value) - cardCorner) * DisplayUnit::PerInch() /
                       100.0f);
}

QString PageUnits::SizeText(std::int32_t value)
{
    return DisplayText(static_cast<float>(value) * DisplayUnit::PerInch() / 100.0f);
}

std::int32_t PageUnits::PositionValue(double shown)
{
    const std::int32_t offset = CardUnits(shown);
    // Adding the corner near the int maximum would overflow, so such an offset is returned as it
    // is.
    return offset > std::numeric_limits<std::int32_t>::max() - cardCorner ? offset : offset + cardCorner;
}

std::int32_t PageUnits::SizeValue(double shown)
{
    return CardUnits(shown);
}

bool PageUnits::IsPositionInRange(double shown)
{
    const std::int32_t offset = CardUnits(shown);
    return offset >= lowestPositionOffset && offset <= largestCardExtent;
}

bool PageUnits::IsSizeInRange(double shown)
{
    // The lower limit is in display units, the upper in card units after rounding.
    return shown > smallestSize && CardUnits(shown) <= largestCardExtent;
}

QString PageUnits::FilterDecimalText(const QString& text)
{
    return KeepCharacters(text, QLatin1StringView("0123456789-."));
}

QString PageUnits::FilterIntegerText(const QString& text)
{
    return KeepCharacters(text, QLatin1StringView("0123456789-"));
}

double PageUnits::TakePosition(QString& text)
{
    // Filtering first lets a number behind other characters count: "x1.5" becomes "1.5".
    text = FilterDecimalText(text);
    const double shown = LeadingDouble(text.toStdString());
    if (IsPositionInRange(shown))
        return shown;
    text = QStringLiteral("0");
    return 0.0;
}

int PageUnits::ReduceRotation(long long degrees)
{
    if (degrees >= -rotationLimit && degrees <= rotationLimit)
        return static_cast<int>(degrees);
    // 725 gives 5 and -725 gives -5, so the result fits an int.
    return static_cast<int>(degrees % rotationLimit);
}
