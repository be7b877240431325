#pragma once

#include <cstdint>

// A width and height (cx, cy) in card units or pixels.
struct Size
{
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    constexpr Size() = default;
    constexpr Size(std::int32_t cx, std::int32_t cy)
        : cx(cx)
        , cy(cy)
    {}

    constexpr bool operator==(const Size&) const = default;
};
