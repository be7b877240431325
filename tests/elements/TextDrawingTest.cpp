/*
 * Draws text elements into images and checks what ink they leave. Sample builds an element, a test
 * changes its fields, and Drawn renders it on a blank canvas or one that the test supplies. Where
 * two settings must look the same, or must not, the images are compared whole; elsewhere InkOf
 * reduces an image to the bounds and number of its strongly covered pixels. Measured limits are
 * kept loose, because the exact glyphs depend on the installed faces.
 */
#include "elements/Text.h"
#include "tests/elements/DrawingCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A text element in the box (100, 100)-(300, 180), drawn without a shadow.
std::unique_ptr<CText> Sample(const std::string& words)
{
    // Fields that a test does not set keep their initial values, and several limits rest on these,
    // such as the size of 12 points and the alignment to the top left.
    auto text = std::make_unique<CText>(Point(100, 100), Point(300, 180));
    text->text = words;
    return text;
}

// The canvas is taken by value, so painting leaves the caller's image untouched. The text is a
// plain reference because drawing may change it, as the opacity test shows.
QImage Drawn(CText& text, QImage canvas = DrawingCanvas().image)
{
    QPainter painter(&canvas);
    text.Draw(painter);
    return canvas;
}

// The pixels that ink covers, to a half of full strength.
struct Ink
{
    // Stays a null rectangle when there is no ink. Its right() and bottom() are the last inked
    // column and row, not the ones after them.
    QRect bounds;
    int pixels = 0;
};

// Skipping the faint pixels keeps the smoothed fringes of the glyphs from widening the bounds.
Ink InkOf(const QImage& image, int minimumAlpha = 128)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() < minimumAlpha)
                continue;
            ink.bounds |= QRect(x, y, 1, 1);
            ++ink.pixels;
        }
    }
    return ink;
}

TEST(TextDrawingTest, NewTextShowsNothingUntilWordsAreTyped)
{
    CText text(Point(100, 100), Point(300, 180));
    // The element has no words yet, so the result must equal an untouched canvas in each pixel.
    EXPECT_EQ(Drawn(text), DrawingCanvas().image);
    text.text = "Words";
    const Ink ink = InkOf(Drawn(text));
    EXPECT_GT(ink.pixels, 40);
    // Near alignment both ways: against the top-left corner of the box.
    EXPECT_LE(ink.bounds.left(), 103);
    EXPECT_LE(ink.bounds.top(), 106);
}

// 12 points are 12 x 100 / 72 = 16.7 card units; the capital height of the face is about 0.7 of
// that, on any device resolution.
TEST(TextDrawingTest, SizeIsInPointsOfOneHundredSeventySecondUnits)
{
    // A capital H has neither descender nor overshoot, so the height of its ink is the capital
    // height: 16.7 x 0.7 = 11.7 rows, give or take 1.5.
    auto text = Sample("H");
    const int height = InkOf(Drawn(*text)).bounds.height();
    EXPECT_NEAR(height, 16.7 * 0.7, 1.5);

    // The height is a positive number of points; doubling it doubles the capitals.
    text->font.lfHeight = 24;
    EXPECT_NEAR(InkOf(Drawn(*text)).bounds.height(), 2 * height, 2);

    QImage printerLike(500, 400, QImage::Format_ARGB32_Premultiplied);
    printerLike.fill(Qt::transparent);
    printerLike.setDotsPerMeterX(23622); // 600 dots per inch
    printerLike.setDotsPerMeterY(23622);
    // Image comparison looks at the pixels and not at the dots per metre, so equality means that
    // the resolution had no say in the size.
    EXPECT_EQ(Drawn(*text, printerLike), Drawn(*text));
}

// Bold is exactly the stored 700: lighter and heavier weights alike draw regular.
TEST(TextDrawingTest, OnlyWeightSevenHundredDrawsBold)
{
    const auto drawn = [](std::int32_t weight) {
        auto text = Sample("Weighty words");
        text->font.lfWeight = weight;
        return Drawn(*text);
    };
    const QImage regular = drawn(400);
    const QImage bold = drawn(700);
    EXPECT_EQ(drawn(600), regular);
    EXPECT_EQ(drawn(800), regular);
    EXPECT_EQ(drawn(1000), regular);
    // Asks for at least a quarter more ink, which smoothing alone would not give. Multiplying
    // before dividing keeps the integer arithmetic from rounding 5 / 4 down to 1.
    EXPECT_GT(InkOf(bold).pixels, InkOf(regular).pixels * 5 / 4);
}

struct StyleCase
{
    const char* name;
    // Points to a member, so that one loop can set a different flag of the font in each row.
    std::uint8_t LOGFONT::*flag;
    std::uint8_t value;
    bool styled;
};

