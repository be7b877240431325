#include "document/PlaketsDoc.h"
#include "elements/BkgImage.h"
#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/KvImage.h"
#include "elements/Rectangle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An element that counts the live objects of its kind, so a test sees every element destroyed
// exactly once.
class CountedElement : public CElement
{
public:
    explicit CountedElement(std::int32_t left)
    {
        rect = Rect(left, 60, left + 20, 80);
        ++alive;
    }
    ~CountedElement() override { --alive; }

    std::unique_ptr<CElement> Clone() const override { return std::make_unique<CountedElement>(rect.left); }

    static inline int alive = 0;
};

// The elements' left edges in drawing order: the tests tell elements apart by them.
std::vector<std::int32_t> Lefts(const ElementList& list)
{
    std::vector<std::int32_t> lefts;
    for (const auto& element : list)
        lefts.push_back(element->GetRect().left);
    return lefts;
}

void AddRectangle(CPlaketsDoc& document, std::int32_t left)
{
    document.elements.push_back(std::make_unique<CRectangle>(Point(left, 60), Point(left + 20, 80)));
}

// One edit as the view makes it: a level first, then the change (the first element moves to x).
void MoveFirstTo(CPlaketsDoc& document, std::int32_t left)
{
    document.PushUndo();
    const Rect rect = document.elements.front()->GetRect();
    document.elements.front()->MoveTo(left, rect.top, left + rect.Width(), rect.bottom);
}

QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 40 % 256, y * 60 % 256, 90));
    return image;
}

CKvImage& AddPicture(CPlaketsDoc& document, const QImage& pixels)
{
    auto picture = std::make_unique<CKvImage>(Point(60, 60), pixels, 350, 200, false);
    CKvImage& added = *picture;
    document.elements.push_back(std::move(picture));
    return added;
}

CKvImage& PictureOf(const CPlaketsDoc& document)
{
    return dynamic_cast<CKvImage&>(*document.elements.back());
}

} // namespace

TEST(UndoTest, ALevelOfAnEmptyCardIsALevelAndUndoingItEmptiesTheCard)
{
    CPlaketsDoc document;
    EXPECT_FALSE(document.CanUndo());
    document.Undo(); // no level: nothing happens
    EXPECT_TRUE(document.elements.empty());
    EXPECT_FALSE(document.CanRedo());

    document.PushUndo(); // before the first element: the level holds no element
    AddRectangle(document, 100);
    ASSERT_TRUE(document.CanUndo());
    document.Undo();
    EXPECT_TRUE(document.elements.empty());
    EXPECT_FALSE(document.CanUndo());
    ASSERT_TRUE(document.CanRedo());
    document.Redo();
    EXPECT_EQ(std::vector<std::int32_t>{100}, Lefts(document.elements));
    EXPECT_FALSE(document.CanRedo());

    // Undone once more, the empty card is the redo level's card, not a missing level.
    document.Undo();
    document.PushUndo();
    EXPECT_FALSE(document.CanRedo());
    ASSERT_TRUE(document.CanUndo());
    document.Undo();
    EXPECT_TRUE(document.elements.empty());
    EXPECT_TRUE(document.CanRedo());
}

TEST(UndoTest, FiveLevelsAreKeptAndTheOldestIsDropped)
{
    CPlaketsDoc document;
    AddRectangle(document, 100);
    for (std::int32_t left = 101; left <= 106; ++left)
        MoveFirstTo(document, left);

    // Six edits: the fifth undo reaches the state after the first edit, and no further.
    for (std::int32_t expected = 105; expected >= 101; --expected) {
        ASSERT_TRUE(document.CanUndo()) << expected;
        document.Undo();
        EXPECT_EQ(std::vector<std::int32_t>{expected}, Lefts(document.elements));
    }
    EXPECT_FALSE(document.CanUndo());
    document.Undo();
    EXPECT_EQ(std::vector<std::int32_t>{101}, Lefts(document.elements));

    // And all five come back.
    for (std::int32_t expected = 102; expected <= 106; ++expected) {
        ASSERT_TRUE(document.CanRedo()) << expected;
        document.Redo();
        EXPECT_EQ(std::vector<std::int32_t>{expected}, Lefts(document.elements));
    }
    EXPECT_FALSE(document.CanRedo());
}

TEST(UndoTest, ANewEditAfterUndoDropsEveryRedoLevelAndItsElements)
{
    const int before = CountedElement::alive;
    {
        CPlaketsDoc document;
        document.elements.push_back(std::make_unique<CountedElement>(100));
        MoveFirstTo(document, 110);
        MoveFirstTo(document, 120);
        document.Undo();
        document.Undo();
        EXPECT_TRUE(document.CanRedo());
        // The list, two redo levels: one element each.
        EXPECT_EQ(before + 3, CountedElement::alive);

        MoveFirstTo(document, 130);
        EXPECT_FALSE(document.CanRedo());
        EXPECT_EQ(std::vector<std::int32_t>{130}, Lefts(document.elements));
        // The list and the new undo level.
        EXPECT_EQ(before + 2, CountedElement::alive);
    }
    EXPECT_EQ(before, CountedElement::alive);
}

