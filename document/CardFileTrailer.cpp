#include "document/CardFileTrailer.h"

#include "framework/Archive.h"

namespace {

constexpr std::int32_t currentFormFrom = 200;
// A stored width up to this is in hundredths of an inch, above it in hundred-thousandths.
constexpr std::int32_t largestCoarseWidth = 10000;
constexpr std::int32_t fineUnitsPerUnit = 1000;
// 100 inches, in hundredths.
constexpr std::int32_t largestCardSide = 10000;

ARGB ReadColor(CArchive& archive)
{
    return ColorRefToArgb(archive.ReadUInt32());
}

bool IsSaneSide(std::int32_t side)
{
    return side >= 1 && side <= largestCardSide;
}

bool IsSaneFineSide(std::int32_t fineSide)
{
    return fineSide >= 1 && fineSide <= largestCardSide * fineUnitsPerUnit;
}

[[noreturn]] void RefuseCardSize()
{
    throw CArchiveException(CArchiveException::Cause::genericException);
}

// Set from whole hundredths, the fine pair is exactly 1000 times the coarse one.
void SetCoarseSize(CardFileTrailer& trailer, std::int32_t width, std::int32_t height)
{
    if (!IsSaneSide(width) || !IsSaneSide(height))
        RefuseCardSize();
    trailer.cardWidth = width;
    trailer.cardHeight = height;
    trailer.cardWidthFine = width * fineUnitsPerUnit;
    trailer.cardHeightFine = height * fineUnitsPerUnit;
}

void SetFineSize(CardFileTrailer& trailer, std::int32_t widthFine, std::int32_t heightFine)
{
    const auto rounded = [](std::int32_t fine) {
        return std::int32_t(fine / double(fineUnitsPerUnit) + 0.5);
    };
    const std::int32_t width = rounded(widthFine);
    const std::int32_t height = rounded(heightFine);
    if (!IsSaneFineSide(widthFine) || !IsSaneFineSide(heightFine) || !IsSaneSide(width) ||
        !IsSaneSide(height))
        RefuseCardSize();
    trailer.cardWidth = width;
    trailer.cardHeight = height;
    trailer.cardWidthFine = widthFine;
    trailer.cardHeightFine = heightFine;
}

} // namespace

void CardFileTrailer::Store(CArchive& archive) const
{
    archive.WriteUInt32(ArgbToColorRef(frontSideColor));
    archive.WriteUInt32(ArgbToColorRef(backSideColor));
    archive.WriteUInt32(ArgbToColorRef(shadowColor));
    archive.WriteInt32(shadowLength);
    // A fine width that small would read back as hundredths: such a card (a tenth of an inch
    // wide at most) is stored in hundredths, which reads back as it was.
    const bool fine = cardWidthFine > largestCoarseWidth;
    archive.WriteInt32(fine ? cardWidthFine : cardWidth);
    archive.WriteInt32(fine ? cardHeightFine : cardHeight);
    archive.WriteInt32(sheetWidth);
    archive.WriteInt32(sheetHeight);
    archive.WriteInt32(sideCount);
}

CardFileTrailer CardFileTrailer::Load(CArchive& archive, std::int32_t formatVersion)
{
    CardFileTrailer trailer;
    if (formatVersion < currentFormFrom) {
        trailer.frontSideColor = trailer.backSideColor = ReadColor(archive);
        trailer.shadowColor = ReadColor(archive);
        trailer.shadowLength = archive.ReadInt32();
        const std::int32_t width = archive.ReadInt32();
        const std::int32_t height = archive.ReadInt32();
        SetCoarseSize(trailer, width, height);
        trailer.hasSheetAndSides = false;
        return trailer;
    }

    trailer.frontSideColor = ReadColor(archive);
    trailer.backSideColor = ReadColor(archive);
    trailer.shadowColor = ReadColor(archive);
    trailer.shadowLength = archive.ReadInt32();
    const std::int32_t width = archive.ReadInt32();
    const std::int32_t height = archive.ReadInt32();
    // The height is read in the unit that the width's size shows.
    if (width <= largestCoarseWidth)
        SetCoarseSize(trailer, width, height);
    else
        SetFineSize(trailer, width, height);
    trailer.sheetWidth = archive.ReadInt32();
    trailer.sheetHeight = archive.ReadInt32();
    trailer.sideCount = archive.ReadInt32();
    return trailer;
}
