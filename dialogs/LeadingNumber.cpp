/*
 * Reads the number at the start of a text, past leading whitespace, and ignores what follows it,
 * so "12.5 pt" gives 12.5.
 */
#include "dialogs/LeadingNumber.h"

#include <charconv>
#include <string>

double LeadingNumber(const QString& text)
{
    const std::string bytes = text.toStdString();
    const char* begin = bytes.data();
    const char* const end = begin + bytes.size();
    while (begin != end && (*begin == ' ' || (*begin >= '\t' && *begin <= '\r')))
        ++begin;
    // from_chars takes a minus sign but not a plus.
    if (begin != end && *begin == '+' && begin + 1 != end && *(begin + 1) != '-')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // Text without a leading number, or a number out of double's range, gives 0.
    return result.ec == std::errc() ? value : 0.0;
}