TEST(UndoTest, UndoAndRedoRestoreTheOrderOfEachList)
{
    CPlaketsDoc document;
    for (std::int32_t left : {100, 110, 120})
        AddRectangle(document, left);
    document.PushUndo();
    // Bring the middle one to the front.
    auto middle = std::move(document.elements[1]);
    document.elements.erase(document.elements.begin() + 1);
    document.elements.push_back(std::move(middle));

    const std::vector<std::int32_t> before{100, 110, 120};
    const std::vector<std::int32_t> after{100, 120, 110};
    document.Undo();
    EXPECT_EQ(before, Lefts(document.elements));
    document.Redo();
    EXPECT_EQ(after, Lefts(document.elements));
    document.Undo();
    EXPECT_EQ(before, Lefts(document.elements));
}

TEST(UndoTest, UndoAndRedoLeaveNothingSelected)
{
    CPlaketsDoc document;
    AddRectangle(document, 100);
    MoveFirstTo(document, 110);
    for (const bool undo : {true, false}) {
        document.AddToSelection(document.elements.front().get());
        undo ? document.Undo() : document.Redo();
        EXPECT_TRUE(document.selection.empty()) << undo;
        EXPECT_TRUE(document.tracker.selected.empty()) << undo;
    }
}

TEST(UndoTest, LevelsSharePicturePixelsUnlessTheyAreRecordedBeforeAnEffect)
{
    CPlaketsDoc document;
    const CKvImage& picture = AddPicture(document, Pattern(8, 6));
    document.elements.push_back(std::make_unique<CBkgImage>(Pattern(4, 4), 350, 200));
    const auto& background = dynamic_cast<const CBkgImage&>(*document.elements.back());

    document.PushUndo(0);
    const auto& sharedPicture = dynamic_cast<const CKvImage&>(*(*document.undoLevels[0])[0]);
    const auto& sharedBackground = dynamic_cast<const CBkgImage&>(*(*document.undoLevels[0])[1]);
    EXPECT_TRUE(sharedPicture.picture.SharesWith(picture.picture));
    EXPECT_TRUE(sharedBackground.picture.SharesWith(background.picture));

    document.PushUndo(1);
    const auto& copiedPicture = dynamic_cast<const CKvImage&>(*(*document.undoLevels[0])[0]);
    const auto& backgroundBeforeEffect = dynamic_cast<const CBkgImage&>(*(*document.undoLevels[0])[1]);
    EXPECT_FALSE(copiedPicture.picture.SharesWith(picture.picture));
    EXPECT_EQ(*picture.picture, *copiedPicture.picture);
    // No effect changes a background: it shares even then.
    EXPECT_TRUE(backgroundBeforeEffect.picture.SharesWith(background.picture));
}

TEST(UndoTest, UndoingAnEffectRestoresThePixelsWhileAnOlderLevelShowsTheEffect)
{
    const QImage original = Pattern(8, 6);
    CPlaketsDoc document;
    AddPicture(document, original);
    MoveFirstTo(document, 150); // level: the picture at 60
    document.PushUndo(1);       // level: the picture at 150, its own pixels
    PictureOf(document).ApplyEffect(EFFECT_INVERT_COLOR, ImageEffectParams());
    const QImage inverted = PictureOf(document).picture->copy();
    ASSERT_NE(original, inverted);

    document.Undo();
    EXPECT_EQ(150, PictureOf(document).GetRect().left);
    EXPECT_EQ(original, *PictureOf(document).picture);

    // The move's level shares the pixels that the effect changed.
    document.Undo();
    EXPECT_EQ(60, PictureOf(document).GetRect().left);
    EXPECT_EQ(inverted, *PictureOf(document).picture);

    // Inverting twice with an undo between gives back the pixels from before the first.
    document.Redo();
    document.PushUndo(1);
    PictureOf(document).ApplyEffect(EFFECT_INVERT_COLOR, ImageEffectParams());
    document.Undo();
    EXPECT_EQ(original, *PictureOf(document).picture);
}

TEST(UndoTest, ADocumentWithAFullHistoryReleasesEveryElementAndPictureOnce)
{
    const int before = CountedElement::alive;
    SharedPicture pixels;
    {
        CPlaketsDoc document;
        document.elements.push_back(std::make_unique<CountedElement>(100));
        pixels = AddPicture(document, Pattern(5, 5)).picture;
        for (std::int32_t left = 101; left <= 108; ++left)
            MoveFirstTo(document, left);
        document.Undo();
        document.Undo();
        // The next edits drop both redo levels and fill the five undo levels again.
        MoveFirstTo(document, 120);
        MoveFirstTo(document, 121);
        // The list and five undo levels, each with one element of each kind.
        EXPECT_EQ(before + 6, CountedElement::alive);
        EXPECT_EQ(1 + 6, pixels.HolderCount());
    }
    EXPECT_EQ(before, CountedElement::alive);
    EXPECT_EQ(1, pixels.HolderCount());
}

TEST(UndoTest, ClearingTheHistoryDestroysAllTenLevels)
{
    const int before = CountedElement::alive;
    CPlaketsDoc document;
    document.elements.push_back(std::make_unique<CountedElement>(100));
    for (std::int32_t left = 101; left <= 105; ++left)
        MoveFirstTo(document, left);
    document.Undo();
    document.Undo();
    document.ClearHistory();
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    EXPECT_EQ(before + 1, CountedElement::alive);
    EXPECT_EQ(std::vector<std::int32_t>{103}, Lefts(document.elements));
}
