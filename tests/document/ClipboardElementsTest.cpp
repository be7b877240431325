/*
 * Checks the clipboard form of elements: a leading 32-bit 1, then the count and tagged records as
 * in a card file, but with no header or trailer and with positions left as they are in memory.
 * Good payloads are compared byte by byte or field by field after Write and Read. Damaged ones
 * must make Read throw CArchiveException, since clipboard bytes can come from other programs.
 */
#include "document/ClipboardElements.h"

#include "tests/document/CardFileFixture.h"

#include <gtest/gtest.h>

using namespace CardBytes;

namespace {

// An element class of another part of a program: known to the program's class registry, but
// never written to the clipboard by this one.
class CIntruder : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
// The name is what a payload's class tag is matched against, so it has to equal the one used in
// the hostile case.
const CRuntimeClass CIntruder::runtimeClass = CRuntimeClass::Of<CIntruder>("CIntruder");

// The rectangle of RectangleRecord as it lies in memory: the payload keeps positions unshifted.
std::unique_ptr<CRectangle> RecordedRectangle()
{
    // The same numbers as in the record. In a card file this rectangle would sit at (60, 70) in
    // memory.
    auto rectangle = std::make_unique<CRectangle>(Point(10, 20), Point(110, 70));
    rectangle->lineColor = 0xFF0000FF;
    rectangle->opacity = 128;
    rectangle->side = 2;
    return rectangle;
}

QByteArray TwoRectanglesPayload()
{
    // Indexes run as in a card file: the class takes 1 and the first rectangle 2, so the second
    // one's tag is 0x8000 plus 1.
    return ByteWriter()
        .I32(1)
        .U16(2)
        .Raw(NewClass("CRectangle"))
        .Raw(RectangleRecord())
        .U16(0x8001) // the class stored first
        .Raw(RectangleRecord());
}

} // namespace

TEST(ClipboardElements, TwoElementsByteForByteInSelectionOrder)
{
    const auto first = RecordedRectangle();
    const auto second = RecordedRectangle();
    // Made different from the first so that swapped elements would show, with a negative edge to
    // check the sign.
    second->rect = Rect(-5, 300, 0, 310);
    const QByteArray written = ClipboardElements::Write({first.get(), second.get()});

    // Starts from two equal records and then patches the second. With no trailer, that record is
    // simply the last 81 bytes.
    QByteArray expected = TwoRectanglesPayload();
    // The second record's rectangle, at offset 16 of its record.
    const qsizetype secondRecord = expected.size() - 81;
    expected.replace(secondRecord + 16, 16, ByteWriter().I32(-5).I32(300).I32(0).I32(310).Bytes());
    EXPECT_EQ(expected.toHex(' '), written.toHex(' '));

    const ElementList read = ClipboardElements::Read(written);
    ASSERT_EQ(2u, read.size());
    ExpectSameStoredFields(*first, *read[0]);
    ExpectSameStoredFields(*second, *read[1]);
}

TEST(ClipboardElements, EveryKindComesBackWithEveryStoredField)
{
    ElementList copied;
    int seed = 0;
    for (const ElementKind& kind : AllElementKinds()) {
        copied.push_back(kind.make(Point(60, 70), Point(160, 120)));
        SetDistinctStoredFields(*copied.back(), ++seed);
    }
    // Write takes plain pointers; the list above still owns the elements and outlives the call.
    std::vector<CElement*> selection;
    for (const auto& element : copied)
        selection.push_back(element.get());

    const ElementList pasted = ClipboardElements::Read(ClipboardElements::Write(selection));
    ASSERT_EQ(copied.size(), pasted.size());
    for (std::size_t index = 0; index < copied.size(); ++index)
        ExpectSameStoredFields(*copied[index], *pasted[index]);
}

TEST(ClipboardElements, BytesAfterTheListAreIgnored)
{
    // The system may hand over a block rounded up past the data.
    const QByteArray padded = TwoRectanglesPayload() + QByteArray(4000, '\0');
    EXPECT_EQ(2u, ClipboardElements::Read(padded).size());
}

// Text and curve bring in data of variable length, so the cuts also fall inside a string and a
// point list. Length 0, the empty payload, is refused as well.
TEST(ClipboardElements, EveryCutOfAPayloadIsRefused)
{
    const auto text = std::make_unique<CText>(Point(60, 60), Point(100, 80));
    text->text = "Hello";
    auto curve = std::make_unique<CClosedCurve>(Point(60, 60), Point(100, 80));
    curve->AddPoint(Point(70, 75));
    // The temporary rectangle lives until the end of this statement, so its pointer stays valid
    // throughout Write.
    const QByteArray whole = ClipboardElements::Write({text.get(), curve.get(), RecordedRectangle().get()});
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_THROW(ClipboardElements::Read(whole.left(length)), CArchiveException) << length;
}

TEST(ClipboardElements, HostilePayloadsAreRefused)
{
    // With the class registered, looking up its name succeeds, so the refusal has to come from the
    // reader's own limit on classes and not from an unknown name.
    ClassRegistry::Global().Register(CIntruder::runtimeClass);
    const QByteArray rectangle = RectangleRecord();
    // Sizes must be checked against the bytes left before memory is set aside: 100000 points need
    // 800000 bytes, and a picture of 30000 by 30000 has 900 million pixels. The text length steps
    // from one byte, 0xFF, to two, 0xFFFF, to a 32-bit value. Index 5 in tag 0x8005 was never
    // given out.
    const struct
    {
        const char* what;
        QByteArray payload;
    } cases[] = {
        {"a count far beyond the data", ByteWriter().I32(1).U16(0xFFFF).I32(0x7FFFFFFF)},
        {"an unknown class", ByteWriter().I32(1).U16(1).Raw(NewClass("CNothing")).Raw(rectangle)},
        {"a class this program never copies",
         ByteWriter().I32(1).U16(1).Raw(NewClass("CIntruder")).Raw(rectangle)},
        {"another schema",
         ByteWriter().I32(1).U16(1).U16(0xFFFF).U16(1).U16(10).Raw(QByteArray("CRectangle")).Raw(rectangle)},
        {"a null element", ByteWriter().I32(1).U16(1).U16(0)},
        {"the same element twice",
         ByteWriter().I32(1).U16(2).Raw(NewClass("CRectangle")).Raw(rectangle).U16(2)},
        {"a class index naming nothing", ByteWriter().I32(1).U16(1).U16(0x8005).Raw(rectangle)},
        {"more points than data",
         ByteWriter().I32(1).U16(1).Raw(NewClass("CFreehandLine")).Raw(rectangle).I32(100000)},
        {"a negative point count",
         ByteWriter().I32(1).U16(1).Raw(NewClass("CClosedCurve")).Raw(rectangle).I32(-1)},
        {"a picture larger than its pixels",
         ByteWriter().I32(1).U16(1).Raw(NewClass("CKvImage")).Raw(rectangle).I32(30000).I32(30000).I32(0)},
        {"a text longer than the data", ByteWriter()
                                            .I32(1)
                                            .U16(1)
                                            .Raw(NewClass("CText"))
                                            .I32(0)
                                            .I32(0)
                                            .U8(0xFF)
                                            .U16(0xFFFF)
                                            .I32(0x7FFFFFFF)},
    };
    // EXPECT rather than ASSERT, so one accepted payload does not hide the cases after it.
    for (const auto& hostile : cases)
        EXPECT_THROW(ClipboardElements::Read(hostile.payload), CArchiveException) << hostile.what;
}
