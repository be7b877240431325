#include "dialogs/ColorButton.h"
#include "dialogs/GradientPatternCbo.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PropShape.h"
#include "dialogs/ShadowDlg.h"
#include "dialogs/StepSpinBox.h"
#include "elements/FreehandLine.h"
#include "elements/KvImage.h"
#include "elements/Rectangle.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

class StylePage : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        rectangle.penWidth = 3;
        rectangle.fillColor = 0xFF00FF00;
        Load(rectangle);
        // As the card view does: the page values go into the selected element.
        view.onApply = [this](int refreshPictureAlpha) {
            sheet->ApplyShapePages(*shown, refreshPictureAlpha);
        };
    }

    void Load(CElement& element)
    {
        shown = &element;
        sheet->ShowPagesFor(element.typeCode);
        sheet->LoadShapePages(element);
        sheet->Tabs()->setCurrentWidget(&page());
    }

    CPropShape& page() const { return sheet->StylePage(); }
    template <class T>
    T* Control(const char* name) const
    {
        return Find<T>(page(), name);
    }

    CRectangle rectangle{Point(60, 60), Point(160, 110)};
    CElement* shown = nullptr;
};

} // namespace

TEST_F(StylePage, EachControlActionAppliesOnceExceptTheTwoCombos)
{
    ScriptedShadowDialog dialog([](ShadowSettings& settings) {
        settings.params.shadowDx = 7;
        settings.applyToAll = settings.params.shadowDy == 3 ? 1 : 0;
        settings.params.shadowDy = 9;
        return true;
    });
    ExpectEachSends(
        view,
        {
            {"border width up",
             [this] { PressKey(Control<CStepSpinBox>("borderWidth"), Qt::Key_Up); },
             {"apply 0"}},
            {"border width down",
             [this] { PressKey(Control<CStepSpinBox>("borderWidth"), Qt::Key_Down); },
             {"apply 0"}},
            {"show shadow", [this] { Click(Control<QCheckBox>("showShadow")); }, {"apply 0"}},
            {"apply button", [this] { Click(Control<QPushButton>("apply")); }, {"apply 0"}},
            {"transparency by keyboard",
             [this] { PressKey(Control<CPageSlider>("transparency"), Qt::Key_Right); },
             {"apply 1"}},
            {"border colour",
             [this] { PickColor(Control<CColorButton>("borderColor"), "Red"); },
             {"apply 0"}},
            {"fill colour", [this] { PickColor(Control<CColorButton>("fillColor"), "Blue"); }, {"apply 0"}},
            {"pattern colour",
             [this] { PickColor(Control<CColorButton>("patternColor"), "White"); },
             {"apply 0"}},
            {"dash style", [this] { PressKey(Control<QComboBox>("dashStyle"), Qt::Key_Down); }, {}},
            {"fill pattern",
             [this] { PressKey(Control<CGradientPatternCbo>("fillPattern"), Qt::Key_Down); },
             {}},
            {"no fill", [this] { Click(Control<QCheckBox>("noFill")); }, {"apply 0"}},
            {"shadow dialog, for all objects",
             [this] { Click(Control<QPushButton>("shadowSettings")); },
             {"apply 0", "shadow to all"}},
            {"shadow dialog", [this] { Click(Control<QPushButton>("shadowSettings")); }, {"apply 0"}},
        });
    // Every change reached the element; the combos' choices rode along with the later applies.
    EXPECT_EQ(rectangle.penWidth, 3);
    EXPECT_EQ(rectangle.lineColor, 0xFFFF0000);
    EXPECT_EQ(rectangle.fillColor, 0xFF0000FF);
    EXPECT_EQ(rectangle.patternColor, 0xFFFFFFFF);
    EXPECT_EQ(rectangle.noFill, 1);
    EXPECT_EQ(rectangle.shadowOn, 1);
    EXPECT_EQ(rectangle.opacity, 250);
    EXPECT_EQ(rectangle.dashStyle, 1);
    EXPECT_EQ(rectangle.fillPattern, 2);
    EXPECT_EQ(rectangle.shadowDx, 7);
    EXPECT_EQ(rectangle.shadowDy, 9);
    ASSERT_EQ(view.shadowsToAll.size(), 1u);
    EXPECT_EQ(view.shadowsToAll[0].shadowDy, 9);
}

