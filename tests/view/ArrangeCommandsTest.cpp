/*
 * Runs the arrange commands on elements of a card and compares stacking order, rectangles and
 * rotation afterwards, along with what undo recorded. The tests add elements, select some, send a
 * command through Run and read the outcome back from the document. The order and alignment cases
 * each start from an emptied card, so that undo level 0 shows what the command under test
 * recorded.
 */
#include "view/ArrangeCommands.h"

#include "framework/CommandIds.h"
#include "tests/view/CardCommandFixture.h"

using namespace CommandId;

namespace {

class ArrangeCommands : public CardCommandTest
{
protected:
    // Three elements of different sizes, the middle one locked, selected in this order.
    void AddThree()
    {
        a = AddRectangle(Rect(60, 70, 100, 90));
        b = AddRectangle(Rect(120, 50, 200, 130));
        c = AddRectangle(Rect(80, 100, 90, 140));
        // The lock is there to show that alignment moves c all the same.
        c->locked = 1;
        // b comes first because the size commands take their measure from the element selected
        // first.
        Select({b, a, c});
    }

    // Always a, b, c, the order of the expected rectangles, whatever the order of selection.
    std::vector<Rect> Rects() const { return {a->rect, b->rect, c->rect}; }

    // An empty card again, with nothing selected, recorded or modified.
    void EmptyCard()
    {
        // The selection is cleared while its elements still exist. History and the modified flag
        // go last, so neither an earlier case nor the emptying itself leaves a trace.
        document.ClearSelection();
        document.elements.clear();
        document.ClearHistory();
        document.SetModifiedFlag(false);
    }

    // The document's list owns the elements, so these pointers hold until EmptyCard and have to be
    // set again by AddThree.
    CElement* a = nullptr;
    CElement* b = nullptr;
    CElement* c = nullptr;
};

} // namespace

TEST_F(ArrangeCommands, ZOrderKeepsBackgroundsLowest)
{
    // Names stand for the elements of the list: g and h are backgrounds of the two sides.
    const struct
    {
        int command;
        // Both strings run from the lowest element to the topmost, as the document's list does.
        const char* start;
        char selected;
        // Backgrounds sink below the rest even when they start higher: moving b to the back of
        // "agbh" gives "hgba", with h and g both under b.
        const char* order;
        // Follows the move, not the visible result: a stepping back in "gabc" is recorded although
        // g ends up lowest again, while a in "agbc" is already lowest and records nothing.
        bool recorded;
    } cases[] = {
        {MoveToFront, "gabc", 'a', "gbca", true},       {MoveToBack, "gabc", 'c', "gcab", true},
        {MoveToBack, "agbh", 'b', "hgba", true},        {MoveOneStepFront, "gabc", 'a', "gbac", true},
        {MoveOneStepFront, "gabc", 'c', "gabc", false}, {MoveOneStepBack, "gabc", 'b', "gbac", true},
        {MoveOneStepBack, "gabc", 'a', "gabc", true},   {MoveOneStepBack, "agbc", 'a', "agbc", false},
    };
    for (const auto& move : cases) {
        EmptyCard();
        std::map<char, CElement*> named;
        for (const char* name = move.start; *name; ++name) {
            const bool background = *name == 'g' || *name == 'h';
            // g lies on side 1 and h on side 2.
            named[*name] =
                background ? AddBackground(*name == 'g' ? 1 : 2) : AddRectangle(Rect(60, 60, 100, 90));
        }
        Select({named[move.selected]});
        Run(move.command);
        // Turns the list back into letters by finding each element's pointer among the named ones.
        std::string order;
        for (const auto& element : document.elements)
            for (const auto& [name, held] : named)
                if (held == element.get())
                    order += name;
        EXPECT_EQ(move.order, order) << move.command << " on " << move.selected << " in " << move.start;
        EXPECT_EQ(move.recorded, document.undoLevels[0].has_value()) << move.command << " in " << move.start;
    }
}

