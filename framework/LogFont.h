#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The 60-byte ANSI font description that the text element keeps and stores field by field.
// lfHeight is the text size in points; the face name is cp1252 text ending at the first zero
// byte (a full 32-byte name without one is read to the end of the field).
struct LOGFONT
{
    static constexpr std::size_t faceNameSize = 32;

    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[faceNameSize] = {};

    std::string FaceName() const { return std::string(lfFaceName, ::strnlen(lfFaceName, faceNameSize)); }

    // Keeps at most 31 characters and always ends the name with a zero byte.
    void SetFaceName(std::string_view name)
    {
        const std::size_t length = std::min(name.size(), faceNameSize - 1);
        std::memset(lfFaceName, 0, faceNameSize);
        if (length > 0)
            std::memcpy(lfFaceName, name.data(), length);
    }

    bool operator==(const LOGFONT&) const = default;
};

static_assert(sizeof(LOGFONT) == 60, "the stored font description is 60 bytes");
