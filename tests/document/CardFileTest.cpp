/*
 * Checks the card file format from both ends: documents are saved and compared with bytes built by
 * hand, and such bytes are opened and compared field by field. The CardBytes pieces are joined in
 * file order (header, element count, tagged records, trailer) and mostly pass through the
 * fixture's Open and Saved, so the document's real open and save calls run on real files. Message
 * boxes are recorded, so a test can compare the texts shown as well as the result. Positions in a
 * file count from the card's corner, which lies at (50, 50) in memory, so a left edge of 60 is
 * stored as 10.
 */
#include "CardFileFixture.h"
#include "elements/Rectangle.h"
#include "tests/support/FileSizeLimit.h"

using namespace CardBytes;

namespace {

// Expected for versions 1.0.1, 1.1.0 and 1.2.0. It is shown before the elements are read, so it
// comes first when the same file then fails.
const std::string earlierVersionWarning = "This file is created with an earlier version of Korvane "
                                          "Quillmark.\nYou can open it, but after you save the "
                                          "file you have to use the latest version to modify your card.";
const std::string veryOldRefusal =
    "This file is created using a very old version of Korvane Quillmark.\nYou can't "
    "open it directly. You need to re-create your card.";
const std::string wrongKindRefusal = "The file has wrong format and cannot be opened this way.\nIf you are "
                                     "trying to open an image file, please "
                                     "use menu: Insert->Clipart or Background.";
// Expected when the bytes cannot be read as a card: cut short, an unknown class, a count beyond
// the data.
const std::string unexpectedFormat = "Unexpected file format.";
// Expected when the bytes read well but the card size is out of range, such as a width of 0.
const std::string failedToOpen = "Failed to open document.";

using Texts = std::vector<std::string>;

// One element of every class, alternating between the sides, each stored field set to
// something of its own.
void AddOneOfEachKind(CPlaketsDoc& document)
{
    // Raised before each use, so the first element gets seed 1 and no two elements share a seed.
    int seed = 0;
    for (const ElementKind& kind : AllElementKinds()) {
        auto element = kind.make(Point(60, 70), Point(160, 120));
        SetDistinctStoredFields(*element, ++seed);
        // Set after the distinct fields so that the side is a real one whatever they hold: seed 1
        // gives side 2, seed 2 gives side 1.
        element->side = seed % 2 + 1;
        document.elements.push_back(std::move(element));
    }
}

// A card file of the given format holding one rectangle record of the matching layout.
QByteArray OneRectangleOfFormat(std::int32_t version, const QByteArray& record, const QByteArray& trailer)
{
    // The 1 is the element count. Record and trailer must match the version, because the reader
    // picks the record layout by it and nothing in the bytes marks where a record ends.
    return CurrentHeader(version).U16(1).Raw(NewClass("CRectangle")).Raw(record).Raw(trailer);
}

} // namespace