TEST_F(ArrangeCommands, AlignmentMovesEverySelectedElementLockedOnesToo)
{
    // Alignment keeps each element's size and shifts it. For AlignCenter, a is 40 wide and goes
    // from 110 to 150 around x 130; for AlignMiddle, c is 40 high and goes from 75 to 115 around y
    // 95.
    const struct
    {
        int command;
        std::vector<Rect> rects;
    } cases[] = {
        {AlignLeft, {Rect(60, 70, 100, 90), Rect(60, 50, 140, 130), Rect(60, 100, 70, 140)}},
        {AlignRight, {Rect(160, 70, 200, 90), Rect(120, 50, 200, 130), Rect(190, 100, 200, 140)}},
        {AlignTop, {Rect(60, 50, 100, 70), Rect(120, 50, 200, 130), Rect(80, 50, 90, 90)}},
        {AlignBottom, {Rect(60, 120, 100, 140), Rect(120, 60, 200, 140), Rect(80, 100, 90, 140)}},
        // Centres on the union (60, 50)-(200, 140): x 130, y 95.
        {AlignCenter, {Rect(110, 70, 150, 90), Rect(90, 50, 170, 130), Rect(125, 100, 135, 140)}},
        {AlignMiddle, {Rect(60, 85, 100, 105), Rect(120, 55, 200, 135), Rect(80, 75, 90, 115)}},
        // The size of the element selected first (b).
        {SameWidth, {Rect(60, 70, 140, 90), Rect(120, 50, 200, 130), Rect(80, 100, 160, 140)}},
        {SameHeight, {Rect(60, 70, 100, 150), Rect(120, 50, 200, 130), Rect(80, 100, 90, 180)}},
        {SameWidthAndHeight, {Rect(60, 70, 140, 150), Rect(120, 50, 200, 130), Rect(80, 100, 160, 180)}},
        // On the 350 x 200 card: left 175 - w / 2 + 50, top 100 - h / 2 + 50.
        {CenterHorizontally, {Rect(205, 70, 245, 90), Rect(185, 50, 265, 130), Rect(220, 100, 230, 140)}},
        {CenterVertically, {Rect(60, 140, 100, 160), Rect(120, 110, 200, 190), Rect(80, 130, 90, 170)}},
        {CenterBoth, {Rect(205, 140, 245, 160), Rect(185, 110, 265, 190), Rect(220, 130, 230, 170)}},
    };
    for (const auto& align : cases) {
        EmptyCard();
        AddThree();
        Run(align.command);
        EXPECT_EQ(align.rects, Rects()) << align.command;
        // One level holding all three elements and none behind it: even CenterBoth, which shifts
        // both ways, is undone in a single step.
        EXPECT_EQ(3u, document.undoLevels[0]->size()) << align.command;
        EXPECT_FALSE(document.undoLevels[1].has_value()) << align.command;
        EXPECT_TRUE(document.IsModified()) << align.command;
    }
}

TEST_F(ArrangeCommands, AlignmentTakesTheSelectionsOwnExtremesFarOffTheCard)
{
    // A search for the smallest left edge that began at a fixed bound, say 10000, would miss both
    // of these.
    CElement* near = AddRectangle(Rect(12000, 60, 12100, 90));
    CElement* far = AddRectangle(Rect(15000, 60, 15050, 90));
    Select({near, far});
    Run(AlignLeft);
    EXPECT_EQ(Rect(12000, 60, 12050, 90), far->rect);
    // Now all edges are negative, so a search for the largest right edge must not begin at 0. The
    // edges are -300 and -850; near, 50 wide, has to end at -300.
    far->MoveTo(-400, 60, -300, 90);
    near->MoveTo(-900, 60, -850, 90);
    Run(AlignRight);
    EXPECT_EQ(Rect(-350, 60, -300, 90), near->rect);
}

TEST_F(ArrangeCommands, RotationStaysWithinOneTurn)
{
    // Clockwise takes 45 away, and a full turn is added or taken off only once the value passes
    // 360 either way, so 360 and -360 themselves stay. Nine steps from 0 reach -405, which becomes
    // -45; 350 + 45 = 395 becomes 35. The last case corrects by a single turn: -2147483645 + 360 =
    // -2147483285.
    const struct
    {
        int command;
        int times;
        std::int32_t from, to;
    } cases[] = {
        {RotateClockwise, 9, 0, -45},
        {RotateClockwise, 8, 0, -360},
        {RotateAntiClockwise, 1, 350, 35},
        {RotateAntiClockwise, 1, 315, 360},
        {RotateClockwise, 1, -2147483600, -2147483285},
    };
    CElement* element = AddRectangle(Rect(60, 60, 100, 90));
    Select({element});
    for (const auto& rotate : cases) {
        // Set directly, without a command, so each case starts from its own angle on the same
        // element.
        element->rotation = rotate.from;
        for (int step = 0; step < rotate.times; ++step)
            Run(rotate.command);
        EXPECT_EQ(rotate.to, element->rotation) << rotate.from << " turned " << rotate.times;
    }
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.CanUndo());
}

TEST_F(ArrangeCommands, NothingSelectedChangesNothing)
{
    // Present but not selected, so a command that fell back on the whole card would show.
    AddRectangle(Rect(60, 60, 100, 90));
    for (int id : {MoveToFront, MoveToBack, MoveOneStepFront, MoveOneStepBack, AlignLeft, AlignMiddle,
                   SameWidth, CenterBoth, RotateClockwise}) {
        // Run returns true although the command changes nothing.
        EXPECT_TRUE(Run(id));
        EXPECT_FALSE(document.IsModified()) << id;
        EXPECT_FALSE(document.undoLevels[0].has_value()) << id;
    }
    // Nor does any of these commands put up a message.
    EXPECT_TRUE(messages.Calls().empty());
}
