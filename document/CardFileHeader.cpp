/*
 * Writes and reads the head of a card file and turns what it finds into a verdict, a format
 * version and a side count. The first text decides the form: a 1.x spelling of the product name
 * leads to the earlier form, and any other text is read as the current one. Message then turns the
 * verdict into words for the user.
 */
#include "document/CardFileHeader.h"

#include "framework/Archive.h"
#include "framework/TextHelpers.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view productName = "Quill-Mark";
constexpr std::string_view makerName = "Korvane Systems";
constexpr std::string_view cardKind = "qlf";
constexpr std::string_view otherCardKind = "abc";
// The 1.x versions wrote the product name in one of these spellings.
constexpr std::array<std::string_view, 2> earlierProductNames = {"Quillmark", "Quill Mark"};
// The version a 1.x file too old to read is given.
constexpr std::int32_t veryOldVersion = 100;

struct EarlierVersion
{
    std::string_view text;
    std::int32_t formatVersion;
};

// A version is matched as a whole text, not compared as a number, so a version absent from this
// table counts as too old.
constexpr std::array<EarlierVersion, 3> readableEarlierVersions = {{
    {"1.2.0", 120},
    {"1.1.0", 110},
    {"1.0.1", 101},
}};

bool IsEarlierProductName(std::string_view name)
{
    for (const std::string_view earlier : earlierProductNames) {
        if (name == earlier)
            return true;
    }
    return false;
}

// Load has already consumed the product name, so two more texts are skipped and the fourth is the
// version. "1.1.0" is accepted as format version 110; "1.0.0" is not in the table, so it is
// refused with 100.
CardFileHeader EarlierHeader(CArchive& archive)
{
    archive.ReadString();
    archive.ReadString();
    const std::string version = archive.ReadString();
    CardFileHeader header;
    header.sideCount = 0;
    for (const EarlierVersion& readable : readableEarlierVersions) {
        if (TrimWhiteSpace(version) == readable.text) {
            header.verdict = CardFileHeader::Verdict::acceptedEarlierVersion;
            header.formatVersion = readable.formatVersion;
            return header;
        }
    }
    header.verdict = CardFileHeader::Verdict::refusedVeryOld;
    header.formatVersion = veryOldVersion;
    return header;
}

} // namespace

// Load reads these five values by position, so their order and types must stay in step with it.
void CardFileHeader::Store(CArchive& archive, std::int32_t sideCount)
{
    archive.WriteString(productName);
    archive.WriteString(makerName);
    archive.WriteString(cardKind);
    archive.WriteInt32(ArchiveContext::currentFileFormat);
    archive.WriteInt32(sideCount);
}

CardFileHeader CardFileHeader::Load(CArchive& archive)
{
    if (IsEarlierProductName(archive.ReadString()))
        return EarlierHeader(archive);

    archive.ReadString(); // the maker is not checked
    const std::string kind = archive.ReadString();
    CardFileHeader header;
    header.formatVersion = archive.ReadInt32();
    header.sideCount = archive.ReadInt32();
    // Either kind is accepted. The version and side count are read before this test, so a refused
    // header still carries the numbers from the file.
    if (kind != cardKind && kind != otherCardKind)
        header.verdict = Verdict::refusedWrongKind;
    return header;
}

const char* CardFileHeader::Message() const
{
    switch (verdict) {
    case Verdict::accepted:
        break;
    case Verdict::acceptedEarlierVersion:
        return "This file is created with an earlier version of Korvane Quillmark.\nYou can open it, but "
               "after you "
               "save the file you have to use the latest version to modify your card.";
    case Verdict::refusedVeryOld:
        return "This file is created using a very old version of Korvane Quillmark.\nYou can't open it "
               "directly. "
               "You need to re-create your card.";
    case Verdict::refusedWrongKind:
        return "The file has wrong format and cannot be opened this way.\nIf you are trying to open an image "
               "file, "
               "please use menu: Insert->Clipart or Background.";
    }
    return nullptr;
}
