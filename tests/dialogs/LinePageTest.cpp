/*
 * Drives the line page of the sheet through its own controls and checks what reaches the CLine
 * being edited. A test loads an element into the page and acts on a control; the view's onApply
 * hook then writes the page back with ApplyLinePage, so the checks can read the element directly.
 * In inches, the edge fields count from coordinate 50 at 100 units to the inch: 160 shows as (160
 * - 50) / 100 = 1.1.
 */
#include "dialogs/ColorButton.h"
#include "dialogs/PageEdit.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PropLine.h"
#include "dialogs/StepSpinBox.h"
#include "elements/Line.h"
#include "framework/RecordingMessageBox.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

class LinePage : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Load(line);
        // The hook writes to the fixture's line whichever element was loaded last. A test that
        // wants its own element changed has to replace the hook as well as call Load.
        view.onApply = [this](int) { sheet->ApplyLinePage(line); };
    }

    // Brings up the pages for the element's type before filling the line page from it. Calling it
    // again refills the controls, which tests use to start from another state.
    void Load(const CLine& element)
    {
        sheet->ShowPagesFor(element.typeCode);
        sheet->LoadLinePage(element);
    }

    CPropLine& page() const { return sheet->LinePage(); }
    template <class T>
    T* Control(const char* name) const
    {
        return Find<T>(page(), name);
    }

    CLine line{Point(60, 60), Point(160, 60)};
};

} // namespace

TEST_F(LinePage, EachControlActionAppliesOnce)
{
    // The scripted answer sets applyToAll, which is why the shadow entry below expects a second
    // message after its apply.
    ScriptedShadowDialog dialog([](ShadowSettings& settings) {
        settings.params.shadowColor = 0x0000FF;
        settings.applyToAll = 1;
        return true;
    });
    // The actions run in this order on one page, so their effects add up in the checks that
    // follow. Lock comes last because a locked line disables its edge fields, which earlier
    // entries type into. Choosing direction3 after direction1 also unchecks direction1, yet a
    // single apply is expected.
    ExpectEachSends(
        view,
        {
            {"width up", [this] { PressKey(Control<CStepSpinBox>("lineWidth"), Qt::Key_Up); }, {"apply 0"}},
            {"vertical", [this] { Click(Control<QRadioButton>("direction1")); }, {"apply 0"}},
            {"diagonal down", [this] { Click(Control<QRadioButton>("direction3")); }, {"apply 0"}},
            {"dash style", [this] { PressKey(Control<QComboBox>("dashStyle"), Qt::Key_Down); }, {"apply 0"}},
            {"show shadow", [this] { Click(Control<QCheckBox>("showShadow")); }, {"apply 0"}},
            {"left", [this] { TypeAndLeave(Control<CPageEdit>("left"), "0.5"); }, {"apply 0"}},
            {"bottom", [this] { TypeAndLeave(Control<CPageEdit>("bottom"), "1"); }, {"apply 0"}},
            {"transparency",
             [this] { PressKey(Control<CPageSlider>("transparency"), Qt::Key_PageUp); },
             {"apply 0"}},
            {"apply", [this] { Click(Control<QPushButton>("apply")); }, {"apply 0"}},
            {"colour", [this] { PickColor(Control<CColorButton>("lineColor"), "Green"); }, {"apply 0"}},
            {"shadow dialog",
             [this] { Click(Control<QPushButton>("shadowSettings")); },
             {"apply 0", "shadow to all"}},
            {"lock", [this] { Click(Control<QCheckBox>("lock")); }, {"apply 0"}},
        });
    EXPECT_EQ(line.penWidth, 2);
    EXPECT_EQ(line.lineDirection, 3);
    EXPECT_EQ(line.dashStyle, 1);
    EXPECT_EQ(line.shadowOn, 1);
    EXPECT_EQ(line.shadowColor, 0x0000FFu);
    // Left 0.5 gives 50 + 50 = 100 and bottom 1 gives 50 + 100 = 150; top and right keep their 60
    // and 160.
    EXPECT_EQ(line.GetRect(), Rect(100, 60, 160, 150));
    EXPECT_EQ(line.opacity, 245);
    EXPECT_EQ(line.lineColor, 0xFF00FF00);
    EXPECT_EQ(line.locked, 1);
}

// A screen reader toggles a box or a radio button without a click; the page applies as for one.
TEST_F(LinePage, AScreenReadersPressAppliesAsAClickDoes)
{
    // toggle() emits toggled but not clicked, so these entries pass only if the page reacts to the
    // change of state.
    ExpectEachSends(
        view, {
                  {"diagonal up", [this] { Control<QRadioButton>("direction2")->toggle(); }, {"apply 0"}},
                  {"show shadow", [this] { Control<QCheckBox>("showShadow")->toggle(); }, {"apply 0"}},
                  {"lock", [this] { Control<QCheckBox>("lock")->toggle(); }, {"apply 0"}},
              });
    EXPECT_EQ(line.lineDirection, 2);
    EXPECT_EQ(line.shadowOn, 1);
    EXPECT_EQ(line.locked, 1);
    EXPECT_FALSE(Control<CPageEdit>("left")->isEnabled());
}

