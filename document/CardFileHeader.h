#pragma once

#include "framework/ArchiveContext.h"

#include <cstdint>

class CArchive;

// The head of a card file. The current form holds the product, maker and kind ("qlf") texts, the
// format version and the side count; the form of the 1.x versions holds four texts, the last its
// version, and nothing else.
struct CardFileHeader
{
    enum class Verdict
    {
        accepted,
        acceptedEarlierVersion, // a 1.x file that can still be read: the user is warned
        refusedVeryOld,         // a 1.x file of a version too old to read
        refusedWrongKind,       // another kind of file, perhaps a picture
    };

    Verdict verdict = Verdict::accepted;
    // The version that chooses the layouts of the records and the trailer.
    std::int32_t formatVersion = ArchiveContext::currentFileFormat;
    // 0 for the 1.x form, which behaves as a one-sided card.
    std::int32_t sideCount = 1;

    static void Store(CArchive& archive, std::int32_t sideCount);
    static CardFileHeader Load(CArchive& archive);

    bool Accepted() const
    {
        return verdict == Verdict::accepted || verdict == Verdict::acceptedEarlierVersion;
    }
    // What the user is told about the file, or null when there is nothing to say.
    const char* Message() const;
};
