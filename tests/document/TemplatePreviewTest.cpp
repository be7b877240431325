/*
 * Checks the preview image that LoadOrSaveTemplate returns for a template, a background picture,
 * or both. The fixture saves a small two-sided template and a four-coloured background to files,
 * and each test loads them into a fresh document and samples single pixels. The tests also look at
 * what the load leaves in the document: its card size, its elements and the profile name filled
 * into the text.
 */
#include "framework/Exception.h"
#include "tests/document/CardFileFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TemplatePreviewTest : public CardFileTest
{
protected:
    // A 300 x 150 template: a red square at card (10, 10)-(60, 40), a text with a placeholder,
    // and a blue square on the back at the same place.
    QString SavedTemplate()
    {
        CPlaketsDoc source;
        source.cardWidth = 300;
        source.cardHeight = 150;
        // The fine sizes are 1000 times the plain ones, 300 becoming 300000, and both are set
        // together to agree.
        source.cardWidthFine = 300000;
        source.cardHeightFine = 150000;
        source.sideCount = 2;
        source.elements.push_back(Square(0xFFFF0000, 1));
        auto text = std::make_unique<CText>(Point(150, 150), Point(300, 180));
        text->text = "{{_NAME_}}";
        text->side = 1;
        source.elements.push_back(std::move(text));
        source.elements.push_back(Square(0xFF0000FF, 2));
        const QString path = PathOf(QStringLiteral("card.qlt"));
        // With false as the last argument the document is written to path; the tests pass true to
        // read it back and get the preview.
        source.LoadOrSaveTemplate(path, QString(), false);
        return path;
    }

    static std::unique_ptr<CElement> Square(ARGB color, std::int32_t side)
    {
        // These points lie 50 right of and below the card coordinates: 60 - 50 = 10 and 110 - 50 =
        // 60 across, 60 - 50 = 10 and 90 - 50 = 40 down.
        auto square = std::make_unique<CRectangle>(Point(60, 60), Point(110, 90));
        square->fillColor = color;
        square->penWidth = 0;
        square->side = side;
        return square;
    }

    // Four quadrants: red, green above; blue, black below.
    QString SavedBackground()
    {
        QImage background(2, 2, QImage::Format_ARGB32);
        background.setPixel(0, 0, qRgb(255, 0, 0));
        background.setPixel(1, 0, qRgb(0, 255, 0));
        background.setPixel(0, 1, qRgb(0, 0, 255));
        background.setPixel(1, 1, qRgb(0, 0, 0));
        const QString path = PathOf(QStringLiteral("background.png"));
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method returns a
        // path.
        EXPECT_TRUE(background.save(path));
        return path;
    }
};

TEST_F(TemplatePreviewTest, DrawsTheFrontOfTheTemplateAtItsCardSize)
{
    CPlaketsDoc document;
    // Set before the load, which puts the name in place of {{_NAME_}}.
    document.profile[UserProfile::Name] = "Ada Lovelace";
    const QImage preview = document.LoadOrSaveTemplate(SavedTemplate(), QString(), true);
    ASSERT_EQ(preview.size(), QSize(300, 150));
    EXPECT_EQ(document.cardWidth, 300);
    EXPECT_EQ(document.cardHeight, 150);
    // The middle of the red square. The blue one lies at the same place and later in the list, so
    // red here shows that side 2 is not drawn.
    EXPECT_EQ(preview.pixelColor(35, 25), QColor(Qt::red));
    EXPECT_EQ(preview.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(preview.pixelColor(200, 100), QColor(Qt::white));

    ASSERT_EQ(document.elements.size(), 3u);
    EXPECT_EQ(document.elements[0]->GetRect(), Rect(10, 10, 60, 40));
    EXPECT_EQ(document.elements[1]->text, "Ada Lovelace");
    // The letter shapes depend on the font, so one dark pixel anywhere in the text's box, x 100 to
    // 250 and y 100 to 130, is enough.
    bool textInk = false;
    for (int y = 100; y < 130; ++y)
        for (int x = 100; x < 250; ++x)
            textInk |= preview.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(textInk);
}

TEST_F(TemplatePreviewTest, StretchesTheBackgroundUnderTheElements)
{
    CPlaketsDoc document;
    const QImage preview = document.LoadOrSaveTemplate(SavedTemplate(), SavedBackground(), true);
    // The red square lies over the red quadrant, so the other three points are the ones that show
    // the stretching. They sit near the corners, away from the seams at x = 150 and y = 75 where
    // scaling may blend colours.
    EXPECT_EQ(preview.pixelColor(35, 25), QColor(Qt::red));
    EXPECT_EQ(preview.pixelColor(290, 10), QColor(Qt::green));
    EXPECT_EQ(preview.pixelColor(10, 140), QColor(Qt::blue));
    EXPECT_EQ(preview.pixelColor(290, 140), QColor(Qt::black));
}

TEST_F(TemplatePreviewTest, BackgroundAloneOnTheDefaultCard)
{
    CPlaketsDoc document;
    const QImage preview = document.LoadOrSaveTemplate(QString(), SavedBackground(), true);
    ASSERT_EQ(preview.size(), QSize(350, 200));
    EXPECT_EQ(preview.pixelColor(340, 10), QColor(Qt::green));

    // Unlike a missing template, a missing background does not throw: the card just stays white.
    const QImage blank =
        CPlaketsDoc().LoadOrSaveTemplate(QString(), PathOf(QStringLiteral("missing.png")), true);
    EXPECT_EQ(blank.pixelColor(340, 10), QColor(Qt::white));
}

TEST_F(TemplatePreviewTest, MissingTemplateThrowsAndARefusedOneShowsTheCardAsItWas)
{
    CPlaketsDoc document;
    EXPECT_THROW(document.LoadOrSaveTemplate(PathOf(QStringLiteral("missing.qlt")), QString(), true),
                 CException);

    // A file holding nothing but a header exists but is refused. That gives one message and no
    // exception, and the card keeps its 350 x 200 size with the background still drawn.
    const QString refused =
        WriteFile(QStringLiteral("picture.qlt"), CardBytes::CurrentHeader(400, 1, "png").Bytes());
    const QImage preview = document.LoadOrSaveTemplate(refused, SavedBackground(), true);
    ASSERT_EQ(preview.size(), QSize(350, 200));
    EXPECT_EQ(preview.pixelColor(340, 10), QColor(Qt::green));
    EXPECT_EQ(messages.Calls().size(), 1u);
}

} // namespace
