/*
 * Pins down the byte layout of element records: some tests build records by hand with ByteWriter
 * and load them, others store an element and compare or reload the bytes. StoreRecord and
 * LoadRecord both go through the element's own Serialize, with the archive deciding the direction.
 * The file format and the content version passed to a load select the layout, so the same bytes
 * can fill different fields. The count of unread bytes shows whether a reader took exactly what
 * the layout holds. The later tests feed shortened or contradictory records and expect an
 * exception of a given kind.
 */
#include "ElementSamples.h"
#include "RecordBytes.h"
#include "framework/MemoryException.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Thirteen 32-bit fields make 52 bytes, the opacity adds one, and six shadow fields and the side
// add 28: 52 + 1 + 28 = 81.
constexpr int baseRecordSize = 81;

QByteArray StoreRecord(CElement& element)
{
    return StoreBytes([&](CArchive& archive) { element.Serialize(archive); });
}

// The current base record of a rectangle (10, 20, 110, 70), its other fields at the class
// defaults, up to the shadow block.
ByteWriter RectangleRecordStart()
{
    // Ends after 52 bytes, just before the opacity, so that each test can append the tail of the
    // layout it needs.
    ByteWriter record;
    record
        .I32(0x00FF0000) // line colour blue as COLORREF
        .I32(0x00FFFFFF)
        .I32(0x00FF0000)
        .I32(0) // dash style
        .I32(10)
        .I32(20)
        .I32(110)
        .I32(70)
        .I32(0)  // reserved
        .I32(1)  // pen width
        .I32(0)  // rotation
        .I32(1)  // fill pattern
        .I32(0); // no-fill
    return record;
}

// The fields shared by the layouts up to the no-fill flag, with pen width 5.
ByteWriter OlderRecordStart()
{
    // The three colours are COLORREF values with red in the lowest byte, so 0x000000FF is red and
    // reads as 0xFFFF0000. The rectangle is (1, 2, 3, 4), and 99 fills the reserved field, where a
    // reader that is off by one field would pick it up as the pen width.
    ByteWriter record;
    record.I32(0x000000FF).I32(0x0000FF00).I32(0x00FF0000).I32(2);
    record.I32(1).I32(2).I32(3).I32(4).I32(99).I32(5).I32(30).I32(7).I32(0);
    return record;
}

// The text block of a text element, with the extra string of content version 2 when asked for.
ByteWriter TextBlock(std::string_view faceName, bool extraString)
{
    ByteWriter block;
    block.I32(2).I32(1).Str("Hello").I32(0);
    if (extraString)
        block.Str("unused");
    block.I32(0x00332211); // text colour
    // The face name stands in the middle of the font fields, so a name of another length shifts
    // everything after it. The 14 reads back as the height, 0x20 as pitch and family, and the two
    // bytes of 1 as italic and underline.
    block.U8(0).U8(0).I32(0).Str(faceName).I32(14).U8(1).I32(0).U8(0).U8(0x20).U8(0).U8(0).U8(1);
    block.I32(700).I32(0);
    return block;
}

// Loads into a default-constructed element, so a field that the layout lacks keeps its constructor
// value. The default versions, 400 and 1, select the current layout. Pass leftOver to learn how
// many bytes the reader did not touch; a reader that stops early raises no error by itself.
template <class T>
std::unique_ptr<T> LoadRecord(const QByteArray& bytes, std::int32_t fileFormat = 400,
                              std::int32_t elementStream = 1, std::uint64_t* leftOver = nullptr)
{
    auto element = std::make_unique<T>();
    const std::uint64_t remaining = LoadBytes(
        bytes, [&](CArchive& archive) { element->Serialize(archive); }, fileFormat, elementStream);
    if (leftOver)
        *leftOver = remaining;
    return element;
}

} // namespace

