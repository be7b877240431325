/*
 * Runs OnNewDocument from the dialog's answer to the finished card. The fixture installs a handler
 * that stands in for the new-card dialog: it stores the choice it was offered, then either
 * cancels, when answer is empty, or hands answer back. A test that wants a certain card therefore
 * sets answer before it calls OnNewDocument, and afterwards looks at the size, the elements and
 * the messages shown. Templates are real files, written by WriteTemplate into a temporary folder
 * that goes away with the fixture.
 */
#include "document/NewCardFlow.h"

#include "document/NewCardChoice.h"
#include "document/PlaketsDoc.h"
#include "framework/ModalDialog.h"
#include "framework/RecordingMessageBox.h"
#include "framework/Settings.h"
#include "tests/elements/ElementSamples.h"
#include "tests/elements/PictureSamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The new-card dialog answered by the test: it records what it was given and returns the choice.
class NewCardFlow : public ::testing::Test
{
protected:
    NewCardFlow()
    {
        ModalDialog<NewCardChoice>::Install([this](NewCardChoice& shown) {
            // Copied before answer overwrites it, so given holds what the document proposed and
            // not the reply.
            given.push_back(shown);
            if (!answer)
                return false;
            shown = *answer;
            return true;
        });
    }
    ~NewCardFlow() override
    {
        // The handler captures this, so it has to be removed before the fixture is gone. The
        // settings are stored outside the fixture, and values left behind would reach the next
        // document's profile and shadow options.
        ModalDialog<NewCardChoice>::Install({});
        QSettings settings;
        settings.remove(Settings::userProfile);
        settings.remove(Settings::options);
    }

    // A 3.5 x 2 inch template: a rectangle whose left edge is 100, a closed curve and a text with
    // placeholders.
    QString WriteTemplate(std::int32_t width = 350, std::int32_t height = 200)
    {
        CPlaketsDoc source;
        source.cardWidth = width;
        source.cardHeight = height;
        // The fine sizes count the same lengths a thousand times finer: 3.5 inches is 350 and
        // 350000.
        source.cardWidthFine = width * 1000;
        source.cardHeightFine = height * 1000;
        auto rectangle = std::make_unique<CRectangle>(Point(100, 60), Point(190, 120));
        rectangle->side = 1;
        source.elements.push_back(std::move(rectangle));
        auto curve = std::make_unique<CClosedCurve>(Point(50, 50), Point(400, 250));
        // The two points are corners of the curve's own rectangle, so after scaling they must
        // still match its corners.
        curve->AddPoint(Point(50, 50));
        curve->AddPoint(Point(400, 250));
        curve->side = 2;
        source.elements.push_back(std::move(curve));
        auto text = std::make_unique<CText>(Point(60, 200), Point(300, 240));
        text->text = "{{_NAME_}}, {{_WORKPHONE_}}";
        text->side = 1;
        source.elements.push_back(std::move(text));
        const QString path = folder.filePath(QStringLiteral("card.qlt"));
        source.LoadOrSaveTemplate(path, QString(), false);
        return path;
    }

    NewCardChoice Choice(float width, float height) const
    {
        NewCardChoice choice;
        choice.cardWidth = width;
        choice.cardHeight = height;
        return choice;
    }

    QTemporaryDir folder;
    RecordingMessageBox messages;
    std::optional<NewCardChoice> answer;
    std::vector<NewCardChoice> given;
};

} // namespace

