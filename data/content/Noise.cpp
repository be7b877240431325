/*
 * Turns a seed and a position into repeatable noise: Fractal sums calls to At, which blends the
 * Hash values of the four whole-numbered corners around the position.
 */
#include "data/content/Noise.h"

#include <cmath>

double Noise::Hash(std::int64_t x, std::int64_t y) const
{
    std::uint32_t h = seed ^ std::uint32_t(x * 374761393) ^ std::uint32_t(y * 668265263);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFFu) / double(0xFFFFFF);
}

double Noise::At(double x, double y) const
{
    // Floor, not truncation, keeps cells even below zero: -0.25 falls in cell -1 with fraction
    // 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = std::int64_t(fx);
    const auto iy = std::int64_t(fy);
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * tx;
    const double bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::Fractal(double x, double y, int octaves) const
{
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * At(x, y);
        total += weight;
        x *= 2;
        y *= 2;
        weight /= 2;
    }
    // Weights 0.5 + 0.25 sum to 0.75 for two octaves; octaves must be at least 1, or this is 0 /
    // 0.
    return sum / total;
}
