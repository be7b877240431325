#pragma once

#include <QColor>

#include <cstdint>

// The two colour forms of the program. Elements hold ARGB (0xAARRGGBB); files, settings and the
// colour buttons hold COLORREF (0x00BBGGRR), which has no alpha.
using ARGB = std::uint32_t;
using COLORREF = std::uint32_t;

constexpr ARGB MakeArgb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return ARGB(alpha) << 24 | ARGB(red) << 16 | ARGB(green) << 8 | ARGB(blue);
}

constexpr COLORREF MakeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return COLORREF(blue) << 16 | COLORREF(green) << 8 | COLORREF(red);
}

constexpr std::uint8_t ArgbAlpha(ARGB color)
{
    return std::uint8_t(color >> 24);
}
constexpr std::uint8_t ArgbRed(ARGB color)
{
    return std::uint8_t(color >> 16);
}
constexpr std::uint8_t ArgbGreen(ARGB color)
{
    return std::uint8_t(color >> 8);
}
constexpr std::uint8_t ArgbBlue(ARGB color)
{
    return std::uint8_t(color);
}

constexpr std::uint8_t ColorRefRed(COLORREF color)
{
    return std::uint8_t(color);
}
constexpr std::uint8_t ColorRefGreen(COLORREF color)
{
    return std::uint8_t(color >> 8);
}
constexpr std::uint8_t ColorRefBlue(COLORREF color)
{
    return std::uint8_t(color >> 16);
}

// The alpha is dropped: transparency is stored apart from the colour.
constexpr COLORREF ArgbToColorRef(ARGB color)
{
    return MakeColorRef(ArgbRed(color), ArgbGreen(color), ArgbBlue(color));
}

// A stored colour comes back opaque. Bits above the blue byte are ignored.
constexpr ARGB ColorRefToArgb(COLORREF color)
{
    return MakeArgb(0xFF, ColorRefRed(color), ColorRefGreen(color), ColorRefBlue(color));
}

// The same colour with another alpha, as an element's opacity byte applies it when it draws.
constexpr ARGB ArgbWithAlpha(ARGB color, std::uint8_t alpha)
{
    return (color & 0x00FFFFFFu) | ARGB(alpha) << 24;
}

inline QColor ArgbToQColor(ARGB color)
{
    return QColor(ArgbRed(color), ArgbGreen(color), ArgbBlue(color), ArgbAlpha(color));
}

inline QColor ColorRefToQColor(COLORREF color)
{
    return QColor(ColorRefRed(color), ColorRefGreen(color), ColorRefBlue(color));
}

inline ARGB QColorToArgb(const QColor& color)
{
    return color.rgba();
}

inline COLORREF QColorToColorRef(const QColor& color)
{
    return ArgbToColorRef(color.rgba());
}
