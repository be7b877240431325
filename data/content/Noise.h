#pragma once

#include <cstdint>

// Smooth pseudo-random values for textures, the same on every run.
class Noise
{
public:
    explicit Noise(std::uint32_t seed)
        : seed(seed)
    {}

    // Value noise between 0 and 1, smooth between whole coordinates.
    double At(double x, double y) const;
    // Several octaves of At added up, each twice as fine and half as strong; between 0 and 1.
    double Fractal(double x, double y, int octaves) const;
    // A value between 0 and 1 for a whole-numbered spot, without smoothing.
    double Hash(std::int64_t x, std::int64_t y) const;

private:
    std::uint32_t seed;
};

// A small generator of the same pseudo-random sequence on every run.
class SequenceRandom
{
public:
    explicit SequenceRandom(std::uint32_t seed)
        : state(seed)
    {}

    // Between 0 and 1, 1 excluded.
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state;
};