TEST_F(LinePage, ADashedLineStaysDashedWhenAnotherControlApplies)
{
    CLine dashed(Point(60, 60), Point(160, 60));
    dashed.dashStyle = 1;
    // The hook still writes to line, not to dashed, so the style read from line at the end has
    // come through the page's list.
    Load(dashed);
    EXPECT_EQ(Control<QComboBox>("dashStyle")->currentText(), QStringLiteral("Dashed Line"));
    Click(Control<QCheckBox>("showShadow"));
    EXPECT_EQ(line.dashStyle, 1);
}

TEST_F(LinePage, TheWidthStaysFrom1To30)
{
    CStepSpinBox* width = Control<CStepSpinBox>("lineWidth");
    // Each limit is loaded before the key press, so the press would step just past it.
    line.penWidth = 30;
    Load(line);
    PressKey(width, Qt::Key_Up);
    EXPECT_EQ(width->value(), 30);
    line.penWidth = 1;
    Load(line);
    PressKey(width, Qt::Key_Down);
    EXPECT_EQ(width->value(), 1);
    EXPECT_EQ(line.penWidth, 1);
}

TEST_F(LinePage, EdgesInTheWrongOrderAreSwappedAndShownSo)
{
    // 2 inches is coordinate 250, beyond the right edge at 160, so the old right edge becomes the
    // left one.
    TypeAndLeave(Control<CPageEdit>("left"), "2");
    EXPECT_EQ(line.GetRect(), Rect(160, 60, 250, 60));
    EXPECT_EQ(Control<CPageEdit>("left")->text(), QStringLiteral("1.1"));
    EXPECT_EQ(Control<CPageEdit>("right")->text(), QStringLiteral("2"));
    // -0.5 gives 50 - 50 = 0, above the top at 60, so this pair swaps likewise.
    TypeAndLeave(Control<CPageEdit>("bottom"), "-0.5");
    EXPECT_EQ(line.GetRect(), Rect(160, 0, 250, 60));
}

TEST_F(LinePage, ALineShrunkToAPointIsRefusedAndMovedApart)
{
    RecordingMessageBox box;
    CLine vertical(Point(150, 150), Point(150, 250));
    Load(vertical);
    view.onApply = [&](int) { sheet->ApplyLinePage(vertical); };
    // 1 inch is coordinate 150, equal to the top, and left already equals right, so the line would
    // have no length. The bottom is put half an inch below the top, at 200, and that correction
    // must not send a second apply.
    TypeAndLeave(Control<CPageEdit>("bottom"), "1");
    EXPECT_EQ(box.Texts(), std::vector<std::string>{"Invalid dimension for line. Please correct it."});
    EXPECT_EQ(Control<CPageEdit>("bottom")->text(), QStringLiteral("1.50"));
    EXPECT_EQ(vertical.GetRect(), Rect(150, 150, 150, 200));
    EXPECT_EQ(view.Applies(), 1);
}

TEST_F(LinePage, OutOfRangeEdgesBecomeZero)
{
    RecordingMessageBox box;
    // 26 is taken as 0, coordinate 50, without a message. The old left edge at 60 then ends up in
    // the right field as 0.1.
    TypeAndLeave(Control<CPageEdit>("right"), "26");
    // 0 lies left of the left edge: the two change places.
    EXPECT_EQ(Control<CPageEdit>("left")->text(), QStringLiteral("0"));
    EXPECT_EQ(Control<CPageEdit>("right")->text(), QStringLiteral("0.1"));
    EXPECT_EQ(line.GetRect(), Rect(50, 60, 60, 60));
    EXPECT_TRUE(box.Texts().empty());
}

TEST_F(LinePage, ALockedLineShowsItsEdgesDisabled)
{
    CLine locked(Point(60, 60), Point(160, 60));
    locked.locked = 1;
    Load(locked);
    for (const char* edge : {"left", "top", "right", "bottom"})
        EXPECT_FALSE(Control<CPageEdit>(edge)->isEnabled()) << edge;
    Load(line);
    for (const char* edge : {"left", "top", "right", "bottom"})
        EXPECT_TRUE(Control<CPageEdit>(edge)->isEnabled()) << edge;
}

TEST_F(LinePage, TheDefaultColourOfAButtonWithoutOneIsOpaqueWhite)
{
    PickColor(Control<CColorButton>("lineColor"), "Default");
    EXPECT_EQ(line.lineColor, 0xFFFFFFFF);
}

TEST_F(LinePage, ShowsTheDirectionAndTheUnit)
{
    CLine diagonal(Point(60, 60), Point(160, 110));
    diagonal.lineDirection = 2;
    // The unit has to be set before Load, which fills in the title and the edge texts. The right
    // edge is 1.1 inch, and 1.1 * 2.54 = 2.794 shows as 2.79.
    UnitType = 1;
    Load(diagonal);
    EXPECT_TRUE(Control<QRadioButton>("direction2")->isChecked());
    EXPECT_EQ(Control<QRadioButton>("direction2")->text(), QStringLiteral("Diagonal Up [/]"));
    EXPECT_EQ(Control<QGroupBox>("positionGroup")->title(), QStringLiteral("Position (cm)"));
    EXPECT_EQ(Control<CPageEdit>("right")->text(), QStringLiteral("2.79"));
}