TEST(TextDrawingTest, ItalicUnderlineAndStrikeOutFollowTheirFlags)
{
    // The last row shows that the italic flag is compared with 1 and not merely tested for being
    // non-zero.
    const StyleCase cases[] = {
        {"italic", &LOGFONT::lfItalic, 1, true},
        {"underline", &LOGFONT::lfUnderline, 1, true},
        {"strike-out", &LOGFONT::lfStrikeOut, 1, true},
        {"italic 2", &LOGFONT::lfItalic, 2, false},
    };
    auto plainText = Sample("Styled");
    const QImage plain = Drawn(*plainText);
    for (const StyleCase& style : cases) {
        SCOPED_TRACE(style.name);
        auto text = Sample("Styled");
        // Member access binds tighter than .* does, so this reads as (text->font).*(style.flag).
        text->font.*style.flag = style.value;
        EXPECT_EQ(Drawn(*text) != plain, style.styled);
    }
}

struct AlignmentCase
{
    std::int32_t hAlign;
    std::int32_t vAlign;
    int inkCentreX;
    int inkCentreY;
};

// The box runs from (100, 100) to (300, 180): centre (200, 140).
TEST(TextDrawingTest, AlignsHorizontallyAndVerticallyInItsBox)
{
    // The values 0, 1 and 2 mean near, centre and far. Others fall back to near, each axis by
    // itself: (5, 7) lands at the top left, and (-1, 2) at the left but still at the bottom.
    const AlignmentCase cases[] = {
        {0, 0, 125, 110}, {1, 0, 200, 110}, {2, 0, 275, 110},  {1, 1, 200, 140},
        {1, 2, 200, 171}, {5, 7, 125, 110}, {-1, 2, 125, 171},
    };
    for (const AlignmentCase& alignment : cases) {
        SCOPED_TRACE(::testing::Message() << alignment.hAlign << ", " << alignment.vAlign);
        auto text = Sample("HHHHHH");
        text->hAlign = alignment.hAlign;
        text->vAlign = alignment.vAlign;
        const QRect ink = InkOf(Drawn(*text)).bounds;
        // The width of the word depends on the face, hence the wide margin. It still tells the
        // alignments apart: left allows up to 152, centre 173 to 227, and right begins at 248.
        EXPECT_NEAR(ink.center().x(), alignment.inkCentreX, 27);
        EXPECT_NEAR(ink.center().y(), alignment.inkCentreY, 4);
        // Centred ink has its middle at 200 however wide the word is, so the margin can be tight.
        if (alignment.hAlign == 1) {
            EXPECT_NEAR(ink.center().x(), 200, 2);
        }
    }
}

TEST(TextDrawingTest, WrapsAtWordsAndBreaksAtItsOwnLineBreaks)
{
    auto wrapped = Sample("First second third fourth fifth");
    // The box is only 80 wide but 200 high, so the five words have to wrap and have room to do so.
    wrapped->rect = Rect(100, 100, 180, 300);
    const QRect ink = InkOf(Drawn(*wrapped)).bounds;
    EXPECT_LE(ink.right(), 180);
    EXPECT_GT(ink.height(), 3 * 16);

    // The three short words would fit side by side in a box 200 wide, so the height can come only
    // from the breaks.
    auto broken = Sample("One\r\nTwo\nThree");
    EXPECT_GT(InkOf(Drawn(*broken)).bounds.height(), 2 * 16);
}

// An overflowing text ends in an ellipsis: three dots on the baseline where the capitals before
// them stand tall.
TEST(TextDrawingTest, TextLongerThanItsBoxEndsWithAnEllipsis)
{
    auto text = Sample(std::string(60, 'H'));
    // Room for a single line of 150 units, far less than sixty capitals need.
    text->rect = Rect(100, 100, 250, 120);
    const QImage image = Drawn(*text);
    const QRect ink = InkOf(image).bounds;
    EXPECT_LE(ink.right(), 250);
    EXPECT_GT(ink.right(), 235);
    // Finds the rows with strong ink between two columns, both included. The range scanned reaches
    // beyond the box above and below, so ink that strays out of it is measured too.
    const auto inkedRows = [&image](int left, int right) {
        QRect rows;
        for (int y = 90; y < 140; ++y)
            for (int x = left; x <= right; ++x)
                if (image.pixelColor(x, y).alpha() >= 128)
                    rows |= QRect(x, y, 1, 1);
        return rows;
    };
    // The last eleven columns must hold nothing taller than a dot; part of a capital there would
    // make the height about 12.
    const QRect dots = inkedRows(ink.right() - 10, ink.right());
    const QRect capitals = inkedRows(ink.left(), ink.left() + 10);
    EXPECT_LE(dots.height(), 3);
    EXPECT_EQ(dots.bottom(), capitals.bottom());

    // More lines than fit: the last one that fits ends in the ellipsis, and nothing lies below.
    auto lines = Sample("One two three four five six seven eight nine ten eleven twelve");
    lines->rect = Rect(100, 100, 170, 140);
    EXPECT_LT(InkOf(Drawn(*lines)).bounds.bottom(), 140);
}

// Layout stops at what the box shows, and a run too long to break is cut: an unbroken text of any
// length draws as a start of it that overflows the box does.
TEST(TextDrawingTest, AnUnbrokenTextOfAnyLengthDrawsAsItsStart)
{
    // Even 150 letters, each nearly as wide as the font is high, overflow the 200 x 80 box several
    // times over, so both texts have the same visible start.
    auto start = Sample(std::string(150, 'W'));
    auto endless = Sample(std::string(200000, 'W'));
    EXPECT_EQ(Drawn(*endless), Drawn(*start));
}

