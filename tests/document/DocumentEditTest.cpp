/*
 * Runs CDocumentEdit through commit, failure and nesting, and checks the card, both histories, the
 * modified mark and the updates sent to a view. An edit announces a change with Change before the
 * card is touched and finishes with Commit. If it goes out of scope after Change without a Commit,
 * it puts the card back. That is why the edits stand in blocks or lambdas of their own: the checks
 * after them need the edit to have ended.
 */
#include "document/DocumentEdit.h"

#include "document/DocumentObserver.h"
#include "elements/BkgImage.h"
#include "elements/KvImage.h"
#include "elements/Rectangle.h"
#include "elements/Text.h"
#include "tests/support/UndoLevels.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Keeps one entry per update, a null hint included, so the size of the list is the number of times
// the card was shown.
class CountingView : public CDocumentObserver
{
public:
    void OnUpdate(CDocumentObserver*, const CObject* hint) override { hints.push_back(hint); }
    std::vector<const CObject*> hints;
};

// The elements' left edges in drawing order, which tell them apart.
std::vector<std::int32_t> Lefts(const ElementList& list)
{
    std::vector<std::int32_t> lefts;
    for (const auto& element : list)
        lefts.push_back(element->GetRect().left);
    return lefts;
}

class DocumentEditTest : public ::testing::Test
{
protected:
    // Three rectangles differing in their left edge make the order and identity of elements
    // readable as {100, 110, 120}, even in clones whose addresses differ.
    void SetUp() override
    {
        for (const std::int32_t left : {100, 110, 120})
            document.elements.push_back(std::make_unique<CRectangle>(Point(left, 60), Point(left + 5, 70)));
        document.AddView(&view);
    }

    void MoveFirstTo(std::int32_t left)
    {
        CElement& first = *document.elements.front();
        first.MoveTo(left, 60, left + 5, 70);
    }

    // Committed edits that move the first element to each left in turn.
    void EditsMovingFirstTo(std::initializer_list<std::int32_t> lefts)
    {
        // Each pass opens and closes its own edit, so each left edge in the list costs one undo
        // level.
        for (const std::int32_t left : lefts) {
            CDocumentEdit edit(document);
            edit.Change();
            MoveFirstTo(left);
            edit.Commit();
        }
    }

    // Every level of both histories as the left edges of its elements; an empty entry for no level.
    std::vector<std::vector<std::int32_t>> History() const
    {
        // Undo levels come first, then redo levels, each at its fixed position. A missing level
        // appears as {-1}, which keeps it apart from a level that holds no elements.
        std::vector<std::vector<std::int32_t>> levels;
        for (const auto* history : {&document.undoLevels, &document.redoLevels})
            for (const auto& level : *history)
                levels.push_back(level ? Lefts(*level) : std::vector<std::int32_t>{-1});
        return levels;
    }

    CPlaketsDoc document;
    CountingView view;
};

} // namespace

TEST_F(DocumentEditTest, ACommitMarksAChangedCardAndShowsItOnceWithTheHint)
{
    {
        CDocumentEdit edit(document);
        edit.Change();
        MoveFirstTo(300);
        edit.Change(); // a second step of the same edit
        document.elements.pop_back();
        edit.Commit(document.elements.front().get());
    }
    EXPECT_EQ(1, UndoLevels(document));
    // The level shows 100, not 300: it was taken at the first Change, and the second added no
    // level of its own.
    EXPECT_EQ((std::vector<std::int32_t>{100, 110, 120}), Lefts(*document.undoLevels.front()));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(std::vector<const CObject*>{document.elements.front().get()}, view.hints);
}

TEST_F(DocumentEditTest, AnEditThatChangesNothingRecordsAndMarksNothing)
{
    {
        CDocumentEdit edit(document);
        edit.Commit();
    }
    EXPECT_EQ(0, UndoLevels(document));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(1u, view.hints.size()); // the views still show the card

    // Left without a commit before anything changed, it does nothing at all.
    {
        CDocumentEdit edit(document);
    }
    EXPECT_EQ(1u, view.hints.size());
}

TEST_F(DocumentEditTest, AnEditWithoutALevelStillMarksTheCard)
{
    {
        CDocumentEdit edit(document, CDocumentEdit::Undo::none);
        edit.Change();
        document.cardWidth = 400;
        edit.Commit();
    }
    EXPECT_EQ(0, UndoLevels(document));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentEditTest, AFailedEditPutsBackTheCardAndTheWholeHistory)
{
    // A full undo history and two redo levels.
    EditsMovingFirstTo({101, 102, 103, 104, 105, 106, 107});
    // Seven edits bring the first element to 107; two undos take it back to 105 and leave 106 and
    // 107 to redo.
    document.Undo();
    document.Undo();
    // The earlier edits marked the card. The mark is cleared so that one left behind by the
    // failing edit would show.
    document.SetModifiedFlag(false);
    const std::vector<std::int32_t> card = Lefts(document.elements);
    const auto history = History();
    document.AddToSelection(document.elements[1].get());
    view.hints.clear();

    // The steps move, remove and add an element, so neither positions nor the count can match by
    // chance. The exception then leaves the lambda and ends the edit without a Commit.
    const auto failingEdit = [&] {
        CDocumentEdit edit(document);
        edit.Change();
        MoveFirstTo(300);
        document.TakeElement(document.elements[1].get());
        document.elements.push_back(std::make_unique<CText>(Point(200, 60), Point(250, 90)));
        throw std::runtime_error("a step failed");
    };
    EXPECT_THROW(failingEdit(), std::runtime_error);

    EXPECT_EQ(card, Lefts(document.elements));
    EXPECT_EQ(history, History());
    EXPECT_TRUE(document.CanRedo());
    EXPECT_FALSE(document.IsModified());
    // Nothing is left selected that the card no longer holds.
    EXPECT_TRUE(document.selection.empty());
    EXPECT_TRUE(document.tracker.selected.empty());
    EXPECT_EQ(1u, view.hints.size());

    // The history works on as if the edit had never been.
    document.Redo();
    // The card was back at 105, so the first redo leads to 106, as it would have without the
    // failed edit.
    EXPECT_EQ(106, document.elements.front()->GetRect().left);
}

