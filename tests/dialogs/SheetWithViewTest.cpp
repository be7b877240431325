/*
 * Runs the property sheet against a real view and document, so that an edit on a page can be
 * followed to the element, the undo levels and the modified flag. Each test adds elements through
 * the fixture, selects one as a click would, works a control and then reads the element back.
 * Positions on the pages are counted from the card's corner at (50, 50), with 100 units to the
 * inch. After an undo or a failed apply the element is read from the document again, not through
 * the pointer Add returned.
 */
#include "tests/dialogs/SheetWithView.h"

#include "dialogs/ColorButton.h"
#include "dialogs/ModelessPropSheet.h"
#include "dialogs/PageEdit.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PropShape.h"
#include "dialogs/PropShapeGeneral.h"
#include "dialogs/StepSpinBox.h"
#include "document/PlaketsDoc.h"
#include "elements/FreehandLine.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/Rectangle.h"
#include "framework/RecordingMessageBox.h"
#include "tests/support/QtPrinters.h"
#include "view/CardMouseEditing.h"
#include "view/PlaketsView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

TEST_F(SheetWithView, EachChangeIsOneUndoLevelAndTabbingRecordsNone)
{
    CRectangle* rectangle = Add(std::make_unique<CRectangle>(Point(60, 60), Point(160, 110)));
    Select(rectangle);
    CPropShape& style = sheet->StylePage();
    CPropShapeGeneral& sizePos = sheet->SizePosPage();

    // The starting width is remembered instead of assumed, since it is whatever a new rectangle
    // comes with.
    const std::int32_t width = rectangle->penWidth;
    PickColor(Control<CColorButton>(style, "fillColor"), "Yellow");
    PressKey(Control<CStepSpinBox>(style, "borderWidth"), Qt::Key_Up);
    CPageEdit* left = Control<CPageEdit>(sizePos, "left");
    // 1.5 puts the left edge at 50 + 150 = 200. The right edge moves along to 300, so the width of
    // 100 stays.
    TypeAndLeave(left, "1.5");
    EXPECT_EQ(UndoLevels(), 3u);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(rectangle->GetRect(), Rect(200, 60, 300, 110));
    EXPECT_EQ(rectangle->penWidth, width + 1);
    EXPECT_EQ(rectangle->fillColor, 0xFFFFFF00u);

    // Enters each field and leaves it by Tab without typing. A field that applied its unchanged
    // text would add a fourth level.
    for (const char* edit : {"left", "top", "width", "height", "rotation"}) {
        Control<CPageEdit>(sizePos, edit)->setFocus();
        QTest::keyClick(Control<CPageEdit>(sizePos, edit), Qt::Key_Tab);
    }
    EXPECT_EQ(UndoLevels(), 3u);

    document.Undo();
    // Only the last change, the move, is taken back; the thicker border before it remains.
    const CElement& restored = *document.elements.front();
    EXPECT_EQ(restored.GetRect(), Rect(60, 60, 160, 110));
    EXPECT_EQ(restored.penWidth, width + 1);
}

namespace {

// A rectangle that cannot be moved: an apply fails on it half-way, after its colours changed.
class UnmovableRectangle : public CRectangle
{
public:
    using CRectangle::CRectangle;
    // Picking a colour is enough to get here, because an apply sets the element's place and size
    // along with its colours.
    void MoveTo(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override
    {
        throw std::runtime_error("the rectangle cannot move");
    }
};

// The failures written to the log while it lives (the platform's own warnings left out).
class FailureLog
{
public:
    // Keeps the handler it replaces, so that the destructor can put it back.
    FailureLog() { previous = qInstallMessageHandler(&FailureLog::Record); }
    ~FailureLog()
    {
        qInstallMessageHandler(previous);
        lines.clear();
    }
    // A copy would put the old handler back and clear the lines while the first log is still in
    // use.
    FailureLog(const FailureLog&) = delete;
    FailureLog& operator=(const FailureLog&) = delete;

