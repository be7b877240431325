#include "elements/PointEffects.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// On x86-64 the loops that work in double precision are also built for AVX2, which takes four
// doubles per instruction; the loader picks the variant the processor runs.
#if defined(__x86_64__) && defined(__GNUC__)
#define QUILL_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define QUILL_ALSO_FOR_AVX2
#endif

// The helpers below are inlined into each variant, so that they are built for its instructions.
#define QUILL_INLINE __attribute__((always_inline)) inline
#define QUILL_INLINE_LAMBDA __attribute__((always_inline))

namespace {

constexpr std::uint32_t alphaBits = 0xFF000000u;
constexpr std::uint32_t colourBits = 0x00FFFFFFu;

// Eight pixels; their channels or grey values as signed lanes; their bytes in pairs. Every helper
// that takes or returns them is inlined, so the warning about passing vectors wider than the
// baseline registers does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
using Pixels = std::uint32_t __attribute__((vector_size(32)));
using Lanes = std::int32_t __attribute__((vector_size(32)));
using BytePairs = std::int16_t __attribute__((vector_size(32)));
using Doubles = double __attribute__((vector_size(64)));

constexpr std::size_t pixelsPerVector = sizeof(Pixels) / sizeof(std::uint32_t);

// Runs the vector function over the pixels, eight at a time; the last few go through it in a
// padded vector, so that every pixel takes the same arithmetic.
template <typename Function>
QUILL_INLINE void ForEachVector(std::uint32_t* pixels, std::size_t count, const Function& function)
{
    std::size_t i = 0;
    for (; i + pixelsPerVector <= count; i += pixelsPerVector) {
        Pixels vector;
        std::memcpy(&vector, pixels + i, sizeof vector);
        vector = function(vector);
        std::memcpy(pixels + i, &vector, sizeof vector);
    }
    if (i == count)
        return;
    Pixels rest{};
    std::memcpy(&rest, pixels + i, (count - i) * sizeof(std::uint32_t));
    rest = function(rest);
    std::memcpy(pixels + i, &rest, (count - i) * sizeof(std::uint32_t));
}

// (G x 0.59 + B x 0.11) + R x 0.3, each product and sum rounded to double as scalar arithmetic
// rounds it (every step is a statement of its own, so nothing is fused into a multiply-add),
// then truncated. The sum never leaves 0..255 + 1e-13, so clamping first would change nothing.
QUILL_INLINE Lanes GreyOf(const Pixels& pixels)
{
    const Doubles blue = __builtin_convertvector(Lanes(pixels & 0xFF), Doubles);
    const Doubles green = __builtin_convertvector(Lanes((pixels >> 8) & 0xFF), Doubles);
    const Doubles red = __builtin_convertvector(Lanes((pixels >> 16) & 0xFF), Doubles);
    const Doubles greenPart = green * 0.59;
    const Doubles bluePart = blue * 0.11;
    const Doubles redPart = red * 0.3;
    const Doubles greenAndBlue = greenPart + bluePart;
    const Doubles sum = greenAndBlue + redPart;
    return __builtin_convertvector(sum, Lanes);
}

// All ones in the lanes where a is greater than b, zero elsewhere; b - a must not overflow.
// Built from the sign of b - a rather than a comparison, which the compilers do not turn into
// vector instructions for vectors wider than the baseline registers.
template <typename Vector>
QUILL_INLINE Vector GreaterMask(const Vector& a, const Vector& b)
{
    constexpr int signBit = int(sizeof(a[0])) * 8 - 1;
    return (b - a) >> signBit;
}

// Where the mask lane is all ones, a; elsewhere b.
QUILL_INLINE Pixels Select(const Lanes& mask, const Pixels& a, const Pixels& b)
{
    const Pixels bits = Pixels(mask);
    return (a & bits) | (b & ~bits);
}

// One channel byte moved by an amount byte and clamped, as a saturating byte instruction does it.
template <bool up>
QUILL_INLINE std::uint32_t ShiftedPixel(std::uint32_t pixel, std::uint32_t amount)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int value = int((pixel >> shift) & 0xFF);
        const int by = int((amount >> shift) & 0xFF);
        result |= std::uint32_t(std::clamp(up ? value + by : value - by, 0, 255)) << shift;
    }
    return result;
}

// The pixels moved by their amounts (each, one per pixel) or by one amount for all (when each is
// null): four pixels per saturating instruction where the processor has them, the rest one by one.
template <bool up>
void ShiftPixels(std::uint32_t* pixels, std::size_t count, const std::uint32_t* each, std::uint32_t all)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi32(static_cast<int>(all));
    for (; i + 4 <= count; i += 4) {
        auto* block = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i amounts = each ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(each + i)) : same;
        const __m128i value = _mm_loadu_si128(block);
        _mm_storeu_si128(block, up ? _mm_adds_epu8(value, amounts) : _mm_subs_epu8(value, amounts));
    }
