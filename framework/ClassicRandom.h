#pragma once

#include <cstdint>

// The C library's classic pseudo-random sequence (seed x 214013 + 2531011, bits 16 to 30 of the
// state), so that torn edges and the tip of the day come out the same on every platform.
class ClassicRandom
{
public:
    static constexpr int maxValue = 0x7FFF;

    explicit ClassicRandom(std::uint32_t seed = 1)
        : state(seed)
    {}

    // The one sequence of the process, as the C library keeps one: the tip of the day seeds it
    // and torn edges draw from it. Starts from seed 1.
    static ClassicRandom& Process()
    {
        static ClassicRandom process;
        return process;
    }

    void Seed(std::uint32_t seed) { state = seed; }

    // The next value, 0 to maxValue.
    int Next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state;
};