// Compares with literal bytes, because a round trip alone would still pass if reading and writing
// changed in the same way.
TEST(ElementRecordTest, CurrentLayoutByteForByte)
{
    CRectangle rectangle(Point(10, 20), Point(110, 70));
    rectangle.lineColor = 0xFF0000FF;
    rectangle.opacity = 128;
    rectangle.side = 2;

    const QByteArray bytes = StoreRecord(rectangle);
    ByteWriter expected = RectangleRecordStart();
    // In order: opacity, shadow switch, shadow colour, shadow alpha, the two shadow offsets, the
    // shadow extra and the side. The last two are both 2 here, so this line cannot tell them
    // apart; the test on other content versions does.
    expected.U8(0x80).I32(0).I32(0x808080).I32(128).I32(3).I32(3).I32(2).I32(2);
    EXPECT_EQ(expected.Bytes().toHex(' '), bytes.toHex(' '));
    // Has to stop the test on a wrong size, since the fixed offsets below would otherwise index
    // past the end.
    ASSERT_EQ(baseRecordSize, bytes.size());
    // Opaque blue, 0xFF0000FF, becomes the COLORREF 0x00FF0000, whose little-endian bytes are 00
    // 00 ff 00. The alpha is not stored.
    EXPECT_EQ(QByteArray::fromHex("0000ff00"), bytes.left(4));
    // Offset 52 follows the thirteen 32-bit fields; offset 77, the low byte of the side, is 81 -
    // 4.
    EXPECT_EQ(char(0x80), bytes[52]);
    EXPECT_EQ(char(2), bytes[77]);

    const auto read = LoadRecord<CRectangle>(bytes);
    EXPECT_EQ(0xFF0000FF, read->lineColor);
    EXPECT_EQ(128, read->opacity);
    EXPECT_EQ(Rect(10, 20, 110, 70), read->rect);
}

// Storing the element that was read must give the same bytes again, which also covers stored
// values that ExpectSameStoredFields does not compare.
TEST(ElementRecordTest, EveryClassReadsBackEveryStoredField)
{
    int seed = 0;
    for (const ElementKind& kind : AllElementKinds()) {
        auto element = kind.make(Point(0, 0), Point(50, 50));
        SetDistinctStoredFields(*element, ++seed);
        const QByteArray bytes = StoreRecord(*element);

        const auto* runtimeClass = element->GetRuntimeClass();
        // Created through the runtime class and not through kind.make, so the reader starts from
        // the base defaults and cannot pass by already holding the right values. CreateObject
        // returns the general object type, hence the release and the cast into a new owner.
        auto read = std::unique_ptr<CElement>(static_cast<CElement*>(runtimeClass->CreateObject().release()));
        const std::uint64_t leftOver = LoadBytes(bytes, [&](CArchive& archive) { read->Serialize(archive); });
        ExpectSameStoredFields(*element, *read);
        EXPECT_EQ(0u, leftOver) << kind.className;
        EXPECT_EQ(bytes, StoreRecord(*read)) << kind.className;
    }
}

// These versions have no shadow extra in their layout. The stored 11 therefore lands in the side,
// the last four bytes stay unread, and the 2 found in shadowExtra is the constructor default, not
// the stored side.
TEST(ElementRecordTest, OtherContentVersionsReadTheSideWhereTheShadowExtraStands)
{
    CRectangle rectangle(Point(10, 20), Point(110, 70));
    rectangle.shadowExtra = 11;
    rectangle.side = 2;
    const QByteArray bytes = StoreRecord(rectangle);
    for (const std::int32_t version : {0, 2, 3}) {
        SCOPED_TRACE(version);
        std::uint64_t leftOver = 0;
        const auto read = LoadRecord<CRectangle>(bytes, 400, version, &leftOver);
        EXPECT_EQ(11, read->side);
        EXPECT_EQ(2, read->shadowExtra);
        EXPECT_EQ(4u, leftOver);
    }
}

TEST(ElementRecordTest, TextBlockOfContentVersionTwoCarriesAnUnusedString)
{
    // A text record puts its text block ahead of the base record, while points and pixels follow
    // it. The 25 zeros are the opacity and six 32-bit fields, one field fewer than in content
    // version 1.
    const ByteWriter record =
        ByteWriter().Raw(TextBlock("Arial", true)).Raw(RectangleRecordStart()).Repeat(25, 0);
    std::uint64_t leftOver = 0;
    const auto text = LoadRecord<CText>(record, 400, 2, &leftOver);
    EXPECT_EQ(0u, leftOver);
    EXPECT_EQ("Hello", text->text);
    EXPECT_EQ(2, text->hAlign);
    EXPECT_EQ(1, text->vAlign);
    EXPECT_EQ(0xFF112233, text->textColor);
    EXPECT_EQ("Arial", text->font.FaceName());
    EXPECT_EQ(14, text->font.lfHeight);
    EXPECT_EQ(700, text->font.lfWeight);
    EXPECT_EQ(1, text->font.lfItalic);
    EXPECT_EQ(1, text->font.lfUnderline);
    EXPECT_EQ(0x20, text->font.lfPitchAndFamily);
}

