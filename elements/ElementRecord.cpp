/*
 * Moves the shared fields of one element to or from an archive as a plain run of values, without
 * tags or lengths, so each read must match its write in order and width. Serialize takes the
 * direction from the archive and puts the text block ahead of the base record for text elements.
 * On loading, two numbers in the archive's context decide which fields are present: the file
 * format version selects the tail of the base record, and the element stream version governs two
 * single fields. Storing consults neither number.
 */
#include "elements/ElementRecord.h"

#include "elements/Element.h"
#include "framework/Archive.h"

namespace {

// Matched against FileFormatVersion in LoadBase; this layout has the opacity byte and the side,
// but no shadow fields.
constexpr std::int32_t previousLayout = 200;
// The content version that adds an unused string to the text block.
constexpr std::int32_t streamWithExtraString = 2;

bool IsTextElement(const CElement& element)
{
    // The exact class name decides, so a class registered under another name gets no text block,
    // even if it derives from CText.
    return element.GetRuntimeClass()->ClassName() == "CText";
}

ARGB ReadColor(CArchive& archive)
{
    // COLORREF keeps red in its low byte, where ARGB keeps blue: a stored 0x000000FF comes back as
    // the opaque red 0xFFFF0000.
    return ColorRefToArgb(archive.ReadUInt32());
}

void WriteColor(CArchive& archive, ARGB color)
{
    archive.WriteUInt32(ArgbToColorRef(color));
}

} // namespace

void ElementRecord::Serialize(CArchive& archive, CElement& element)
{
    const bool text = IsTextElement(element);
    if (archive.IsStoring()) {
        if (text)
            StoreTextBlock(archive, element);
        StoreBase(archive, element);
    } else {
        // Nothing in the record says whether a text block is present. The element must therefore
        // already be of the class that was stored, or the reads that follow fall out of step.
        if (text)
            LoadTextBlock(archive, element);
        LoadBase(archive, element);
    }
}

// The font fields follow in the alphabetical order of their names.
void ElementRecord::StoreTextBlock(CArchive& archive, const CElement& element)
{
    const LOGFONT& font = element.font;
    archive.WriteInt32(element.hAlign);
    archive.WriteInt32(element.vAlign);
    archive.WriteString(element.text);
    archive.WriteInt32(element.verticalText);
    WriteColor(archive, element.textColor);
    archive.WriteUInt8(font.lfCharSet);
    archive.WriteUInt8(font.lfClipPrecision);
    archive.WriteInt32(font.lfEscapement);
    // The face name is stored as a string in its alphabetical place, between escapement and
    // height, rather than as the fixed character array of a LOGFONT.
    archive.WriteString(font.FaceName());
    archive.WriteInt32(font.lfHeight);
    archive.WriteUInt8(font.lfItalic);
    archive.WriteInt32(font.lfOrientation);
    archive.WriteUInt8(font.lfOutPrecision);
    archive.WriteUInt8(font.lfPitchAndFamily);
    archive.WriteUInt8(font.lfQuality);
    archive.WriteUInt8(font.lfStrikeOut);
    archive.WriteUInt8(font.lfUnderline);
    archive.WriteInt32(font.lfWeight);
    archive.WriteInt32(font.lfWidth);
}

void ElementRecord::LoadTextBlock(CArchive& archive, CElement& element)
{
    element.hAlign = archive.ReadInt32();
    element.vAlign = archive.ReadInt32();
    element.text = archive.ReadString();
    element.verticalText = archive.ReadInt32();
    // The string is read and dropped so that the colour after it is read from the right position.
    // Other stream versions have no such string, hence the test for equality.
    if (archive.Context().ElementStreamVersion == streamWithExtraString)
        archive.ReadString();
    element.textColor = ReadColor(archive);

    // Filled aside and assigned in one step, so the element's font changes only after the last
    // font field has been read.
    LOGFONT font;
    font.lfCharSet = archive.ReadUInt8();
    font.lfClipPrecision = archive.ReadUInt8();
    font.lfEscapement = archive.ReadInt32();
    font.SetFaceName(archive.ReadString());
    font.lfHeight = archive.ReadInt32();
    font.lfItalic = archive.ReadUInt8();
    font.lfOrientation = archive.ReadInt32();
    font.lfOutPrecision = archive.ReadUInt8();
    font.lfPitchAndFamily = archive.ReadUInt8();
    font.lfQuality = archive.ReadUInt8();
    font.lfStrikeOut = archive.ReadUInt8();
    font.lfUnderline = archive.ReadUInt8();
    font.lfWeight = archive.ReadInt32();
    font.lfWidth = archive.ReadInt32();
    element.font = font;
}

