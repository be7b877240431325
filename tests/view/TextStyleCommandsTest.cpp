/*
 * Runs the bold, italic and underline commands on selected texts and checks the fonts, the menu
 * state and the undo levels. Each text is toggled from its own state, not set to a common one, and
 * the check mark shows the state of the text changed last.
 */
#include "view/TextStyleCommands.h"

#include "framework/CommandIds.h"
#include "tests/view/CardCommandFixture.h"

using namespace CommandId;

namespace {

class TextStyleCommands : public CardCommandTest
{
protected:
    CElement* AddText(std::int32_t weight, std::uint8_t italic, std::uint8_t underline)
    {
        auto text = std::make_unique<CText>(Point(60, 60), Point(200, 90));
        text->font.lfWeight = weight;
        text->font.lfItalic = italic;
        text->font.lfUnderline = underline;
        return Add(std::move(text));
    }

    // Asks the view for a command's state; the view must also answer that it handles the id.
    CCmdUI Updated(int id)
    {
        CCmdUI ui(id);
        EXPECT_TRUE(view.OnUpdateCommand(ui)) << id;
        return ui;
    }
};

} // namespace

TEST_F(TextStyleCommands, EnabledOnlyWithATextSelected)
{
    CElement* rectangle = AddRectangle(Rect(60, 60, 100, 90));
    for (int id : {TextBold, TextItalic, TextUnderline})
        EXPECT_FALSE(Updated(id).IsEnabled()) << id;
    Select({rectangle});
    for (int id : {TextBold, TextItalic, TextUnderline})
        EXPECT_FALSE(Updated(id).IsEnabled()) << id;
    // Running the command while it is disabled must leave no undo level and no modified mark.
    Run(TextBold);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.IsModified());

    Select({AddText(400, 0, 0)});
    for (int id : {TextBold, TextItalic, TextUnderline}) {
        EXPECT_TRUE(Updated(id).IsEnabled()) << id;
        EXPECT_EQ(0, Updated(id).Check()) << id;
    }
}

TEST_F(TextStyleCommands, EachTextTurnsOnItsOwnAndTheCheckFollowsTheLast)
{
    CElement* bold = AddText(700, 1, 0);
    CElement* plain = AddText(400, 0, 1);
    CElement* heavy = AddText(900, 0, 0);
    Select({plain, heavy, bold});

    // Only the weight 700 is turned back to 400 here: 900 does not count as bold and becomes 700,
    // just like 400.
    Run(TextBold);
    EXPECT_EQ(400, bold->font.lfWeight);
    EXPECT_EQ(700, plain->font.lfWeight);
    EXPECT_EQ(700, heavy->font.lfWeight);
    // The selection list runs bold, heavy, plain: plain is changed last.
    EXPECT_EQ(1, Updated(TextBold).Check());

    Run(TextItalic);
    EXPECT_EQ(0, bold->font.lfItalic);
    EXPECT_EQ(1, plain->font.lfItalic);
    EXPECT_EQ(1, Updated(TextItalic).Check());

    // The last text, plain, goes from 1 to 0, so the check is off although bold has just been
    // underlined.
    Run(TextUnderline);
    EXPECT_EQ(1, bold->font.lfUnderline);
    EXPECT_EQ(0, plain->font.lfUnderline);
    EXPECT_EQ(0, Updated(TextUnderline).Check());

    EXPECT_TRUE(document.IsModified());
    // The first level has size 3, one for each text on the card, and after three commands the
    // third level is filled.
    EXPECT_EQ(3u, document.undoLevels[0]->size());
    EXPECT_TRUE(document.undoLevels[2].has_value());
}