TEST(ElementRecordTest, FaceNameIsCutToThirtyOneCharacters)
{
    const std::string forty(40, 'F');
    // Here 29 zeros complete the base record, as content version 1 also holds the shadow extra. A
    // LOGFONT face name has room for 32 characters including the terminating zero, which leaves
    // 31.
    const ByteWriter record =
        ByteWriter().Raw(TextBlock(forty, false)).Raw(RectangleRecordStart()).Repeat(29, 0);
    const auto text = LoadRecord<CText>(record);
    EXPECT_EQ(std::string(31, 'F'), text->font.FaceName());
}

TEST(ElementRecordTest, OlderLayoutsKeepTheConstructorDefaults)
{
    // Format 200 holds the opacity, a value that is skipped and the side; 120 and 101 hold the
    // skipped value alone. The 12345 must not turn up in any field.
    const struct
    {
        std::int32_t fileFormat;
        QByteArray rest;
        std::uint8_t opacity;
        std::int32_t side;
    } cases[] = {
        {200, ByteWriter().U8(0x40).I32(12345).I32(2), 0x40, 2},
        {120, ByteWriter().I32(12345), 255, 0},
        {101, ByteWriter().I32(12345), 255, 0},
    };
    for (const auto& [fileFormat, rest, opacity, side] : cases) {
        SCOPED_TRACE(fileFormat);
        std::uint64_t leftOver = 0;
        // The final zero is the point count of the curve. If the base reader took too few or too
        // many bytes, the count would be misread or bytes would be left over.
        const auto read =
            LoadRecord<CClosedCurve>(OlderRecordStart().Raw(rest).I32(0), fileFormat, 1, &leftOver);
        EXPECT_EQ(0u, leftOver);
        EXPECT_EQ(0xFFFF0000, read->lineColor);
        EXPECT_EQ(0xFF00FF00, read->fillColor);
        EXPECT_EQ(0xFF0000FF, read->patternColor);
        EXPECT_EQ(2, read->dashStyle);
        EXPECT_EQ(Rect(1, 2, 3, 4), read->rect);
        EXPECT_EQ(5, read->penWidth);
        EXPECT_EQ(30, read->rotation);
        EXPECT_EQ(7, read->fillPattern);
        EXPECT_EQ(opacity, read->opacity);
        EXPECT_EQ(side, read->side);
        EXPECT_EQ(0, read->shadowOn);
        EXPECT_EQ(0x808080u, read->shadowColor);
        EXPECT_EQ(128, read->shadowAlpha);
        EXPECT_EQ(3, read->shadowDx);
        EXPECT_EQ(3, read->shadowDy);
        EXPECT_EQ(2, read->shadowExtra);
    }
}

TEST(ElementRecordTest, FreehandLineWithoutPointsStoresACountOfZero)
{
    CFreehandLine line(Point(0, 0), Point(10, 10));
    const QByteArray bytes = StoreRecord(line);
    // The four extra bytes are the point count, which is written even when no points follow.
    ASSERT_EQ(baseRecordSize + 4, bytes.size());
    EXPECT_EQ(QByteArray(4, '\0'), bytes.right(4));
    EXPECT_TRUE(LoadRecord<CFreehandLine>(bytes)->Points().empty());
}

TEST(ElementRecordTest, PictureTailHoldsEachPixelAsAlphaRedGreenBlue)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    // Four different channel values, so that any swap in the channel order shows.
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x80));
    image.setPixel(1, 0, qRgba(0xFF, 0xFF, 0xFF, 0x00));
    CKvImage picture;
    picture.SetPicture(image);

    const QByteArray bytes = StoreRecord(picture);
    EXPECT_EQ(ByteWriter()
                  .I32(2)
                  .I32(1)
                  .U8(0x80)
                  .U8(0x11)
                  .U8(0x22)
                  .U8(0x33)
                  .U8(0)
                  .U8(0xFF)
                  .U8(0xFF)
                  .U8(0xFF)
                  .Bytes(),
              bytes.mid(baseRecordSize));

    const auto read = LoadRecord<CKvImage>(bytes);
    EXPECT_EQ(image, *read->picture);
    EXPECT_EQ(QImage::Format_ARGB32, read->picture->format());
    EXPECT_EQ(2, read->picWidth);
    EXPECT_EQ(1, read->picHeight);
    // Only a pixel with alpha 0 sets the flag. Once the second pixel has alpha 1, the flag is
    // false although both pixels are still translucent.
    EXPECT_TRUE(read->hasTransparency);

    image.setPixel(1, 0, qRgba(0xFF, 0xFF, 0xFF, 0x01));
    picture.SetPicture(image);
    EXPECT_FALSE(LoadRecord<CKvImage>(StoreRecord(picture))->hasTransparency);
}

