#include "framework/TextHelpers.h"

#include <charconv>
#include <system_error>

std::string_view TrimWhiteSpace(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t begin = text.find_first_not_of(whiteSpace);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(whiteSpace) - begin + 1);
}

std::string IntToString(int value)
{
    return std::to_string(value);
}

std::string FormatDouble(double value, int decimals)
{
    const int precision = decimals >= 1 && decimals <= 4 ? decimals : 6;
    // Large enough for the fixed form of any double (309 digits) with six decimals.
    char buffer[400];
    // to_chars ignores the C locale, so a decimal comma can never slip into a file or status text.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc())
        return {};
    return std::string(buffer, result.ptr);
}

std::string FormatFloat(float value, int decimals)
{
    return FormatDouble(static_cast<double>(value), decimals);
}

std::string CutFirstToken(std::string& rest, const std::string& delimiter, bool& found)
{
    const std::size_t position = delimiter.empty() ? std::string::npos : rest.find(delimiter);
    found = position != std::string::npos;
    if (!found)
        return {};
    std::string token = rest.substr(0, position);
    rest.erase(0, position + delimiter.size());
    return token;
}

std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter, int maxPieces)
{
    // CutFirstToken over the text, walking an offset instead of cutting the front off each time,
    // so that splitting stays linear in the length of the text.
    std::vector<std::string> pieces;
    std::size_t offset = 0;
    for (int count = 1;; ++count) {
        const std::size_t position = delimiter.empty() ? std::string::npos : text.find(delimiter, offset);
        if (position == std::string::npos)
            break;
        pieces.push_back(text.substr(offset, position - offset));
        offset = position + delimiter.size();
        if (maxPieces != -1 && count >= maxPieces)
            return pieces;
    }
    pieces.push_back(text.substr(offset));
    return pieces;
}
