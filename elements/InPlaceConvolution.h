#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Convolution of R, G and B of 32-bit pixels (bytes B, G, R, A) with a size x size kernel, in place
// and in row order, so that a pixel sees the new values of the pixels above it and to its left;
// neighbours outside the picture repeat the edge pixel. Each sum is divided by the divisor (not
// when 0, truncating toward zero), the bias added and the value clamped to 0..255.
//
// The sums are formed in single-precision lanes, four channels at a time. While the absolute
// weights add up to at most maxWeight, every product, sum and truncated quotient is an integer
// below 2^24 in magnitude and so exact: the results are those of integer arithmetic.
class InPlaceConvolution
{
public:
    static constexpr long long maxWeight = 65535;

    // kernel holds size x size weights, row by row, whose absolute values add up to maxWeight at
    // most.
    InPlaceConvolution(std::span<const int> kernel, int size, int divisor, int bias);

    static bool IsExact(std::span<const int> kernel);

    // Convolves the pixels of rows 0 to height - 1 (stride bytes apart) that lie within borderX
    // columns of the left or right edge or within borderY rows of the top or bottom edge.
    void Apply(std::uint8_t* bits, std::ptrdiff_t stride, int width, int height, int borderX, int borderY);

private:
    using Lanes = float __attribute__((vector_size(16)));

    struct Columns
    {
        int begin;
        int end;
    };

    // Kernel columns that weigh the other rows alike share one weighted sum of those rows.
    struct ColumnGroup
    {
        std::vector<float> rowWeights;
        std::vector<int> kernelColumns;
    };

    Lanes* Slot(int row);
    void Convert(const std::uint8_t* pixels, int row);
    void Pad(Lanes* slot);
    void StartRow(int y);
    void Process(std::uint8_t* pixels, Columns columns);

    std::vector<float> kernel;
    int size;
    int half;
    int divisor;
    int bias;

    int width = 0;
    int height = 0;
    int paddedWidth = 0;
    // The rows the kernel reaches, each padded by repeated edge pixels; rows above the current
    // one hold their new values, the rest their values from before.
    std::vector<Lanes> rows;
    std::vector<std::vector<Lanes>> groupSums;
    std::vector<const Lanes*> otherRows;
    std::vector<ColumnGroup> groups;
    std::vector<float> currentRowKernel;
    Lanes* currentRow = nullptr;
};
