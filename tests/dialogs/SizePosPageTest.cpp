#include "dialogs/PageEdit.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PropShapeGeneral.h"
#include "elements/KvImage.h"
#include "elements/Rectangle.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

class SizePosPage : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Load(rectangle);
        view.onApply = [this](int) { sheet->ApplyShapePages(*shown, 0); };
    }

    void Load(CElement& element)
    {
        shown = &element;
        sheet->ShowPagesFor(element.typeCode);
        sheet->LoadShapePages(element);
        sheet->Tabs()->setCurrentWidget(&page());
    }

    CPropShapeGeneral& page() const { return sheet->SizePosPage(); }
    CPageEdit* Edit(const char* name) const { return Find<CPageEdit>(page(), name); }

    CRectangle rectangle{Point(60, 70), Point(160, 120)};
    CElement* shown = nullptr;
};

} // namespace

TEST_F(SizePosPage, EditsConvertWhatIsTypedWhenTheyAreLeft)
{
    struct Case
    {
        std::uint8_t unit;
        const char* edit;
        const char* typed;
        const char* shown;
        std::int32_t stored;
    };
    // The last three: a leading plus sign, read as every number field of the program reads it.
    const Case cases[] = {
        {0, "left", "1.5", "1.5", 200},      {1, "left", "2.54", "2.54", 150},
        {0, "top", "abc", "0", 50},          {0, "left", "-1", "-1", -50},
        {0, "left", "25", "25", 2550},       {0, "left", "25.5", "0", 50},
        {1, "top", "30", "30", 1231},        {0, "top", "1.5 in", "1.5", 200},
        {0, "width", "0", ".15", 15},        {1, "width", "0", ".15", 6},
        {1, "width", "2.54", "2.54", 100},   {0, "height", "30", ".15", 15},
        {0, "height", "0.29", "0.29", 29},   {0, "rotation", "400", "40", 40},
        {0, "rotation", "-400", "-40", -40}, {0, "rotation", "360", "360", 360},
        {0, "rotation", "", "0", 0},         {0, "rotation", "4x5", "45", 45},
        {0, "width", "+2", "+2", 200},       {1, "height", "+2.54", "+2.54", 100},
        {0, "left", "+1.5", "1.5", 200},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.edit) + " " + test.typed);
        UnitType = test.unit;
        Load(rectangle);
        view.messages.clear();
        TypeAndLeave(Edit(test.edit), QLatin1String(test.typed));
        EXPECT_EQ(Edit(test.edit)->text(), QLatin1String(test.shown));
        EXPECT_EQ(view.messages, std::vector<std::string>{"apply 0"});
        const Rect stored = rectangle.GetRect();
        const std::string edit = test.edit;
        const std::int32_t value = edit == "left"     ? stored.left
                                   : edit == "top"    ? stored.top
                                   : edit == "width"  ? stored.Width()
                                   : edit == "height" ? stored.Height()
                                                      : rectangle.rotation;
        EXPECT_EQ(value, test.stored);
    }
}

TEST_F(SizePosPage, AValueShownAndTypedAgainIsTheValueItCameFrom)
{
    // Each value is shown for one rectangle and typed into the page of another.
    for (std::uint8_t unit : {0, 1}) {
        UnitType = unit;
        for (std::int32_t value = 0; value <= 2000; ++value) {
            CRectangle source(Point(value, value), Point(value + std::max(value, 2), value + 10));
            Load(source);
            const QString left = Edit("left")->text();
            const QString width = Edit("width")->text();
            CRectangle target(Point(value + 1, value + 1),
                              Point(value + 1 + std::max(value, 2) + 1, value + 5));
            Load(target);
            TypeAndLeave(Edit("left"), left);
            TypeAndLeave(Edit("width"), width);
            ASSERT_EQ(target.GetRect().left, value) << "unit " << int(unit);
            ASSERT_EQ(target.GetRect().Width(), std::max(value, 2)) << "unit " << int(unit);
        }
    }
}