    // Static because Qt calls a plain function that gets no object. All logs share these lines, so
    // only one may live at a time.
    static inline std::vector<std::string> lines;

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Keeps warnings with this wording and drops every other message, so noise from the
        // platform cannot upset the comparison.
        if (type == QtWarningMsg && message.contains(QLatin1String(" failed: ")))
            lines.push_back(message.toStdString());
    }

    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(SheetWithView, AnApplyThatFailsHalfWayLeavesTheCardAsItWasAndIsLoggedOnce)
{
    UnmovableRectangle* rectangle = Add(std::make_unique<UnmovableRectangle>(Point(60, 60), Point(160, 110)));
    // Taken before the apply, which changes the colour and then fails on the move.
    const ARGB fill = rectangle->fillColor;
    Select(rectangle);
    RecordingMessageBox messages;
    const FailureLog log;
    PickColor(Control<CColorButton>(sheet->StylePage(), "fillColor"), "Yellow");

    ASSERT_EQ(document.elements.size(), 1u);
    EXPECT_EQ(document.elements.front()->fillColor, fill);
    EXPECT_EQ(document.elements.front()->GetRect(), Rect(60, 60, 160, 110));
    // The undo level of a failed apply must go too, or the next undo would seem to do nothing.
    EXPECT_EQ(UndoLevels(), 0u);
    EXPECT_FALSE(document.IsModified());
    // The user sees no message box for this failure; it only goes to the log.
    EXPECT_TRUE(messages.Calls().empty());
    EXPECT_EQ(FailureLog::lines,
              std::vector<std::string>{"Applying a property page failed: the rectangle cannot move"});
}

TEST_F(SheetWithView, OnlyTheFirstSelectedElementChanges)
{
    CRectangle* first = Add(std::make_unique<CRectangle>(Point(60, 60), Point(160, 110)));
    CRectangle* second = Add(std::make_unique<CRectangle>(Point(60, 60), Point(160, 110)));
    // Different widths tell the two apart: the step must turn 2 into 3 and leave the 4 alone.
    first->penWidth = 4;
    second->penWidth = 2;
    // The element selected last heads the selection.
    Select(first);
    document.AddToSelection(second);
    cardView->ShowElementProperties(second, false);
    PressKey(Control<CStepSpinBox>(sheet->StylePage(), "borderWidth"), Qt::Key_Up);
    EXPECT_EQ(second->penWidth, 3);
    EXPECT_EQ(first->penWidth, 4);
}

TEST_F(SheetWithView, APictureKeepsItsProportionsByTheBoxChecked)
{
    CKvImage* picture = Add(SolidPicture(400, 200));
    Select(picture);
    // For a picture this box makes the height follow the width. Typing 1 gives a width of 100 and
    // a height of 100 * 200 / 400 = 50, while the element's own shadow flag stays 0.
    Click(Control<QCheckBox>(sheet->StylePage(), "showShadow"));
    TypeAndLeave(Control<CPageEdit>(sheet->SizePosPage(), "width"), "1");
    EXPECT_EQ(picture->GetRect().Width(), 100);
    EXPECT_EQ(picture->GetRect().Height(), 50);
    EXPECT_EQ(picture->shadowOn, 0);

    // Shown again, the boxes start clear: the picture never stored them.
    Select(picture);
    // The other box works the opposite way: a height of 100 gives a width of 100 * 400 / 200 =
    // 200.
    Click(Control<QCheckBox>(sheet->StylePage(), "noFill"));
    TypeAndLeave(Control<CPageEdit>(sheet->SizePosPage(), "height"), "1");
    EXPECT_EQ(picture->GetRect().Width(), 200);
    EXPECT_EQ(picture->GetRect().Height(), 100);
    EXPECT_EQ(picture->noFill, 0);
}

TEST_F(SheetWithView, APictureWithoutPixelsKeepsTheSizeTyped)
{
    CKvImage* picture = Add(std::make_unique<CKvImage>());
    // A picture made without arguments is given its type code by hand, since the sheet chooses the
    // pages by it.
    picture->typeCode = ElementType::KvImage;
    picture->MoveTo(60, 60, 160, 160);
    // Even with both flags set on the element, only the width changes, to 60 + 200 = 260. Without
    // pixels there are no proportions to keep.
    picture->shadowOn = 1;
    picture->noFill = 1;
    Select(picture);
    TypeAndLeave(Control<CPageEdit>(sheet->SizePosPage(), "width"), "2");
    EXPECT_EQ(picture->GetRect(), Rect(60, 60, 260, 160));
}

TEST_F(SheetWithView, ReleasingTheSliderPutsTheOpacityIntoThePixelsTheApplyButtonDoesNot)
{
    CKvImage* picture = Add(SolidPicture(4, 4));
    Select(picture);
    CPageSlider* slider = Control<CPageSlider>(sheet->StylePage(), "transparency");
    DragSlider(slider, 100);
    ASSERT_EQ(slider->value(), 100);
    // The slider counts transparency, so 100 means an opacity of 255 - 100 = 155. Releasing the
    // mouse writes it into the alpha of the pixels as well.
    EXPECT_EQ(picture->opacity, 155);
    EXPECT_EQ(qAlpha(picture->picture->pixel(1, 1)), 155);

    slider->setFocus();
    // The key is pressed but never released, because a release would apply the value itself. The
    // slider stands at 95, and the button stores 160 while the pixels keep 155.
    QTest::keyPress(slider, Qt::Key_Left);
    Click(Control<QPushButton>(sheet->StylePage(), "apply"));
    EXPECT_EQ(picture->opacity, 160);
    EXPECT_EQ(qAlpha(picture->picture->pixel(1, 1)), 155);
    EXPECT_EQ(UndoLevels(), 2u);

    // Undone twice, the picture is opaque again, its pixels too.
    document.Undo();
    document.Undo();
    const auto& restored = static_cast<const CKvImage&>(*document.elements.front());
    // The pixels must come back with the opacity; restoring the number alone would leave the
    // picture faint.
    EXPECT_EQ(restored.opacity, 255);
    EXPECT_EQ(qAlpha(restored.picture->pixel(1, 1)), 255);
}

TEST_F(SheetWithView, AShadowForAllObjectsReachesBothSidesAndSwitchesNoneOn)
{
    CRectangle* selected = Add(std::make_unique<CRectangle>(Point(60, 60), Point(160, 110)));
    CRectangle* front = Add(std::make_unique<CRectangle>(Point(60, 60), Point(100, 100)));
    CLine* back = Add(std::make_unique<CLine>(Point(60, 60), Point(100, 60)), 2);
    // The line on the second side already has its shadow on, the front rectangle has none. Both
    // must keep that while taking over the new colour, alpha and depths.
    back->shadowOn = 1;
    document.sideCount = 2;
    Select(selected);
    // Switches the selected rectangle's shadow on, which is the first of the two undo levels.
    Click(Control<QCheckBox>(sheet->StylePage(), "showShadow"));
    // Answers in place of the modal dialog while it lives; returning true counts as OK.
    ScriptedShadowDialog dialog([](ShadowSettings& settings) {
        settings.params = {0, 0x00FF00, 200, -4, 5, 2};
        settings.applyToAll = 1;
        return true;
    });
    Click(Control<QPushButton>(sheet->StylePage(), "shadowSettings"));
    for (const CElement* element : std::initializer_list<const CElement*>{selected, front, back}) {
        EXPECT_EQ(element->shadowColor, 0x00FF00u);
        EXPECT_EQ(element->shadowAlpha, 200);
        EXPECT_EQ(element->shadowDx, -4);
        EXPECT_EQ(element->shadowDy, 5);
    }
    EXPECT_EQ(selected->shadowOn, 1);
    EXPECT_EQ(front->shadowOn, 0);
    EXPECT_EQ(back->shadowOn, 1);
    EXPECT_TRUE(cardView->Editing().NewElementShadow().has_value());
    // The shadow given to all three elements is a single level, so one undo takes it back
    // everywhere.
    EXPECT_EQ(UndoLevels(), 2u);
}

TEST_F(SheetWithView, AFreehandLineScalesItsPointsIntoTheNewSize)
{
    CFreehandLine* freehand = Add(std::make_unique<CFreehandLine>(Point(60, 60), Point(60, 60)));
    freehand->AddPoint(Point(60, 60));
    freehand->AddPoint(Point(160, 110));
    // The rectangle is worked out from the points, so this must follow the last AddPoint and come
    // before the page loads the size.
    freehand->UpdateBounds();
    Select(freehand);
    TypeAndLeave(Control<CPageEdit>(sheet->SizePosPage(), "width"), "2");
    EXPECT_EQ(freehand->GetRect(), Rect(60, 60, 260, 110));
    // The width grows from 100 to 200, so the last point moves to 60 + 100 * 2 = 260. Stretching
    // the rectangle alone would leave it at 160.
    EXPECT_FLOAT_EQ(freehand->Points().back().x, 260.0f);
}