// Writing and reading are held against the same hand-made bytes, so a mistake made alike in both
// directions still shows, which a round trip alone would miss.
TEST_F(CardFileTest, OneRectangleCardByteForByte)
{
    CPlaketsDoc document;
    auto rectangle = std::make_unique<CRectangle>(Point(60, 70), Point(160, 120));
    // Colours are 0xAARRGGBB in memory but stored with red in the lowest byte and no alpha: this
    // blue becomes 0x00FF0000 and reads back with alpha 0xFF.
    rectangle->lineColor = 0xFF0000FF;
    rectangle->opacity = 128;
    rectangle->side = 2;
    document.elements.push_back(std::move(rectangle));

    const QByteArray expected =
        CurrentHeader().U16(1).Raw(NewClass("CRectangle")).Raw(RectangleRecord()).Raw(Trailer());
    // Compared as spaced hex so that a failure shows which bytes differ.
    EXPECT_EQ(expected.toHex(' '), Saved(document).toHex(' '));
    // Saving leaves the element where it was in memory.
    EXPECT_EQ(Rect(60, 70, 160, 120), document.elements[0]->rect);

    const auto read = Open(expected);
    // Ends the test on a refused file, since the lines below dereference the result.
    ASSERT_TRUE(read);
    ASSERT_EQ(1u, read->elements.size());
    const CElement& element = *read->elements[0];
    EXPECT_EQ(Rect(60, 70, 160, 120), element.rect);
    EXPECT_EQ(ElementType::Rectangle, element.typeCode);
    EXPECT_EQ(0xFF0000FF, element.lineColor);
    // The 6 and the grey stand in the trailer, not in the rectangle's record. The trailer follows
    // the elements, so the document can hand its shadow to them only once the whole list has been
    // read.
    EXPECT_EQ(6, element.docShadowLength);
    EXPECT_EQ(0xFFC8C8C8, element.docShadowColor);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(CardFileTest, ALaterObjectOfAClassIsTaggedWithTheClassIndex)
{
    CPlaketsDoc document;
    document.elements.push_back(std::make_unique<CRectangle>(Point(60, 70), Point(160, 120)));
    document.elements.push_back(std::make_unique<CLine>(Point(60, 70), Point(160, 120)));
    document.elements.push_back(std::make_unique<CRectangle>(Point(60, 70), Point(160, 120)));
    const QByteArray bytes = Saved(document);

    // Index 1 is the rectangle class, 2 the first rectangle, 3 the line class, 4 the line.
    constexpr qsizetype trailerSize = 36;
    // Twenty 32-bit values and the one opacity byte: 20 * 4 + 1.
    constexpr qsizetype rectangleRecordSize = 81;
    // Counted back from the end, because the last rectangle has just the trailer behind it; the
    // final 2 is the size of the tag itself.
    const qsizetype lastTag = bytes.size() - trailerSize - rectangleRecordSize - 2;
    // The tag is 0x8000 plus the class index 1, stored low byte first, hence 01 80.
    EXPECT_EQ(QByteArray::fromHex("0180"), bytes.mid(lastTag, 2));
    // The class name is spelled out for the first object alone, though the card holds two
    // rectangles.
    EXPECT_EQ(1, bytes.count("CRectangle"));
    EXPECT_EQ(1, bytes.count("CLine"));
}

// Covers the fields that the rectangle test leaves at their defaults. The card's values differ
// from the defaults too, so one that was never stored or read would show.
TEST_F(CardFileTest, EveryClassReadsBackAndSavesAgainByteForByte)
{
    CPlaketsDoc document;
    AddOneOfEachKind(document);
    document.sideCount = 2;
    document.cardWidth = 300;
    document.cardHeight = 180;
    // The fine sizes are the hundredths times 1000 and are set along with them, as both are plain
    // fields that have to agree.
    document.cardWidthFine = 300000;
    document.cardHeightFine = 180000;
    document.frontSideColor = 0xFF102030;
    document.backSideColor = 0xFF405060;
    document.shadowColor = 0xFF708090;
    document.shadowLength = 9;
    // The default sheet turned on its side, so leaving the default in place or swapping the two
    // values is caught.
    document.sheetWidth = 1100;
    document.sheetHeight = 850;
    const QByteArray bytes = Saved(document);

    const auto read = Open(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(document.elements.size(), read->elements.size());
    for (std::size_t index = 0; index < document.elements.size(); ++index) {
        const CElement& element = *read->elements[index];
        ExpectSameStoredFields(*document.elements[index], element);
        // Gives the original the code its class stands for, so no table of codes is needed here.
        // The bytes were saved earlier, so this cannot affect them.
        CPlaketsDoc::AssignTypeCode(document.elements[index].get());
        EXPECT_EQ(document.elements[index]->typeCode, element.typeCode);
        EXPECT_EQ(9, element.docShadowLength);
        EXPECT_EQ(0xFF708090, element.docShadowColor);
    }
    EXPECT_EQ(2, read->sideCount);
    EXPECT_EQ(300, read->cardWidth);
    EXPECT_EQ(180000, read->cardHeightFine);
    EXPECT_EQ(0xFF102030, read->frontSideColor);
    EXPECT_EQ(0xFF405060, read->backSideColor);
    EXPECT_EQ(1100, read->sheetWidth);
    EXPECT_EQ(850, read->sheetHeight);
    // The second save also covers what is not compared above, such as the fine width and the
    // shadow length of the document.
    EXPECT_EQ(bytes, Saved(*read));
}

TEST_F(CardFileTest, FormatTwoHundredKeepsTheShadowDefaults)
{
    // The first 52 bytes, thirteen 32-bit values up to the opacity byte, are the same in both
    // layouts. After them this format has one opacity byte and two values, and no shadow fields.
    const QByteArray record = ByteWriter()
                                  .Raw(RectangleRecord().Bytes().left(52))
                                  .U8(0x40)   // opacity
                                  .I32(12345) // read and not used
                                  .I32(2);    // side
    const auto read = Open(OneRectangleOfFormat(200, record, Trailer()));
    ASSERT_TRUE(read);
    const CElement& element = *read->elements[0];
    EXPECT_EQ(Rect(60, 70, 160, 120), element.rect);
    EXPECT_EQ(0x40, element.opacity);
    EXPECT_EQ(2, element.side);
    // From here to the extra size the values come from the element's defaults, as the record holds
    // none of them.
    EXPECT_EQ(0, element.shadowOn);
    EXPECT_EQ(0x808080u, element.shadowColor);
    EXPECT_EQ(3, element.shadowDx);
    EXPECT_EQ(2, element.shadowExtra);
    EXPECT_EQ(ElementType::Rectangle, element.typeCode);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(CardFileTest, EarlierVersionIsReadWithAWarningOnOneSide)
{
    // Like format 200 but without the opacity byte and the side, which is why opacity 255 and side
    // 1 are expected below. The class's own data, here the direction, follows the common part.
    const QByteArray line = ByteWriter()
                                .Raw(RectangleRecord().Bytes().left(52))
                                .I32(777) // read and not used
                                .I32(1);  // the line's direction
    // The blanks around the version must be ignored for the file to open. The trailer of this form
    // has one colour for both sides, sizes in hundredths, and neither sheet size nor side count.
    const QByteArray file = EarlierHeader(" 1.2.0 ")
                                .U16(1)
                                .Raw(NewClass("CLine"))
                                .Raw(line)
                                .I32(0x00FF00FF) // both side colours
                                .I32(0x00404040) // shadow colour
                                .I32(4)
                                .I32(300)
                                .I32(150);
    const auto read = Open(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(Texts{earlierVersionWarning}, messages.Texts());
    // An OK button alone: the warning informs and leaves no choice, and reading goes on.
    EXPECT_EQ(IMessageBox::Buttons::ok, messages.Calls()[0].buttons);
    // Zero marks a card without a back side, which differs from the 1 of a current one-sided
    // header.
    EXPECT_EQ(0, read->sideCount);
    EXPECT_EQ(0xFFFF00FF, read->frontSideColor);
    EXPECT_EQ(0xFFFF00FF, read->backSideColor);
    EXPECT_EQ(0xFF404040, read->shadowColor);
    EXPECT_EQ(300, read->cardWidth);
    // The stored 150 hundredths times 1000.
    EXPECT_EQ(150000, read->cardHeightFine);
    // Not in the file, so the document's default stays.
    EXPECT_EQ(850, read->sheetWidth);

    const auto& element = dynamic_cast<const CLine&>(*read->elements[0]);
    EXPECT_EQ(1, element.side);
    EXPECT_EQ(255, element.opacity);
    EXPECT_EQ(1, element.lineDirection);
    EXPECT_EQ(Rect(60, 70, 160, 120), element.rect);
    EXPECT_EQ(4, element.docShadowLength);

    // Saved again it is a current file of no back side.
    const QByteArray saved = Saved(*read);
    EXPECT_TRUE(saved.startsWith(CurrentHeader(400, 0).Bytes()));
}

TEST_F(CardFileTest, HeadersThatOpen)
{
    // An empty card after each header, with the trailer of the header's form.
    const QByteArray earlierTrailer = ByteWriter().I32(0xFFFFFF).I32(0xC8C8C8).I32(6).I32(350).I32(200);
    const QByteArray currentTrailer = Trailer(350000, 200000, 2);
    // The product is a parameter because two spellings are accepted.
    const auto earlier = [](std::string_view product, std::string_view version) {
        return ByteWriter().Str(product).Str("").Str("").Str(version);
    };
    // The kind need not be qlf, as abc opens too, while png is refused in the test of refused
    // files. Version 300 can stand beside 400 here because without elements no record layout
    // matters.
    const struct
    {
        const char* what;
        QByteArray file;
        Texts shown;
        std::int32_t sideCount;
    } cases[] = {
        {"kind qlf", CurrentHeader(400, 2).U16(0).Raw(currentTrailer), {}, 2},
        {"kind abc", CurrentHeader(400, 2, "abc").U16(0).Raw(currentTrailer), {}, 2},
        {"any version of the current form", CurrentHeader(300, 2).U16(0).Raw(currentTrailer), {}, 2},
        {"1.2.0", earlier("Quillmark", "1.2.0").U16(0).Raw(earlierTrailer), {earlierVersionWarning}, 0},
        {"1.1.0", earlier("Quillmark", "1.1.0").U16(0).Raw(earlierTrailer), {earlierVersionWarning}, 0},
        {"1.0.1 spelled Quill Mark",
         earlier("Quill Mark", "\t1.0.1\r\n").U16(0).Raw(earlierTrailer),
         {earlierVersionWarning},
         0},
    };
    for (const auto& [what, file, shown, sideCount] : cases) {
        SCOPED_TRACE(what);
        // The recorder keeps messages from the earlier cases, so only those added after this point
        // belong to the current file.
        const std::size_t before = messages.Calls().size();
        const auto read = Open(file);
        ASSERT_TRUE(read);
        // Kept in a variable so that both iterators below come from the same vector.
        const Texts all = messages.Texts();
        EXPECT_EQ(shown, Texts(all.begin() + std::ptrdiff_t(before), all.end()));
        EXPECT_EQ(sideCount, read->sideCount);
        EXPECT_EQ(350, read->cardWidth);
    }
}

// The width alone decides the unit for both sizes. A height of 5000 is 50 inches beside a width of
// 10000, but 5 hundredths beside 10001. Fine values are thousandths of a hundredth and round to
// the nearest, halves up: 200500 gives 201 and 350499 gives 350.
TEST_F(CardFileTest, WidthsUpToTenThousandAreHundredthsAboveThatFineValues)
{
    const struct
    {
        std::int32_t width;
        std::int32_t height;
        std::int32_t cardWidth;
        std::int32_t cardHeight;
        std::int32_t cardWidthFine;
        std::int32_t cardHeightFine;
    } cases[] = {
        {10000, 5000, 10000, 5000, 10000000, 5000000},
        {10001, 5000, 10, 5, 10001, 5000},
        {350000, 200000, 350, 200, 350000, 200000},
        {350499, 200500, 350, 201, 350499, 200500},
    };
    for (const auto& [width, height, cardWidth, cardHeight, cardWidthFine, cardHeightFine] : cases) {
        SCOPED_TRACE(width);
        const auto read = Open(CurrentHeader().U16(0).Raw(Trailer(width, height)));
        ASSERT_TRUE(read);
        EXPECT_EQ(cardWidth, read->cardWidth);
        EXPECT_EQ(cardHeight, read->cardHeight);
        EXPECT_EQ(cardWidthFine, read->cardWidthFine);
        EXPECT_EQ(cardHeightFine, read->cardHeightFine);
    }
}

// A fine width of 5000 lies below the 10000 limit and would be read as 5000 hundredths, 50 inches
// instead of 0.05. Both sizes are therefore written in hundredths, the height as 200.
TEST_F(CardFileTest, ATinyCardIsStoredInHundredthsSoThatItReadsBack)
{
    CPlaketsDoc document;
    document.cardWidth = 5;
    document.cardWidthFine = 5000;
    const QByteArray saved = Saved(document);
    EXPECT_TRUE(saved.endsWith(ByteWriter().I32(5).I32(200).I32(850).I32(1100).I32(1).Bytes()));
    const auto read = Open(saved);
    ASSERT_TRUE(read);
    EXPECT_EQ(5, read->cardWidth);
    EXPECT_EQ(200, read->cardHeight);
    // Worked out again from the stored 5, times 1000.
    EXPECT_EQ(5000, read->cardWidthFine);
}

// Loading must not touch the document until the whole file has proved good. The document therefore
// starts with values unlike its defaults and unlike those in the files, so that a partial load
// shows.
TEST_F(CardFileTest, RefusedFilesLeaveTheDocumentAsItWas)
{
    const QByteArray rectangle = NewClass("CRectangle").Raw(RectangleRecord());
    const QByteArray trailer = Trailer();
    // Tag 2 in the twice-listed case refers back to the first rectangle, as its class took index
    // 1; accepting it would give one element two owners. A count of 0xFFFF means that a 32-bit
    // count follows. The 0x20000000 points of 8 bytes make 2^32 bytes, which is 0 in 32-bit
    // arithmetic, so a size check done that way would pass. The trailer cuts fall after the width,
    // the sheet width and the sheet height. A fine height of 400 is positive but rounds to 0
    // hundredths.
    const struct
    {
        const char* what;
        QByteArray bytes;
        Texts shown;
    } cases[] = {
        {"very old version", EarlierHeader("1.0.0"), {veryOldRefusal}},
        {"another kind", CurrentHeader(400, 1, "png"), {wrongKindRefusal}},
        {"empty file", QByteArray(), {unexpectedFormat}},
        {"earlier version cut short",
         EarlierHeader("1.1.0").U16(1),
         {earlierVersionWarning, unexpectedFormat}},
        {"missing element", CurrentHeader().U16(1), {unexpectedFormat}},
        {"count beyond the data",
         CurrentHeader().U16(0xFFFF).I32(0x7FFFFFFF).Raw(rectangle),
         {unexpectedFormat}},
        {"unknown class",
         CurrentHeader().U16(1).Raw(NewClass("CPolygon")).Raw(RectangleRecord()).Raw(trailer),
         {unexpectedFormat}},
        {"other schema",
         CurrentHeader().U16(1).U16(0xFFFF).U16(1).U16(10).Raw("CRectangle").Raw(RectangleRecord()),
         {unexpectedFormat}},
        {"element listed twice",
         CurrentHeader().U16(2).Raw(rectangle).U16(2).Raw(trailer),
         {unexpectedFormat}},
        {"null element", CurrentHeader().U16(1).U16(0).Raw(trailer), {unexpectedFormat}},
        {"hostile point count",
         CurrentHeader()
             .U16(1)
             .Raw(NewClass("CFreehandLine"))
             .Raw(RectangleRecord())
             .I32(0x20000000)
             .Raw(trailer),
         {unexpectedFormat}},
        {"ends inside the card size", CurrentHeader().U16(0).Raw(trailer.left(20)), {unexpectedFormat}},
        {"ends inside the sheet size", CurrentHeader().U16(0).Raw(trailer.left(28)), {unexpectedFormat}},
        {"ends before the side count", CurrentHeader().U16(0).Raw(trailer.left(32)), {unexpectedFormat}},
        {"zero width", CurrentHeader().U16(0).Raw(Trailer(0, 200)), {failedToOpen}},
        {"negative height", CurrentHeader().U16(0).Raw(Trailer(350, -5)), {failedToOpen}},
        {"height beyond 100 inches", CurrentHeader().U16(0).Raw(Trailer(350, 10001)), {failedToOpen}},
        {"fine width beyond 100 inches",
         CurrentHeader().U16(0).Raw(Trailer(10000001, 200000)),
         {failedToOpen}},
        {"fine height rounding to zero", CurrentHeader().U16(0).Raw(Trailer(350000, 400)), {failedToOpen}},
        {"earlier version of zero width",
         EarlierHeader("1.0.1").U16(0).I32(0).I32(0).I32(6).I32(0).I32(200),
         {earlierVersionWarning, failedToOpen}},
    };
    for (const auto& [what, bytes, shown] : cases) {
        SCOPED_TRACE(what);
        CPlaketsDoc document;
        document.elements.push_back(std::make_unique<CRectangle>(Point(60, 60), Point(70, 70)));
        document.sideCount = 2;
        document.cardWidth = 400;
        document.sheetWidth = 900;
        const std::size_t before = messages.Calls().size();

        EXPECT_FALSE(document.OnOpenDocument(WriteFile(QStringLiteral("refused.qlf"), bytes)));
        const Texts all = messages.Texts();
        EXPECT_EQ(shown, Texts(all.begin() + std::ptrdiff_t(before), all.end()));
        EXPECT_EQ(1u, document.elements.size());
        EXPECT_EQ(2, document.sideCount);
        EXPECT_EQ(400, document.cardWidth);
        EXPECT_EQ(900, document.sheetWidth);
    }
}

TEST_F(CardFileTest, TemplateLeavesTheBackgroundsOutAndPutsThemBack)
{
    CPlaketsDoc document;
    auto front = std::make_unique<CBkgImage>(SamplePicture(), 350, 200);
    front->side = 1;
    auto back = std::make_unique<CBkgImage>(SamplePicture(), 350, 200);
    back->side = 2;
    // Plain pointers taken before the moves, to show later that the very same objects return and
    // not copies.
    const CElement* frontBackground = front.get();
    const CElement* backBackground = back.get();
    document.elements.push_back(std::make_unique<CRectangle>(Point(60, 60), Point(90, 90)));
    document.elements.push_back(std::move(front));
    document.elements.push_back(std::make_unique<CText>(Point(60, 60), Point(90, 90)));
    document.elements.push_back(std::move(back));

    const QString path = PathOf(QStringLiteral("card.qlt"));
    // False asks for saving rather than loading.
    document.LoadOrSaveTemplate(path, QString(), false);
    const QByteArray saved = ReadFile(path);
    EXPECT_FALSE(saved.contains("CBkgImage"));
    const auto read = Open(saved);
    ASSERT_TRUE(read);
    ASSERT_EQ(2u, read->elements.size());
    EXPECT_EQ("CRectangle", read->elements[0]->GetRuntimeClass()->ClassName());
    EXPECT_EQ("CText", read->elements[1]->GetRuntimeClass()->ClassName());

    // Backgrounds return at the front in their own order, the rest behind them: rectangle, front,
    // text, back becomes front, back, rectangle, text. A failed ASSERT in here leaves the lambda,
    // not the test.
    const auto expectBackgroundsFirst = [&] {
        ASSERT_EQ(4u, document.elements.size());
        EXPECT_EQ(frontBackground, document.elements[0].get());
        EXPECT_EQ(backBackground, document.elements[1].get());
        EXPECT_EQ("CRectangle", document.elements[2]->GetRuntimeClass()->ClassName());
        // The shift to card-relative positions made for the file has been undone.
        EXPECT_EQ(Rect(60, 60, 90, 90), document.elements[2]->rect);
    };
    expectBackgroundsFirst();

    // The folder does not exist, so the save fails after the backgrounds may have been taken out;
    // they must be back when the exception arrives.
    EXPECT_THROW(
        document.LoadOrSaveTemplate(PathOf(QStringLiteral("no such folder/card.qlt")), QString(), false),
        CException);
    expectBackgroundsFirst();
}

// The left edge 2147483632 plus 50 passes the largest 32-bit value and becomes -2147483614; taking
// 50 away restores it. The points must move by the plain 50, not by an amount worked out from the
// rectangle. Their values are exact in binary, so they can be compared for equality.
TEST_F(CardFileTest, PointsOfAnElementAtTheEndOfTheRangeSurviveTheShift)
{
    // Its left edge wraps around the 32-bit range when the card's corner is added and taken away.
    const QByteArray file = CurrentHeader()
                                .U16(1)
                                .Raw(NewClass("CFreehandLine"))
                                .Raw(RectangleRecord().Bytes().left(16))
                                .I32(0x7FFFFFF0)
                                .Raw(RectangleRecord().Bytes().mid(20))
                                .I32(1)
                                .F32(3.25f)
                                .F32(4.5f)
                                .Raw(Trailer());
    const auto read = Open(file);
    ASSERT_TRUE(read);
    const auto& line = dynamic_cast<const CFreehandLine&>(*read->elements[0]);
    EXPECT_EQ((std::vector<FloatPoint>{{53.25f, 54.5f}}), line.Points());
    EXPECT_EQ(file.toHex(' '), Saved(*read).toHex(' '));
}

TEST_F(CardFileTest, ASaveCutShortAsOnAFullDiskKeepsTheCardFileAsItWas)
{
    CPlaketsDoc small;
    small.elements.push_back(std::make_unique<CRectangle>(Point(60, 70), Point(160, 120)));
    // Saved writes to saved.qlf, the path that the large document is saved to below.
    const QByteArray before = Saved(small);

    CPlaketsDoc large;
    AddOneOfEachKind(large);
    // Set by hand so that the test can tell whether a failed save clears it.
    large.SetModifiedFlag(true);
    {
        // Room for the small card but not for the large one.
        const FileSizeLimit limit(rlim_t(before.size()) + 64);
        // Called directly, because Saved expects success.
        EXPECT_FALSE(large.OnSaveDocument(PathOf(QStringLiteral("saved.qlf"))));
    }
    EXPECT_EQ(ReadFile(PathOf(QStringLiteral("saved.qlf"))), before);
    EXPECT_TRUE(large.IsModified());
    // The failed save reports once, and the good save before it showed nothing.
    EXPECT_EQ(messages.Texts().size(), 1u);
}
