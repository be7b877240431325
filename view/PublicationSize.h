#pragma once

#include <cstdint>

// What the card-size dialog is given and gives back (ModalDialog<PublicationSize>): the current card
// size and, after OK, the new one, both in hundredths of an inch.
struct PublicationSize
{
    std::int32_t oldWidth = 0;
    std::int32_t oldHeight = 0;
    std::int32_t newWidth = 0;
    std::int32_t newHeight = 0;
    std::int32_t changeMode = 0; // 0 swap width and height, 1 a new size
};