// A screen reader toggles a box without a click; the page applies as for one.
TEST_F(StylePage, AScreenReadersPressAppliesAsAClickDoes)
{
    ExpectEachSends(view,
                    {
                        {"show shadow", [this] { Control<QCheckBox>("showShadow")->toggle(); }, {"apply 0"}},
                        {"no fill", [this] { Control<QCheckBox>("noFill")->toggle(); }, {"apply 0"}},
                    });
    EXPECT_EQ(rectangle.shadowOn, 1);
    EXPECT_EQ(rectangle.noFill, 1);
}

TEST_F(StylePage, ACancelledShadowDialogChangesNothing)
{
    ScriptedShadowDialog dialog([](ShadowSettings& settings) {
        settings.params.shadowColor = 0x123456;
        settings.applyToAll = 1;
        return false;
    });
    Click(Control<QPushButton>("shadowSettings"));
    ASSERT_EQ(dialog.opened.size(), 1u);
    EXPECT_EQ(dialog.opened[0].params.shadowColor, rectangle.shadowColor);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(page().values.shadow.shadowColor, rectangle.shadowColor);
}

TEST_F(StylePage, TheBorderWidthStaysFromNoneTo20)
{
    CStepSpinBox* width = Control<CStepSpinBox>("borderWidth");
    rectangle.penWidth = 0;
    Load(rectangle);
    PressKey(width, Qt::Key_Down);
    EXPECT_EQ(width->value(), 0);
    rectangle.penWidth = 20;
    Load(rectangle);
    PressKey(width, Qt::Key_Up);
    EXPECT_EQ(width->value(), 20);
    EXPECT_EQ(rectangle.penWidth, 20);
    PressKey(width, Qt::Key_Down);
    EXPECT_EQ(rectangle.penWidth, 19);
}

TEST_F(StylePage, ColourNotificationsGoByTheirCookie)
{
    struct Case
    {
        COLORREF color;
        int cookie;
        ARGB line, fill, pattern;
    };
    const Case cases[] = {
        {0x0000FF, CPropShape::borderCookie, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
        {CColorButton::noColor, CPropShape::fillCookie, 0xFF000000, 0xFFFFFFFF, 0xFF0000FF},
        {CColorButton::noColor, CPropShape::patternCookie, 0xFF000000, 0xFF00FF00, 0xFFFFFFFF},
        {CColorButton::noColor, CPropShape::borderCookie, 0xFFFFFFFF, 0xFF00FF00, 0xFF0000FF},
        {0x00FF00, 7, 0xFF000000, 0xFF00FF00, 0xFF0000FF},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cookie);
        rectangle.lineColor = 0xFF000000;
        rectangle.fillColor = 0xFF00FF00;
        rectangle.patternColor = 0xFF0000FF;
        Load(rectangle);
        view.messages.clear();
        page().OnColorPicked(test.color, test.cookie);
        EXPECT_EQ(view.messages, std::vector<std::string>{"apply 0"});
        EXPECT_EQ(rectangle.lineColor, test.line);
        EXPECT_EQ(rectangle.fillColor, test.fill);
        EXPECT_EQ(rectangle.patternColor, test.pattern);
    }
}

TEST_F(StylePage, TheDefaultEntryOfEachButtonGivesItsDefaultColour)
{
    PickColor(Control<CColorButton>("fillColor"), "Default");
    PickColor(Control<CColorButton>("borderColor"), "Default");
    PickColor(Control<CColorButton>("patternColor"), "Default");
    EXPECT_EQ(rectangle.fillColor, 0xFFFFFFFF);
    EXPECT_EQ(rectangle.lineColor, 0xFF000000);
    EXPECT_EQ(rectangle.patternColor, 0xFF0000FF);
}

