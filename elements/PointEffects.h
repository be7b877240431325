#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The point effects of the picture engine on a run of 32-bit pixels (bytes B, G, R, A in memory).
// They work on whole pixels, several at a time, and never branch on a pixel's value, so a noisy
// picture takes as long as a smooth one. Alpha is kept.
namespace PointEffects {

// 255 - value in R, G and B.
void Invert(std::uint32_t* pixels, std::size_t count);

// 255 - value in each of R, G and B that is greater than threshold.
void Solarize(std::uint32_t* pixels, std::size_t count, int threshold);

// The grey value (G x 0.59 + B x 0.11) + R x 0.3 in double precision, truncated, in R, G and B;
// pixels whose R, G and B are already equal are kept.
void Grey(std::uint32_t* pixels, std::size_t count);

// R, G and B become 0 where the grey value (as Grey computes it) is at most threshold, else 255.
void BlackAndWhite(std::uint32_t* pixels, std::size_t count, int threshold);

// R, G and B of each pixel raised (Raise) or lowered (Lower) by the bytes of its amount, clamped to
// 0..255. An amount holds its bytes as a pixel does; its alpha byte is 0, which keeps alpha.
void Raise(std::uint32_t* pixels, const std::uint32_t* amounts, std::size_t count);
void Lower(std::uint32_t* pixels, const std::uint32_t* amounts, std::size_t count);
// The same amount for every pixel.
void Raise(std::uint32_t* pixels, std::uint32_t amount, std::size_t count);
void Lower(std::uint32_t* pixels, std::uint32_t amount, std::size_t count);

using Table = std::array<std::uint8_t, 256>;

// A table for each of R, G and B, its outputs already moved to their channel's bits, so that
// three loads and three ORs rebuild a pixel.
class ChannelTables
{
public:
    ChannelTables(const Table& red, const Table& green, const Table& blue);

    // R through the red table, G through the green one and B through the blue one.
    void Apply(std::uint32_t* pixels, std::size_t count) const;

private:
    std::array<std::uint32_t, 256> red;
    std::array<std::uint32_t, 256> green;
    std::array<std::uint32_t, 256> blue;
};

} // namespace PointEffects
