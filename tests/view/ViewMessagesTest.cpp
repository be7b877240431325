/*
 * Sends the view the messages that property pages and dialogs raise, and checks what reaches the
 * elements, the undo levels, the modified mark and the recording sheet. Most tests follow one
 * path: add elements, select some, send a message, then read the document. Messages differ in what
 * they leave behind: applying properties records a level, a preview records none, and a shadow for
 * all neither records a level nor marks the card. After an undo the tests fetch elements from the
 * document again instead of using old references.
 */
#include "view/ViewMessages.h"

#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/Rectangle.h"
#include "elements/ShadowParams.h"
#include "elements/Text.h"
#include "framework/CommandIds.h"
#include "tests/view/CardViewFixture.h"
#include "tests/view/RecordingPropertiesSheet.h"

#include <QSignalSpy>

namespace {

class ViewMessagesTest : public CardViewFixture
{
public:
    // The pixels form a gradient in red and green, so no two are equal and a changed picture is
    // easy to tell from its original. The reference stays good after the move, because only the
    // pointer moves into the list, not the element.
    CKvImage& AddPicture(const Rect& rect)
    {
        QImage pixels(6, 4, QImage::Format_ARGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                pixels.setPixel(x, y, qRgb(x * 40, y * 60, 200));
        auto picture = std::make_unique<CKvImage>(rect.TopLeft(), pixels, 350, 200, false);
        picture->side = 1;
        CKvImage& added = *picture;
        document.elements.push_back(std::move(picture));
        return added;
    }

    IViewMessages& Messages() { return *view; }
    // Being a member, it is the current sheet for the whole of each test.
    RecordingPropertiesSheet sheet;
};

} // namespace

TEST_F(ViewMessagesTest, ApplyingPropertiesChangesOnlyTheFirstSelectedElementWithOneLevel)
{
    CElement& earlier = Add<CRectangle>(Rect(60, 60, 100, 100));
    CElement& later = Add<CRectangle>(Rect(120, 60, 160, 100));
    document.AddToSelection(&earlier);
    document.AddToSelection(&later); // the head of the list: the one the pages edit
    sheet.apply = [](CElement& element) { element.fillColor = 0xFF102030; };

    // The message carries 1, yet the sheet is given 0 for a rectangle; with the same message a
    // picture gets 1, as the next test shows.
    Messages().OnPropertiesApply(1);
    EXPECT_EQ(0xFF102030u, later.fillColor);
    EXPECT_EQ(0xFFFFFFFFu, earlier.fillColor);
    EXPECT_EQ(std::vector<std::string>{"ApplyShapePages 0 at 120"}, sheet.calls);
    EXPECT_EQ(1, UndoLevels());
    EXPECT_TRUE(document.IsModified());
    document.Undo();
    // Read from the document and not through later, since undo may put another object in its
    // place.
    EXPECT_EQ(0xFFFFFFFFu, document.elements[1]->fillColor);
}

TEST_F(ViewMessagesTest, EachKindIsAppliedByItsOwnPages)
{
    struct Case
    {
        // A plain function pointer: the lambdas below capture nothing and get the fixture as an
        // argument.
        CElement* (*make)(ViewMessagesTest&);
        std::string call;
    };
    const Case cases[] = {
        {[](ViewMessagesTest& t) -> CElement* { return &t.Add<CText>(Rect(60, 60, 100, 100)); },
         "ApplyTextPages at 60"},
        {[](ViewMessagesTest& t) -> CElement* { return &t.Add<CLine>(Rect(60, 60, 100, 100)); },
         "ApplyLinePage at 60"},
        {[](ViewMessagesTest& t) -> CElement* { return &t.AddPicture(Rect(60, 60, 100, 100)); },
         "ApplyShapePages 1 at 60"},
    };
    for (const Case& c : cases) {
        document.ClearSelection();
        document.AddToSelection(c.make(*this));
        sheet.calls.clear();
        Messages().OnPropertiesApply(1);
        EXPECT_EQ(std::vector<std::string>{c.call}, sheet.calls);
    }
}

TEST_F(ViewMessagesTest, WithoutASelectionEveryMessageDoesNothing)
{
    Add<CRectangle>(Rect(60, 60, 100, 100));
    const ImageEffectParams effect;
    const ShadowParams shadow{1, 0x123456, 99, 7, 8, 2};
    Messages().OnPropertiesApply(0);
    Messages().OnImageEffect(EFFECT_INVERT_COLOR, &effect);
    Messages().OnImageEditBackup(CKvImage::previewStart);
    Messages().OnShadowToAll(&shadow);
    EXPECT_TRUE(sheet.calls.empty());
    EXPECT_EQ(0, UndoLevels());
    EXPECT_FALSE(document.IsModified());
    // The shadow colour is still the one a new element starts with, not 0x123456.
    EXPECT_EQ(0x808080u, document.elements.front()->shadowColor);
}

TEST_F(ViewMessagesTest, AnEffectOnAnotherKindOnlyMarksTheCardAndANullRecordIsIgnored)
{
    CKvImage& picture = AddPicture(Rect(150, 60, 200, 100));
    CElement& text = Add<CText>(Rect(60, 60, 100, 100));
    document.AddToSelection(&picture);
    // The picture is selected, so the null record alone is what stops this message.
    Messages().OnImageEffect(EFFECT_INVERT_COLOR, nullptr);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(0, UndoLevels());

    document.ClearSelection();
    document.AddToSelection(&text);
    const ImageEffectParams effect;
    Messages().OnImageEffect(EFFECT_INVERT_COLOR, &effect);
    // The text has no pixels to change, but the card is marked as modified all the same, without
    // an undo level.
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(0, UndoLevels());
}

TEST_F(ViewMessagesTest, InvertingTwiceWithAnUndoBetweenGivesBackThePixels)
{
    CKvImage& picture = AddPicture(Rect(60, 60, 120, 100));
    // copy() makes a deep copy, so an effect that works on the pixels in place cannot change the
    // original kept for comparison.
    const QImage original = picture.picture->copy();
    document.AddToSelection(&picture);
    const ImageEffectParams effect;
    Messages().OnImageEffect(EFFECT_INVERT_COLOR, &effect);
    ASSERT_NE(original, *picture.picture);
    ASSERT_TRUE(view->OnCommand(CommandId::EditUndo));
    // The cast to a reference throws if the restored element is not a picture, so a wrong type
    // fails the test.
    auto& restored = dynamic_cast<CKvImage&>(*document.elements.front());
    EXPECT_EQ(original, *restored.picture);

    // The second round works on the element that came back from the undo, so it also shows that
    // the restored picture can be changed and restored in its turn.
    document.AddToSelection(&restored);
    Messages().OnImageEffect(EFFECT_INVERT_COLOR, &effect);
    ASSERT_TRUE(view->OnCommand(CommandId::EditUndo));
    EXPECT_EQ(original, *dynamic_cast<CKvImage&>(*document.elements.front()).picture);
}

TEST_F(ViewMessagesTest, APreviewRecordsNoLevelAndItsEndRestoresThePicture)
{
    CKvImage& picture = AddPicture(Rect(60, 60, 120, 100));
    const QImage original = picture.picture->copy();
    document.AddToSelection(&picture);
    ImageEffectParams brighter;
    brighter.value1 = 80;

    // The start has to come before the first effect: it makes the effects that follow a trial, and
    // the end message then brings back the pixels from before them, however many were sent.
    Messages().OnImageEditBackup(CKvImage::previewStart);
    Messages().OnImageEffect(EFFECT_BRIGHTNESS, &brighter);
    Messages().OnImageEffect(EFFECT_BRIGHTNESS, &brighter);
    EXPECT_EQ(0, UndoLevels());
    EXPECT_NE(original, *picture.picture);
    Messages().OnImageEditBackup(CKvImage::previewEnd);
    EXPECT_EQ(original, *picture.picture);
    EXPECT_FALSE(picture.previewRunning);

    // The dialog's OK sends the effect once more, for good.
    Messages().OnImageEffect(EFFECT_BRIGHTNESS, &brighter);
    EXPECT_EQ(1, UndoLevels());
}

TEST_F(ViewMessagesTest, AShadowForAllReachesBothSidesAndTheElementsDrawnLater)
{
    CElement& front = Add<CRectangle>(Rect(60, 60, 100, 100), 1);
    CElement& back = Add<CRectangle>(Rect(60, 60, 100, 100), 2);
    front.shadowOn = 1;
    document.AddToSelection(&front);
    // Two values do not arrive as given: the leading 0 does not switch off the front element's
    // shadow, and the final 5 is expected to be stored as 2.
    const ShadowParams shadow{0, 0x123456, 99, 7, 8, 5};
    Messages().OnShadowToAll(&shadow);
    for (const CElement* element : {&front, &back}) {
        EXPECT_EQ(0x123456u, element->shadowColor);
        EXPECT_EQ(99, element->shadowAlpha);
        EXPECT_EQ(7, element->shadowDx);
        EXPECT_EQ(8, element->shadowDy);
        EXPECT_EQ(2, element->shadowExtra);
    }
    // Each element keeps its own switch, so the message changes how a shadow looks but not which
    // elements have one.
    EXPECT_EQ(1, front.shadowOn);
    EXPECT_EQ(0, back.shadowOn);
    EXPECT_EQ(0, UndoLevels());
    EXPECT_FALSE(document.IsModified());
    // A null record must leave the values just set in force, as the element drawn next shows.
    Messages().OnShadowToAll(nullptr);

    document.currentTool = ElementType::Rectangle;
    Click(QPoint(200, 150));
    // A new element goes to the end of the list, so the last one is what the click has drawn.
    const CElement& drawn = *document.elements.back();
    EXPECT_EQ(0x123456u, drawn.shadowColor);
    EXPECT_EQ(99, drawn.shadowAlpha);
    EXPECT_EQ(7, drawn.shadowDx);
    EXPECT_EQ(8, drawn.shadowDy);
    EXPECT_EQ(0, drawn.shadowOn); // the class's own
    EXPECT_EQ(2, drawn.shadowExtra);
}

TEST_F(ViewMessagesTest, ShowingPropertiesLoadsThePagesOfTheKind)
{
    CElement& text = Add<CText>(Rect(60, 60, 100, 100));
    CElement& line = Add<CLine>(Rect(70, 60, 100, 100));
    CElement& shape = Add<CRectangle>(Rect(80, 60, 100, 100));
    struct Case
    {
        const CElement* element;
        bool openPane;
        std::vector<std::string> calls;
    };
    // Without an element the sheet is asked for type 99 and no pages are loaded. When the pane is
    // to open, ShowPane comes after the pages are chosen and before they are filled.
    const Case cases[] = {
        {nullptr, false, {"ShowPagesFor 99"}},
        {nullptr, true, {"ShowPagesFor 99", "ShowPane"}},
        {&text, false, {"ShowPagesFor 115", "LoadTextPages at 60"}},
        {&line, true, {"ShowPagesFor 101", "ShowPane", "LoadLinePage at 70"}},
        {&shape, false, {"ShowPagesFor 102", "LoadShapePages at 80"}},
    };
    for (const Case& c : cases) {
        sheet.calls.clear();
        view->ShowElementProperties(c.element, c.openPane);
        EXPECT_EQ(c.calls, sheet.calls);
    }
}

TEST_F(ViewMessagesTest, SwitchingSidesEmptiesTheSelectionAndAOneSidedCardShowsItsFront)
{
    CElement& element = Add<CRectangle>(Rect(60, 60, 100, 100));
    document.AddToSelection(&element);
    // The card has one side, so a request for side 2 falls back to side 1. That side is already
    // shown, so the selection stays.
    view->SetCurrentSide(2);
    EXPECT_EQ(1, document.currentSide);
    EXPECT_EQ(1u, document.selection.size()); // nothing changed

    document.sideCount = 2;
    view->SetCurrentSide(2);
    EXPECT_EQ(2, document.currentSide);
    EXPECT_TRUE(document.selection.empty());
    // The tracker keeps its own list of selected elements, which must be emptied along with the
    // document's.
    EXPECT_TRUE(document.tracker.selected.empty());
}

TEST_F(ViewMessagesTest, TaskActionsRunTheirCommands)
{
    QSignalSpy requested(view, &CPlaketsView::commandRequested);
    const std::pair<int, int> actions[] = {
        {CPlaketsView::TASK_TOGGLE_BACK_SIDE, CommandId::AddRemoveBackSide},
        {CPlaketsView::TASK_ADD_PICTURE, CommandId::InsertPicture},
        {CPlaketsView::TASK_SAVE_FOR_PRINTSHOP, CommandId::SaveAsImage},
        {CPlaketsView::TASK_BACKGROUND_COLOR, CommandId::ToolsOptions},
        {CPlaketsView::TASK_SET_BACKGROUND_PIC, CommandId::SelectBackgroundImage},
        {CPlaketsView::TASK_CLEAR_BACKGROUND_PIC, CommandId::RemoveBackground},
        {CPlaketsView::TASK_EDIT_PROFILE, CommandId::EditMyProfile},
    };
    for (const auto& [action, command] : actions) {
        requested.clear();
        view->DoTaskAction(action);
        // Stops the test when no signal came, because front() must not be called on an empty list.
        ASSERT_EQ(1, requested.count()) << action;
        EXPECT_EQ(command, requested.front().front().toInt());
    }
    requested.clear();
    // 9 matches no task action, so no command may be requested.
    view->DoTaskAction(9);
    EXPECT_EQ(0, requested.count());
}