TEST_F(DocumentEditTest, AFailedEffectGetsItsPicturePixelsBack)
{
    QImage pixels(4, 3, QImage::Format_ARGB32);
    pixels.fill(qRgb(10, 20, 30));
    auto added = std::make_unique<CKvImage>(Point(60, 60), pixels, 350, 200, false);
    CKvImage& picture = *added;
    document.elements.push_back(std::move(added));
    // The copy has pixels of its own, so the in-place fill below cannot change the expected image
    // along with the picture.
    const QImage original = picture.picture->copy();

    const auto failingEffect = [&] {
        // An ordinary level would share its pixels with the picture and turn red with it, leaving
        // nothing to restore from. This mode gives the level separate ones.
        CDocumentEdit edit(document, CDocumentEdit::Undo::levelWithOwnPictures);
        edit.Change();
        picture.picture.Edit().fill(qRgb(200, 0, 0)); // in place, shared by every plain clone
        throw std::runtime_error("the effect failed");
    };
    EXPECT_THROW(failingEffect(), std::runtime_error);
    // The element is looked up in the card again, because after the restore the list may hold
    // another object than the one the reference was bound to.
    EXPECT_EQ(original, *dynamic_cast<const CKvImage&>(*document.elements.back()).picture);
    EXPECT_EQ(0, UndoLevels(document));
}

TEST_F(DocumentEditTest, AFailedEditWithoutALevelKeepsTheMarkAsItWas)
{
    const auto failingEdit = [&] {
        CDocumentEdit edit(document, CDocumentEdit::Undo::none);
        edit.Change();
        document.cardWidth = 400;
        throw std::runtime_error("a step failed");
    };
    // With no level to go back to, the width stays at 400. The modified mark is still put back,
    // and the views are updated once.
    EXPECT_THROW(failingEdit(), std::runtime_error);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(0, UndoLevels(document));
    // What it did cannot be put back, but the views show it.
    EXPECT_EQ(400, document.cardWidth);
    EXPECT_EQ(1u, view.hints.size());
}

TEST_F(DocumentEditTest, AnEditOpenedInsideAnotherIsAStepOfIt)
{
    {
        CDocumentEdit outer(document);
        {
            CDocumentEdit step(document);
            step.Change();
            MoveFirstTo(300);
            step.Commit();
        }
        // The inner Commit neither marks the card nor updates the view; both wait for the outer
        // one.
        EXPECT_FALSE(document.IsModified());
        EXPECT_TRUE(view.hints.empty());
        outer.Change();
        MoveFirstTo(310);
        outer.Commit();
    }
    EXPECT_EQ(1, UndoLevels(document));
    // The step's Change recorded the level at 100. The outer Change that follows adds none, so the
    // level does not hold the 300 in between.
    EXPECT_EQ(100, document.undoLevels.front()->front()->GetRect().left);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(1u, view.hints.size());
}

TEST_F(DocumentEditTest, AFailedStepLetsTheEditItBelongsToCommitNothing)
{
    {
        CDocumentEdit outer(document);
        try {
            CDocumentEdit step(document);
            step.Change();
            MoveFirstTo(300);
            throw std::runtime_error("the step failed");
        } catch (const std::runtime_error&) {}
        // The exception was caught inside the outer edit, so this Commit does run, but the step
        // has already taken back its move and there is nothing to record.
        outer.Commit();
    }
    EXPECT_EQ(100, document.elements.front()->GetRect().left);
    EXPECT_EQ(0, UndoLevels(document));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(DocumentEditTest, AnAddedElementJoinsTheSideEditedWithTheDocumentsDefaults)
{
    document.currentSide = 2;
    document.shadowColor = 0xFF123456;
    document.shadowLength = 9;
    CElement* text = nullptr;
    CElement* background = nullptr;
    {
        CDocumentEdit edit(document);
        // Change is not called here: AddElement gets the edit and sees to the level itself. The
        // pointers returned stay usable because the card now owns the elements.
        text = document.AddElement(edit, std::make_unique<CText>(Point(60, 60), Point(90, 80)));
        QImage pixels(2, 2, QImage::Format_ARGB32);
        pixels.fill(Qt::white);
        background = document.AddElement(edit, std::make_unique<CBkgImage>(pixels, 350, 200),
                                         CPlaketsDoc::Placement::bottom);
        edit.Commit();
    }
    for (const CElement* added : {text, background}) {
        EXPECT_EQ(2, added->side);
        EXPECT_EQ(0xFF123456u, added->docShadowColor);
        EXPECT_EQ(9, added->docShadowLength);
    }
    EXPECT_EQ(ElementType::Text, text->typeCode);
    EXPECT_EQ(ElementType::BkgImage, background->typeCode);
    // The final order is background, the three rectangles, text. Bottom placement means the front
    // of the list, and the default the back.
    EXPECT_EQ(background, document.elements.front().get());
    EXPECT_EQ(text, document.elements.back().get());
    // One level, recorded before the first was added.
    EXPECT_EQ(1, UndoLevels(document));
    EXPECT_EQ(3u, document.undoLevels.front()->size());
    EXPECT_TRUE(document.IsModified());
}
