#pragma once

#include <QString>

#include <string>
#include <string_view>

// The program's 8-bit text is Windows-1252. It becomes a QString only where Qt needs one (a
// widget, a font, the clipboard, the settings) and comes back through FromQString.
class Windows1252
{
public:
    // Every byte has a character: the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
    // 0x90, 0x9D) become the control characters of the same value, so any byte string survives a
    // round trip.
    static QString ToQString(std::string_view text);

    // A character outside the code page becomes '?' (a surrogate pair counts as one character).
    static std::string FromQString(QStringView text);

    static char16_t ToUnicode(unsigned char byte);
    // The byte of the character, '?' when the code page has none.
    static char FromUnicode(char32_t character);
};