TEST_F(SizePosPage, EachControlActionAppliesOnce)
{
    ExpectEachSends(view,
                    {
                        {"left", [this] { TypeAndLeave(Edit("left"), "1"); }},
                        {"top", [this] { TypeAndLeave(Edit("top"), "1"); }},
                        {"width", [this] { TypeAndLeave(Edit("width"), "2"); }},
                        {"height", [this] { TypeAndLeave(Edit("height"), "2"); }},
                        {"rotation", [this] { TypeAndLeave(Edit("rotation"), "30"); }},
                        {"rotation slider",
                         [this] { PressKey(Find<CPageSlider>(page(), "rotationSlider"), Qt::Key_Right); }},
                        {"apply", [this] { Click(Find<QPushButton>(page(), "apply")); }},
                        {"lock", [this] { Click(Find<QCheckBox>(page(), "lock")); }},
                    });
    EXPECT_EQ(rectangle.GetRect(), Rect(150, 150, 350, 350));
    EXPECT_EQ(rectangle.rotation, 31);
    EXPECT_EQ(rectangle.locked, 1);
    EXPECT_EQ(Edit("rotation")->text(), QStringLiteral("31"));
}

// A screen reader toggles the box without a click; the page applies and locks as for one.
TEST_F(SizePosPage, AScreenReadersPressOnLockAppliesAsAClickDoes)
{
    Find<QCheckBox>(page(), "lock")->toggle();
    EXPECT_EQ(view.Applies(), 1);
    EXPECT_EQ(rectangle.locked, 1);
    EXPECT_FALSE(Edit("left")->isEnabled());
}

TEST_F(SizePosPage, RotationSliderHomeAndEndGoToItsEnds)
{
    CPageSlider* slider = Find<CPageSlider>(page(), "rotationSlider");
    PressKey(slider, Qt::Key_End);
    EXPECT_EQ(rectangle.rotation, 180);
    PressKey(slider, Qt::Key_Home);
    EXPECT_EQ(rectangle.rotation, -180);
    EXPECT_EQ(Edit("rotation")->text(), QStringLiteral("-180"));
    EXPECT_EQ(view.Applies(), 2);
}

TEST_F(SizePosPage, ARotationBeyondTheSliderKeepsItsValue)
{
    rectangle.rotation = 270;
    Load(rectangle);
    EXPECT_EQ(Edit("rotation")->text(), QStringLiteral("270"));
    EXPECT_EQ(Find<CPageSlider>(page(), "rotationSlider")->value(), -90);
    Click(Find<QPushButton>(page(), "apply"));
    EXPECT_EQ(rectangle.rotation, 270);
}

TEST_F(SizePosPage, TheLockBoxTurnsTheEditsOff)
{
    const char* const edits[] = {"left", "top", "width", "height", "rotation"};
    Click(Find<QCheckBox>(page(), "lock"));
    for (const char* edit : edits)
        EXPECT_FALSE(Edit(edit)->isEnabled()) << edit;
    CRectangle other(Point(60, 60), Point(100, 100));
    Load(other);
    for (const char* edit : edits)
        EXPECT_TRUE(Edit(edit)->isEnabled()) << edit;
    Load(rectangle);
    for (const char* edit : edits)
        EXPECT_FALSE(Edit(edit)->isEnabled()) << edit;
}

TEST_F(SizePosPage, CaptionsNameTheUnitAndAPictureShowsItsPixels)
{
    EXPECT_EQ(Find<QGroupBox>(page(), "geometryGroup")->title(), QStringLiteral("Position && Size (inch)"));
    EXPECT_EQ(Find<QLabel>(page(), "unitHint")->text(),
              QStringLiteral("Go to Tools ->Options menu to view in metric unit (cm)"));
    EXPECT_FALSE(Find<QLabel>(page(), "actualSize")->isVisible());
    UnitType = 1;
    QImage pixels(640, 480, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    CKvImage picture(Point(60, 60), pixels, 1000, 1000, false);
    Load(picture);
    EXPECT_EQ(Find<QGroupBox>(page(), "geometryGroup")->title(), QStringLiteral("Position && Size (cm)"));
    EXPECT_EQ(Find<QLabel>(page(), "unitHint")->text(),
              QStringLiteral("Go to Tools ->Options menu to view in US Unit (inch)"));
    EXPECT_EQ(Find<QLabel>(page(), "actualSize")->text(), QStringLiteral("Actual Size: 640 x 480 Pixels"));
    EXPECT_TRUE(Find<QLabel>(page(), "actualSize")->isVisible());
}
