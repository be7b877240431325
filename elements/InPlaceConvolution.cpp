#include "elements/InPlaceConvolution.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "pixels are addressed as the bytes B, G, R, A");

namespace {

using Ints = std::int32_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

constexpr int colourBytes = 3;
constexpr int pixelBytes = 4;

} // namespace

InPlaceConvolution::InPlaceConvolution(std::span<const int> weights, int size, int divisor, int bias)
    : kernel(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(size) * size)
    , size(size)
    , half(size / 2)
    , divisor(divisor)
    , bias(bias)
    , currentRowKernel(static_cast<std::size_t>(size))
{}

bool InPlaceConvolution::IsExact(std::span<const int> kernel)
{
    long long total = 0;
    for (int weight : kernel)
        total += std::llabs(weight);
    return total <= maxWeight;
}

void InPlaceConvolution::Apply(std::uint8_t* bits, std::ptrdiff_t stride, int pictureWidth, int pictureHeight,
                               int borderX, int borderY)
{
    width = pictureWidth;
    height = pictureHeight;
    paddedWidth = width + size - 1;
    rows.assign(static_cast<std::size_t>(size) * paddedWidth, Lanes{});
    groupSums.assign(static_cast<std::size_t>(size),
                     std::vector<Lanes>(static_cast<std::size_t>(paddedWidth)));

    // Columns within borderX of the left or right edge; when the two bands meet, the whole row.
    Columns left{0, std::clamp(borderX, 0, width)};
    Columns right{std::clamp(width - borderX + 1, 0, width), width};
    if (right.begin <= left.end) {
        left = {0, width};
        right = {width, width};
    }

    int converted = -1;
    for (int y = 0; y < height; ++y) {
        for (const int lastReached = std::min(height - 1, y + size - half - 1); converted < lastReached;) {
            ++converted;
            Convert(bits + converted * stride, converted);
        }
        const bool wholeRow = y < borderY || y > height - borderY;
        if (!wholeRow && left.end == 0 && right.begin == width)
            continue;
        StartRow(y);
        std::uint8_t* pixels = bits + y * stride;
        if (wholeRow) {
            Process(pixels, {0, width});
        } else {
            Process(pixels, left);
            Process(pixels, right);
        }
        // The rows below see the new edge pixels repeated.
        Pad(currentRow);
    }
}

InPlaceConvolution::Lanes* InPlaceConvolution::Slot(int row)
{
    return rows.data() + static_cast<std::ptrdiff_t>(row % size) * paddedWidth;
}

void InPlaceConvolution::Convert(const std::uint8_t* pixels, int row)
{
    Lanes* slot = Slot(row);
    for (int x = 0; x < width; ++x) {
        Bytes pixel;
        std::memcpy(&pixel, pixels + x * pixelBytes, sizeof pixel);
        slot[half + x] = __builtin_convertvector(pixel, Lanes);
    }
    Pad(slot);
}

void InPlaceConvolution::Pad(Lanes* slot)
{
    std::fill(slot, slot + half, slot[half]);
    std::fill(slot + half + width, slot + paddedWidth, slot[half + width - 1]);
}

// Kernel rows that the edge clamping folds onto the current row add up into its kernel; that row
// changes while it is processed, the other rows do not.
void InPlaceConvolution::StartRow(int y)
{
    std::vector<int> otherKernelRows;
    otherRows.clear();
    std::fill(currentRowKernel.begin(), currentRowKernel.end(), 0.0f);
    for (int ky = 0; ky < size; ++ky) {
        const int sourceRow = std::clamp(y + ky - half, 0, height - 1);
        if (sourceRow == y) {
            for (int kx = 0; kx < size; ++kx)
                currentRowKernel[kx] += kernel[static_cast<std::size_t>(ky * size + kx)];
        } else {
            otherRows.push_back(Slot(sourceRow));
            otherKernelRows.push_back(ky);
        }
    }
    currentRow = Slot(y);

    groups.clear();
    for (int kx = 0; kx < size; ++kx) {
        std::vector<float> rowWeights;
        for (int ky : otherKernelRows)
            rowWeights.push_back(kernel[static_cast<std::size_t>(ky * size + kx)]);
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const ColumnGroup& group) {
            return group.rowWeights == rowWeights;
        });
        if (same != groups.end())
            same->kernelColumns.push_back(kx);
        else
            groups.push_back({std::move(rowWeights), {kx}});
    }
}

// The other rows keep their values while the row is processed, so their weighted sums are formed
// first in tight loops; then the pixels are finished from left to right, reading the current row
// as it is being written.
void InPlaceConvolution::Process(std::uint8_t* pixels, Columns columns)
{
    if (columns.begin >= columns.end)
        return;
    // Padded index x + kx is column x + kx - half, the tap of kernel column kx for pixel x.
    const int reachEnd = columns.end + size - 1;
    std::vector<const Lanes*> taps;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Lanes* sums = groupSums[g].data();
        std::fill(sums + columns.begin, sums + reachEnd, Lanes{});
        bool weighs = false;
        for (std::size_t r = 0; r < otherRows.size(); ++r) {
            const float weight = groups[g].rowWeights[r];
            if (weight == 0.0f)
                continue;
            weighs = true;
            const Lanes* row = otherRows[r];
            for (int i = columns.begin; i < reachEnd; ++i)
                sums[i] += weight * row[i];
        }
        if (weighs)
            for (int kx : groups[g].kernelColumns)
                taps.push_back(sums + kx);
    }

    // Locals, since the bytes written below could alias any member.
    const int kernelSize = size;
    const int left = half;
    const float* rowKernel = currentRowKernel.data();
    Lanes* row = currentRow;
    const bool divides = divisor != 0;
    const Lanes divisorLanes = Lanes{} + static_cast<float>(divisor);
    const int offset = bias;
    // The pixels to the left come last, the one just finished in a register: they are the only
    // terms that wait for the pixel before, so the rest of the sum is ready ahead of them.
    Lanes previous = left > 0 ? row[columns.begin + left - 1] : Lanes{};
    for (int x = columns.begin; x < columns.end; ++x) {
        Lanes sum{};
        for (const Lanes* tap : taps)
            sum += tap[x];
        for (int kx = left; kx < kernelSize; ++kx)
            sum += rowKernel[kx] * row[x + kx];
        for (int kx = 0; kx < left - 1; ++kx)
            sum += rowKernel[kx] * row[x + kx];
        if (left > 0)
            sum += rowKernel[left - 1] * previous;
        if (divides)
            sum /= divisorLanes;
        Ints value = __builtin_convertvector(sum, Ints) + offset;
        value = value < 0 ? 0 : value;
        value = value > 255 ? 255 : value;
        previous = __builtin_convertvector(value, Lanes);
        row[left + x] = previous;
        if (x == 0)
            std::fill(row, row + left, previous);
        std::uint8_t* pixel = pixels + x * pixelBytes;
        for (int c = 0; c < colourBytes; ++c)
            pixel[c] = static_cast<std::uint8_t>(value[c]);
    }
}