TEST_F(NewCardFlow, CancelKeepsTheDefaultCard)
{
    CPlaketsDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    // The dialog is asked exactly once, and a cancel still counts as success for OnNewDocument.
    ASSERT_EQ(1u, given.size());
    EXPECT_EQ(0, given[0].sizeMode);
    EXPECT_EQ(0, given[0].blankDocument);
    EXPECT_EQ(350, document.cardWidth);
    EXPECT_EQ(200000, document.cardHeightFine);
    EXPECT_EQ(1, document.sideCount);
    EXPECT_TRUE(document.elements.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(NewCardFlow, TheCardTakesTheChosenSizeAsTyped)
{
    // 2.01f lies slightly below 2.01, so cutting off its exact product with 100 would give 200
    // instead of 201. Rounding to nearest does not fit either: 3.346457 inches is 334.6457 and
    // must become 334, with 334645 for the fine width.
    const struct
    {
        float width, height;
        std::int32_t cardWidth, cardHeight, fineWidth, fineHeight;
    } sizes[] = {
        {3.5f, 2.0f, 350, 200, 350000, 200000},
        {2.01f, 3.5f, 201, 350, 201000, 350000},
        {2.05f, 1.15f, 205, 115, 205000, 115000},
        {3.346457f, 2.165354f, 334, 216, 334645, 216535},
    };
    for (const auto& size : sizes) {
        answer = Choice(size.width, size.height);
        CPlaketsDoc document;
        document.OnNewDocument();
        EXPECT_EQ(size.cardWidth, document.cardWidth) << size.width;
        EXPECT_EQ(size.cardHeight, document.cardHeight) << size.height;
        EXPECT_EQ(size.fineWidth, document.cardWidthFine) << size.width;
        EXPECT_EQ(size.fineHeight, document.cardHeightFine) << size.height;
        // A blank card starts unmodified.
        EXPECT_FALSE(document.IsModified());
    }
}

TEST_F(NewCardFlow, ATemplateIsScaledToTheCardAboutItsCorner)
{
    {
        Settings settings;
        settings.WriteString(Settings::userProfile, QStringLiteral("Name"), "Ada Lovelace");
        settings.WriteString(Settings::userProfile, QStringLiteral("WorkPhone"), "");
        settings.WriteString(Settings::userProfile, QStringLiteral("HomePhone"), "555 0100");
        settings.WriteInt(Settings::options, QStringLiteral("ShadowLength"), 9);
    }
    // The card turns from 350 x 200 to 200 x 350, so the two axes scale by different factors and a
    // mix-up would show.
    NewCardChoice choice = Choice(2.0f, 3.5f);
    choice.templatePath = WriteTemplate();
    choice.templateWidth = 350;
    choice.templateHeight = 200;
    choice.twoSided = 1;
    answer = choice;
    CPlaketsDoc document;
    document.OnNewDocument();

    ASSERT_EQ(3u, document.elements.size());
    // x by 200 / 350, y by 350 / 200: a left edge of 100 becomes trunc(50 x 0.5714) + 50 = 78.
    EXPECT_EQ(Rect(78, 67, 130, 172), document.elements[0]->rect);
    // A closed curve is reshaped with its points.
    const auto& curve = dynamic_cast<const CClosedCurve&>(*document.elements[1]);
    // From the corner at (50, 50), 350 across times 200 / 350 is 200 and 200 down times 1.75 is
    // 350, which gives the far corner (250, 400).
    EXPECT_EQ(Rect(50, 50, 250, 400), curve.rect);
    ASSERT_EQ(2u, curve.Points().size());
    EXPECT_FLOAT_EQ(250.0f, curve.Points()[1].x);
    EXPECT_FLOAT_EQ(400.0f, curve.Points()[1].y);
    // The stored work phone is empty, so its placeholder takes the home phone.
    EXPECT_EQ("Ada Lovelace, 555 0100", document.elements[2]->text);
    EXPECT_EQ(9, document.elements[2]->docShadowLength);
    EXPECT_EQ(200, document.cardWidth);
    EXPECT_EQ(350, document.cardHeight);
    EXPECT_EQ(2, document.sideCount);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(NewCardFlow, ATemplateWithoutASizeOrFileIsNotUsed)
{
    // The file itself is good, so the first two cases are refused only for the size given in the
    // choice. A refused template does not stop the new document: it opens empty at the chosen 3
    // inches.
    const QString path = WriteTemplate();
    const struct
    {
        const char* what;
        QString path;
        std::int32_t width, height;
        const char* message;
    } cases[] = {
        {"no width", path, 0, 200, "This template cannot be used: its card has no width or height."},
        {"no height", path, 350, 0, "This template cannot be used: its card has no width or height."},
        {"no file", folder.filePath(QStringLiteral("missing.qlt")), 350, 200, "Failed to open document."},
    };
    for (const auto& refused : cases) {
        NewCardChoice choice = Choice(3.0f, 2.0f);
        choice.templatePath = refused.path;
        choice.templateWidth = refused.width;
        choice.templateHeight = refused.height;
        answer = choice;
        RecordingMessageBox shown;
        CPlaketsDoc document;
        ASSERT_TRUE(document.OnNewDocument()) << refused.what;
        EXPECT_EQ(std::vector<std::string>{refused.message}, shown.Texts()) << refused.what;
        EXPECT_TRUE(document.elements.empty()) << refused.what;
        EXPECT_EQ(300, document.cardWidth) << refused.what;
    }
}

TEST_F(NewCardFlow, TheBackgroundGoesUnderTheFrontUnlessTheCardIsBlank)
{
    const QString background = folder.filePath(QStringLiteral("paper.png"));
    ASSERT_TRUE(QuarterColours().save(background, "PNG"));
    NewCardChoice choice = Choice(3.0f, 2.0f);
    choice.templatePath = WriteTemplate();
    choice.templateWidth = 350;
    choice.templateHeight = 200;
    choice.backgroundPath = background;
    answer = choice;
    CPlaketsDoc withBackground;
    withBackground.OnNewDocument();
    // Three elements come from the template; the background is put first in the list, which places
    // it under them.
    ASSERT_EQ(4u, withBackground.elements.size());
    const auto& added = dynamic_cast<const CBkgImage&>(*withBackground.elements[0]);
    EXPECT_EQ(1, added.side);
    EXPECT_EQ(Rect(0, 0, 300, 200), added.rect);

    // answer still names the template and the background, but the blank setting wins over both.
    answer->blankDocument = 1;
    CPlaketsDoc blank;
    blank.OnNewDocument();
    EXPECT_TRUE(blank.elements.empty());
    EXPECT_EQ(300, blank.cardWidth);
    EXPECT_FALSE(blank.IsModified());
}