// Tries every length from nothing to one byte short, so that a cut falls inside each field, the
// text, the point list and the pixels.
TEST(ElementRecordTest, RecordsCutShortAreRefused)
{
    CText text(Point(0, 0), Point(10, 10));
    text.text = "Some text";
    CFreehandLine line(Point(0, 0), Point(10, 10));
    line.AddPoint(Point(1, 1));
    line.AddPoint(Point(5, 5));
    CKvImage picture;
    picture.SetPicture(SamplePicture());
    for (CElement* element : std::initializer_list<CElement*>{&text, &line, &picture}) {
        const QByteArray bytes = StoreRecord(*element);
        const auto* runtimeClass = element->GetRuntimeClass();
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE(::testing::Message() << runtimeClass->ClassName() << " cut at " << length);
            // A new object for each cut, so that nothing from the previous partial read carries
            // over.
            const auto read = runtimeClass->CreateObject();
            try {
                LoadBytes(bytes.left(length), [&](CArchive& archive) { read->Serialize(archive); });
                ADD_FAILURE() << "read a short record";
            } catch (const CArchiveException& error) {
                EXPECT_EQ(CArchiveException::Cause::endOfFile, error.GetCause());
            }
        }
    }
}

TEST(ElementRecordTest, HostileCountsAndSizesAreRefusedBeforeAllocating)
{
    enum class Refusal
    {
        damaged,
        tooLarge,
    };
    // An all-zero base record is readable, so the refusal must come from the tail that follows it.
    const ByteWriter base = ByteWriter().Repeat(baseRecordSize, 0);
    // A count that the remaining data cannot fill is reported as end of file. At 8 bytes a point,
    // 2^29 points need 2^32 bytes, which would wrap to 0 in 32-bit arithmetic; three points need
    // 24 bytes but only 16 follow; 2 by 2 pixels need 16 but only 12 follow. The 32768 by 1
    // picture brings all its 131072 bytes, so it is refused for its side length, as a memory
    // exception.
    const struct
    {
        const char* what;
        std::function<std::unique_ptr<CObject>()> make;
        QByteArray tail;
        Refusal refusal;
    } cases[] = {
        {"negative point count", [] { return std::make_unique<CClosedCurve>(); }, ByteWriter().I32(-1),
         Refusal::damaged},
        {"2^29 points", [] { return std::make_unique<CFreehandLine>(); }, ByteWriter().I32(1 << 29),
         Refusal::damaged},
        {"more points than data", [] { return std::make_unique<CFreehandLine>(); },
         ByteWriter().I32(3).F32(1).F32(2).F32(3).F32(4), Refusal::damaged},
        {"negative width", [] { return std::make_unique<CKvImage>(); }, ByteWriter().I32(-1).I32(2),
         Refusal::damaged},
        {"negative height", [] { return std::make_unique<CBkgImage>(); }, ByteWriter().I32(2).I32(-1),
         Refusal::damaged},
        {"huge picture", [] { return std::make_unique<CKvImage>(); },
         ByteWriter().I32(0x7FFFFFFF).I32(0x7FFFFFFF), Refusal::damaged},
        {"more pixels than data", [] { return std::make_unique<CBkgImage>(); },
         ByteWriter().I32(2).I32(2).Repeat(12, 0), Refusal::damaged},
        {"side beyond 32767", [] { return std::make_unique<CKvImage>(); },
         ByteWriter().I32(32768).I32(1).Repeat(32768 * 4, 0), Refusal::tooLarge},
    };
    for (const auto& [what, make, tail, refusal] : cases) {
        SCOPED_TRACE(what);
        const auto element = make();
        const QByteArray bytes = base.Bytes() + tail;
        try {
            LoadBytes(bytes, [&](CArchive& archive) { element->Serialize(archive); });
            ADD_FAILURE() << "read a hostile record";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(Refusal::damaged, refusal);
            EXPECT_EQ(CArchiveException::Cause::endOfFile, error.GetCause());
        } catch (const CMemoryException&) {
            EXPECT_EQ(Refusal::tooLarge, refusal);
        }
    }
}

TEST(ElementRecordTest, EmptyPictureReadsAsNoPicture)
{
    // A width of 0 means no pixels follow, whatever the height says, and this is accepted without
    // an exception. The picture pointer is still set; it holds a null image.
    const auto read = LoadRecord<CKvImage>(ByteWriter().Repeat(baseRecordSize, 0).I32(0).I32(5));
    EXPECT_TRUE(read->picture->isNull());
    EXPECT_EQ(0, read->picWidth);
}