// Writes the longest form, with all shadow fields and the side. A field added here also needs a
// read in LoadBase, guarded by a version so that older records still load.
void ElementRecord::StoreBase(CArchive& archive, const CElement& element)
{
    WriteColor(archive, element.lineColor);
    WriteColor(archive, element.fillColor);
    WriteColor(archive, element.patternColor);
    archive.WriteInt32(element.dashStyle);
    archive.WriteInt32(element.rect.left);
    archive.WriteInt32(element.rect.top);
    archive.WriteInt32(element.rect.right);
    archive.WriteInt32(element.rect.bottom);
    archive.WriteInt32(0); // the reserved word
    archive.WriteInt32(element.penWidth);
    archive.WriteInt32(element.rotation);
    archive.WriteInt32(element.fillPattern);
    archive.WriteInt32(element.noFill);
    archive.WriteUInt8(element.opacity);
    archive.WriteInt32(element.shadowOn);
    // The shadow colour goes out as its raw 32 bits, without the COLORREF conversion, and LoadBase
    // reads it the same way. Converting on one side alone would swap red and blue.
    archive.WriteUInt32(element.shadowColor);
    archive.WriteInt32(element.shadowAlpha);
    archive.WriteInt32(element.shadowDx);
    archive.WriteInt32(element.shadowDy);
    archive.WriteInt32(element.shadowExtra);
    archive.WriteInt32(element.side);
}

void ElementRecord::LoadBase(CArchive& archive, CElement& element)
{
    element.lineColor = ReadColor(archive);
    element.fillColor = ReadColor(archive);
    element.patternColor = ReadColor(archive);
    element.dashStyle = archive.ReadInt32();
    element.rect.left = archive.ReadInt32();
    element.rect.top = archive.ReadInt32();
    element.rect.right = archive.ReadInt32();
    element.rect.bottom = archive.ReadInt32();
    archive.ReadInt32(); // the reserved word means nothing
    element.penWidth = archive.ReadInt32();
    element.rotation = archive.ReadInt32();
    element.fillPattern = archive.ReadInt32();
    element.noFill = archive.ReadInt32();

    // The fields up to noFill are common to the three layouts; only the tail differs. A field that
    // a layout lacks is not assigned and keeps the value the element had before loading.
    const std::int32_t layout = archive.Context().FileFormatVersion;
    if (layout == ArchiveContext::currentFileFormat) {
        element.opacity = archive.ReadUInt8();
        element.shadowOn = archive.ReadInt32();
        element.shadowColor = archive.ReadUInt32();
        element.shadowAlpha = archive.ReadInt32();
        element.shadowDx = archive.ReadInt32();
        element.shadowDy = archive.ReadInt32();
        // In a current-format file with another stream version the side follows shadowDy directly,
        // so reading shadowExtra there would consume the side.
        if (archive.Context().ElementStreamVersion == ArchiveContext::currentElementStream)
            element.shadowExtra = archive.ReadInt32();
        element.side = archive.ReadInt32();
    } else if (layout == previousLayout) {
        element.opacity = archive.ReadUInt8();
        archive.ReadInt32(); // a value the previous layout stored and nothing used
        element.side = archive.ReadInt32();
    } else {
        archive.ReadInt32(); // a value the oldest layout stored and nothing used
    }
}
