#pragma once

#include <cstdint>

// The type code of each element class; the document's drawing tool holds the same codes, plus
// PointerTool for selecting.
namespace ElementType {

constexpr std::uint16_t Base = 99; // a plain CElement
constexpr std::uint16_t Line = 101;
constexpr std::uint16_t Rectangle = 102;
constexpr std::uint16_t Circle = 103;
constexpr std::uint16_t Rhombus = 105;
constexpr std::uint16_t RectRound = 107;
constexpr std::uint16_t Triangle = 108;
constexpr std::uint16_t FreehandLine = 114;
constexpr std::uint16_t Text = 115;
constexpr std::uint16_t KvImage = 116;
constexpr std::uint16_t ClosedCurve = 120;
constexpr std::uint16_t BkgImage = 121;
constexpr std::uint16_t CalloutBL = 201;
constexpr std::uint16_t CalloutBR = 202;
constexpr std::uint16_t ShapeParallelo = 205;
constexpr std::uint16_t ShapeArrowL = 206;
constexpr std::uint16_t ShapeStar = 207;
constexpr std::uint16_t ShapeExplosion = 208;
constexpr std::uint16_t ShapeMoon = 209;
constexpr std::uint16_t ShapeArrowR = 210;
constexpr std::uint16_t ShapeSun = 211;

} // namespace ElementType

constexpr std::uint16_t PointerTool = 100;
