#pragma once

#include "framework/Colors.h"

#include <cstdint>

class CArchive;

// The tail of a card file: the side colours, the document's shadow defaults and the card size,
// and from version 200 on also the sheet size and the side count.
struct CardFileTrailer
{
    ARGB frontSideColor = 0xFFFFFFFF;
    ARGB backSideColor = 0xFFFFFFFF;
    ARGB shadowColor = 0xFFC8C8C8;
    std::int32_t shadowLength = 6;
    std::int32_t cardWidth = 350; // 1/100 inch
    std::int32_t cardHeight = 200;
    std::int32_t cardWidthFine = 350000; // 1/100000 inch, what the current form stores
    std::int32_t cardHeightFine = 200000;
    // Only the form of version 200 and later holds these; older files keep the document's.
    bool hasSheetAndSides = true;
    std::int32_t sheetWidth = 850; // 1/100 inch
    std::int32_t sheetHeight = 1100;
    std::int32_t sideCount = 1;

    // Always the current form, with the card size in hundred-thousandths of an inch.
    void Store(CArchive& archive) const;
    // The form of the format version. A card size that is not positive or larger than 100 inches
    // is refused as a damaged file: everything after divides and allocates by it.
    static CardFileTrailer Load(CArchive& archive, std::int32_t formatVersion);
};