TEST_F(StylePage, FillControlsFollowTheModeAndTheNoFillBox)
{
    QCheckBox* noFill = Control<QCheckBox>("noFill");
    const auto fillControlsEnabled = [this] {
        return std::vector<bool>{Control<QWidget>("fillColor")->isEnabled(),
                                 Control<QWidget>("patternColor")->isEnabled(),
                                 Control<QWidget>("fillPattern")->isEnabled()};
    };
    EXPECT_EQ(fillControlsEnabled(), (std::vector<bool>{true, true, true}));
    Click(noFill);
    EXPECT_EQ(fillControlsEnabled(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Control<QCheckBox>("showShadow")->isEnabled());

    CFreehandLine freehand(Point(60, 60), Point(100, 100));
    freehand.AddPoint(Point(80, 90));
    Load(freehand);
    EXPECT_EQ(fillControlsEnabled(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(noFill->isEnabled());

    rectangle.noFill = 0;
    Load(rectangle);
    EXPECT_EQ(fillControlsEnabled(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(noFill->isEnabled());
}

TEST_F(StylePage, APicturesBoxesApplyNothingByThemselves)
{
    QImage pixels(40, 20, QImage::Format_ARGB32);
    pixels.fill(Qt::blue);
    CKvImage picture(Point(60, 60), pixels, 1000, 1000, false);
    Load(picture);
    EXPECT_EQ(page().CurrentMode(), CPropShape::Mode::picture);
    EXPECT_EQ(Control<QCheckBox>("showShadow")->text(), QStringLiteral("Based on Width"));
    EXPECT_FALSE(Control<QPushButton>("shadowSettings")->isVisible());
    EXPECT_FALSE(Control<QWidget>("fillColor")->isEnabled());
    Click(Control<QCheckBox>("showShadow"));
    Click(Control<QCheckBox>("noFill"));
    EXPECT_TRUE(view.messages.empty());
    // The next apply reads them, but a picture never stores them.
    Click(Control<QPushButton>("apply"));
    EXPECT_EQ(picture.shadowOn, 0);
    EXPECT_EQ(picture.noFill, 0);
}

TEST_F(StylePage, AnUnknownPatternShowsNoSelectionAndSavesAsNoPattern)
{
    rectangle.fillPattern = 45;
    Load(rectangle);
    EXPECT_EQ(Control<CGradientPatternCbo>("fillPattern")->currentIndex(), -1);
    Click(Control<QPushButton>("apply"));
    EXPECT_EQ(rectangle.fillPattern, -1);
}

TEST_F(StylePage, ThePatternPreviewsTakeTheLoadedColours)
{
    rectangle.fillColor = 0xFF112233;
    rectangle.patternColor = 0xFF445566;
    Load(rectangle);
    const CGradientPatternCbo* chooser = Control<CGradientPatternCbo>("fillPattern");
    EXPECT_EQ(chooser->FillColor(), 0xFF112233u);
    EXPECT_EQ(chooser->PatternColor(), 0xFF445566u);
    PickColor(Control<CColorButton>("patternColor"), "Black");
    EXPECT_EQ(chooser->PatternColor(), 0xFF000000u);
}

TEST_F(StylePage, TheShadowDialogOpensFromThePageAndItsOkAppliesThenGoesToAllObjects)
{
    const ModalDialog<ShadowSettings>::Runner previous =
        ModalDialog<ShadowSettings>::Install(&CShadowDlg::Run);
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<CShadowDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("transparencyValue"))->text(),
                  QStringLiteral("(127)"));
        PressKey(shown->findChild<CStepSpinBox*>(QStringLiteral("horizontalDepth")), Qt::Key_Up);
        Click(shown->findChild<QCheckBox*>(QStringLiteral("applyToAll")));
        Click(shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    Click(Control<QPushButton>("shadowSettings"));
    ModalDialog<ShadowSettings>::Install(previous);
    EXPECT_EQ(view.messages, (std::vector<std::string>{"apply 0", "shadow to all"}));
    EXPECT_EQ(rectangle.shadowDx, 4);
    ASSERT_EQ(view.shadowsToAll.size(), 1u);
    EXPECT_EQ(view.shadowsToAll[0].shadowDx, 4);
}