#endif
    for (; i < count; ++i)
        pixels[i] = ShiftedPixel<up>(pixels[i], each ? each[i] : all);
}

} // namespace

namespace PointEffects {

void Raise(std::uint32_t* pixels, const std::uint32_t* amounts, std::size_t count)
{
    ShiftPixels<true>(pixels, count, amounts, 0);
}

void Lower(std::uint32_t* pixels, const std::uint32_t* amounts, std::size_t count)
{
    ShiftPixels<false>(pixels, count, amounts, 0);
}

void Raise(std::uint32_t* pixels, std::uint32_t amount, std::size_t count)
{
    ShiftPixels<true>(pixels, count, nullptr, amount);
}

void Lower(std::uint32_t* pixels, std::uint32_t amount, std::size_t count)
{
    ShiftPixels<false>(pixels, count, nullptr, amount);
}

void Invert(std::uint32_t* pixels, std::size_t count)
{
    ForEachVector(pixels, count,
                  [](const Pixels& vector) QUILL_INLINE_LAMBDA { return vector ^ colourBits; });
}

void Solarize(std::uint32_t* pixels, std::size_t count, int threshold)
{
    if (threshold < 0) {
        Invert(pixels, count);
        return;
    }
    if (threshold >= 255)
        return;
    const BytePairs limit = BytePairs{} + std::int16_t(threshold);
    ForEachVector(pixels, count, [limit](const Pixels& vector) QUILL_INLINE_LAMBDA {
        const BytePairs pairs = BytePairs(vector);
        const BytePairs low = GreaterMask(BytePairs(pairs & 0xFF), limit);
        const BytePairs high = GreaterMask(BytePairs((pairs >> 8) & 0xFF), limit);
        const Pixels above = Pixels((low & 0xFF) | (high << 8));
        // 255 - value is value with every bit flipped.
        return vector ^ (above & colourBits);
    });
}

QUILL_ALSO_FOR_AVX2 void Grey(std::uint32_t* pixels, std::size_t count)
{
    ForEachVector(pixels, count, [](const Pixels& vector) QUILL_INLINE_LAMBDA {
        const Pixels grey = Pixels(GreyOf(vector));
        const Pixels greyPixel = (vector & alphaBits) | grey | (grey << 8) | (grey << 16);
        const Lanes blue = Lanes(vector & 0xFF);
        const Lanes green = Lanes((vector >> 8) & 0xFF);
        const Lanes red = Lanes((vector >> 16) & 0xFF);
        // Zero exactly where the pixel is grey already.
        const Lanes difference = (blue ^ green) | (green ^ red);
        return Select(GreaterMask(Lanes{} + 1, difference), vector, greyPixel);
    });
}

QUILL_ALSO_FOR_AVX2 void BlackAndWhite(std::uint32_t* pixels, std::size_t count, int threshold)
{
    // Grey values lie in 0..255, so any threshold beyond acts as the nearest value beyond.
    const std::int32_t limit = std::clamp(threshold, -1, 255);
    ForEachVector(pixels, count, [limit](const Pixels& vector) QUILL_INLINE_LAMBDA {
        const Pixels white = Pixels(GreaterMask(GreyOf(vector), Lanes{} + limit)) & colourBits;
        return (vector & alphaBits) | white;
    });
}

ChannelTables::ChannelTables(const Table& red, const Table& green, const Table& blue)
{
    for (std::size_t i = 0; i < 256; ++i) {
        this->red[i] = std::uint32_t(red[i]) << 16;
        this->green[i] = std::uint32_t(green[i]) << 8;
        this->blue[i] = blue[i];
    }
}

void ChannelTables::Apply(std::uint32_t* pixels, std::size_t count) const
{
    const auto look = [this](std::uint32_t pixel) {
        return (pixel & alphaBits) | red[(pixel >> 16) & 0xFF] | green[(pixel >> 8) & 0xFF] |
               blue[pixel & 0xFF];
    };
    // Four independent pixels per step keep the loads in flight; scalar code, since vector
    // lookups (gathers) are slower than these on the processors measured.
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const std::uint32_t a = look(pixels[i]);
        const std::uint32_t b = look(pixels[i + 1]);
        const std::uint32_t c = look(pixels[i + 2]);
        const std::uint32_t d = look(pixels[i + 3]);
        pixels[i] = a;
        pixels[i + 1] = b;
        pixels[i + 2] = c;
        pixels[i + 3] = d;
    }
    for (; i < count; ++i)
        pixels[i] = look(pixels[i]);
}

} // namespace PointEffects
