/*
 * Converts between Windows-1252 and Unicode one character at a time. Both directions share one
 * table for 0x80 to 0x9F, indexed by byte one way and searched the other, so a changed entry
 * changes both; the remaining bytes equal their code points.
 */
#include "framework/Windows1252.h"

#include <array>

namespace {

// 0x80 to 0x9F, where the code page departs from Latin-1. The undefined bytes keep their own value.
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t Windows1252::ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return highControlRange[byte - 0x80];
    return byte;
}

char Windows1252::FromUnicode(char32_t character)
{
    // Leaves 0x80 to 0x9F to the search: U+0081 has an entry and gives byte 0x81, while U+0080 has
    // none and gives '?'.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    for (std::size_t index = 0; index < highControlRange.size(); ++index) {
        if (highControlRange[index] == character)
            return char(0x80 + index);
    }
    return '?';
}

QString Windows1252::ToQString(std::string_view text)
{
    // Each byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialised buffer.
    QString result(qsizetype(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char byte : text)
        *out++ = QChar(ToUnicode(static_cast<unsigned char>(byte)));
    return result;
}

std::string Windows1252::FromQString(QStringView text)
{
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text[index];
        // The bounds check comes before the look ahead; a lone surrogate goes on to FromUnicode
        // and also gives one '?'.
        if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            ++index;
            result += '?';
            continue;
        }
        result += FromUnicode(unit.unicode());
    }
    return result;
}