// Lines off the device are left out; none that shows, partly shown ones included.
TEST(TextDrawingTest, LinesAtTheDevicesEdgesStillShow)
{
    std::string words;
    for (int line = 1; line <= 40; ++line)
        words += "Line " + std::to_string(line) + "\r\n";
    auto text = Sample(words);
    text->rect = Rect(100, 10, 300, 1000);
    QImage whole(500, 1000, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    // A window of 397 rows onto the same drawing. Moving the painter up by 307 brings rows 307 to
    // 703 of the whole into view, and these are cut out of it for the comparison.
    QImage part(500, 397, QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::transparent);
    {
        // The inner block ends the painter before its image is read.
        QPainter painter(&whole);
        text->Draw(painter);
    }
    {
        QPainter painter(&part);
        painter.translate(0, -307);
        text->Draw(painter);
    }
    EXPECT_EQ(part, whole.copy(0, 307, 500, 397));
}

TEST(TextDrawingTest, OnlyAShadowFlagOfOneDrawsAShadow)
{
    const auto drawn = [](std::int32_t shadowOn) {
        auto text = Sample("Shadowed");
        text->shadowOn = shadowOn;
        text->shadowColor = 0x0000FF;
        text->shadowAlpha = 255;
        text->shadowDx = 20;
        text->shadowDy = 20;
        return Drawn(*text);
    };
    const QImage none = drawn(0);
    EXPECT_EQ(drawn(2), none);
    const QImage shadowed = drawn(1);
    // The unshadowed ink tells where to look: the columns from its right edge to 20 beyond it, and
    // its rows moved down by 20. Only the shadow can leave red there.
    const QRect ink = InkOf(none).bounds;
    int red = 0;
    for (int y = ink.top() + 20; y <= ink.bottom() + 20; ++y)
        for (int x = ink.right(); x <= ink.right() + 20; ++x)
            red += shadowed.pixelColor(x, y).red() > 200 ? 1 : 0;
    EXPECT_GT(red, 10);
}

TEST(TextDrawingTest, OpacityFoldsIntoTheTextColour)
{
    auto text = Sample("Faded");
    text->opacity = 128;
    const QImage image = Drawn(*text);
    // Drawing writes the opacity back into the element: 128 becomes the alpha byte 0x80 of the
    // black text colour.
    EXPECT_EQ(text->textColor, 0x80000000u);
    // The edges of the strokes are fainter than the colour itself, so the strongest pixel is the
    // one to measure.
    int strongest = 0;
    for (int y = 100; y < 180; ++y)
        for (int x = 100; x < 300; ++x)
            strongest = std::max(strongest, image.pixelColor(x, y).alpha());
    EXPECT_NEAR(strongest, 128, 2);
}

TEST(TextDrawingTest, TurnsAboutTheCentreOfItsBox)
{
    auto text = Sample("Turned about");
    text->hAlign = 1;
    text->vAlign = 1;
    text->rotation = 90;
    // A quarter turn makes the wide line of words a tall one, while its middle stays at the centre
    // of the box, (200, 140).
    const QRect ink = InkOf(Drawn(*text)).bounds;
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_NEAR(ink.center().x(), 200, 3);
    EXPECT_NEAR(ink.center().y(), 140, 3);
}

// Vertical lines run downwards, the first along the right edge of the box.
TEST(TextDrawingTest, VerticalTextRunsDownFromTheRightEdge)
{
    auto text = Sample("Downwards");
    text->rect = Rect(100, 100, 160, 300);
    text->verticalText = 1;
    // The box is 60 wide, so ink that reaches column 155 shows that the first line hugs the right
    // edge and not the left.
    const QRect ink = InkOf(Drawn(*text)).bounds;
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_GE(ink.right(), 155);
    EXPECT_LE(ink.top(), 106);
}

TEST(TextDrawingTest, FaceThatIsNotInstalledFallsBackToSansSerif)
{
    auto missing = Sample("Fallback face");
    missing->font.SetFaceName("No Such Face Anywhere");
    auto sansSerif = Sample("Fallback face");
    sansSerif->font.SetFaceName("sans-serif");
    // Shows that the choice of face matters to the image; otherwise the equality with sans-serif
    // would prove nothing.
    auto serif = Sample("Fallback face");
    serif->font.SetFaceName("serif");
    const QImage fallback = Drawn(*missing);
    EXPECT_GT(InkOf(fallback).pixels, 40);
    EXPECT_EQ(fallback, Drawn(*sansSerif));
    EXPECT_NE(fallback, Drawn(*serif));
}

TEST(TextDrawingTest, SizeOfNoPointsDrawsNothing)
{
    // A negative height is not read as a character height, as it would be in a Windows LOGFONT;
    // like 0, it leaves the canvas blank.
    for (const std::int32_t height : {0, -12}) {
        auto text = Sample("Nothing");
        text->font.lfHeight = height;
        EXPECT_EQ(Drawn(*text), DrawingCanvas().image) << height;
    }
}

} // namespace
