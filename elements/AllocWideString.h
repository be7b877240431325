#pragma once

#include "framework/Windows1252.h"

#include <QString>

#include <string_view>

// An element's cp1252 text in the form Qt's text drawing takes. Every byte has a character, so
// no text is lost on the way; an empty text gives an empty string.
inline QString AllocWideString(std::string_view text)
{
    return Windows1252::ToQString(text);
}
