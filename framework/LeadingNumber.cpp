/*
 * Reads a number from the start of a text by hand, so that the process locale has no influence.
 * LeadingInt accumulates digits itself; LeadingDouble first marks out the longest decimal, then
 * lets from_chars convert exactly that stretch. LeadingFloat narrows the double, and Overflows
 * uses LeadingInt for the exponent.
 */
#include "framework/LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace {

// The C locale's white space, whatever locale the process runs in.
std::size_t SkipWhiteSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    return first == std::string_view::npos ? text.size() : first;
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t position)
{
    while (position < text.size() && IsDigit(text[position]))
        ++position;
    return position;
}

// Whether a decimal that does not fit a double is too large (rather than too small): where its
// first significant digit lies, moved by its exponent.
bool Overflows(std::string_view digits)
{
    const std::size_t mark = digits.find_first_of("eE");
    const std::string_view mantissa = digits.substr(0, mark);
    // Without a point, find gives npos and min turns it into the end, so "123" counts as having
    // its point after the 3.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    // Digits before the point count up from 1; after it, the first significant digit counts down.
    const long long magnitude =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    // LeadingInt reads the exponent's sign and saturates, so even a twenty-digit exponent leaves
    // the sum well inside long long.
    const long long exponent = mark == std::string_view::npos ? 0 : LeadingInt(digits.substr(mark + 1));
    // For 1e400 this is 1 + 400, too large; for 0.001e-400 it is -2 - 400, too small.
    return magnitude + exponent > 0;
}

} // namespace

int LeadingInt(std::string_view text)
{
    std::size_t position = SkipWhiteSpace(text);
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        negative = text[position++] == '-';
    // Accumulated as a negative number, whose range reaches the type's minimum.
    constexpr int lowest = std::numeric_limits<int>::min();
    int value = 0;
    for (; position < text.size() && IsDigit(text[position]); ++position) {
        const int digit = text[position] - '0';
        // Tested before multiplying, since int overflow is undefined. At -214748364 a further 8
        // still fits and gives the minimum, while for 9 the limit is -214748363 and the value
        // saturates.
        if (value < (lowest + digit) / 10) {
            value = lowest;
            break;
        }
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The minimum has no positive counterpart, so 2147483648 and anything larger becomes
    // 2147483647.
    return value == lowest ? std::numeric_limits<int>::max() : -value;
}

double LeadingDouble(std::string_view text, std::size_t* consumed)
{
    if (consumed)
        *consumed = 0;
    std::size_t position = SkipWhiteSpace(text);
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        negative = text[position++] == '-';
    // The sign stays outside the converted stretch because from_chars rejects a leading plus; it
    // is applied at the return.
    const std::size_t begin = position;
    std::size_t end = SkipDigits(text, position);
    bool anyDigit = end > begin;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = SkipDigits(text, end + 1);
        // Accepts "5." and ".5", but not a lone point.
        anyDigit = anyDigit || fraction > end + 1;
        end = fraction;
    }
    if (!anyDigit)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        // In "12e+" no digit follows, so end stays 2 and the value is 12.
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    if (consumed)
        *consumed = end;
    double value = 0.0;
    const auto result =
        std::from_chars(text.data() + begin, text.data() + end, value, std::chars_format::general);
    // from_chars reports too large and too small alike and leaves value untouched, so the text has
    // to decide.
    if (result.ec == std::errc::result_out_of_range)
        value = Overflows(text.substr(begin, end - begin)) ? std::numeric_limits<double>::max() : 0.0;
    else if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

float LeadingFloat(std::string_view text, std::size_t* consumed)
{
    // Clamped while still a double, because converting a value beyond float's range is undefined.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(LeadingDouble(text, consumed), -largest, largest));
}
