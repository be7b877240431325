#pragma once

#include <cstdint>

// What the reader of one stream knows about the data it reads: the element records choose their
// layout by these. A new archive starts with the values of everything the program writes.
struct ArchiveContext
{
    static constexpr std::int32_t currentFileFormat = 400;
    static constexpr std::int32_t currentElementStream = 1;

    // The format version of the card file being read (400, 200, or older).
    std::int32_t FileFormatVersion = currentFileFormat;
    // The content version of the element stream being read.
    std::int32_t ElementStreamVersion = currentElementStream;
};
