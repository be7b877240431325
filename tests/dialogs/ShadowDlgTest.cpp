/*
 * Exercises the shadow settings dialog by keyboard, mouse and direct calls, and checks what it
 * hands back. The fixture's Open builds the dialog from a set of parameters, Control finds its
 * widgets by object name, and Press clicks a standard button, after which the tests read the
 * dialog's public members. The transparency slider runs against the stored alpha, as slider value
 * = 255 - alpha, and much of what is checked here rests on that. The last test goes through the
 * modal Run call instead.
 */
#include "dialogs/ShadowDlg.h"

#include "dialogs/ColorButton.h"
#include "dialogs/PageSlider.h"
#include "dialogs/ShadowPreview.h"
#include "dialogs/StepSpinBox.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

class ShadowDialog : public ::testing::Test
{
protected:
    // Opening again within a test destroys the dialog before it, so pointers taken from Control
    // must be fetched anew.
    void Open(const ShadowParams& params)
    {
        dialog = std::make_unique<CShadowDlg>(ShadowSettings{params, 0});
        ShowActive(*dialog);
    }

    // A function that returns a value cannot use ASSERT, so a missing control is reported by its
    // name and null goes back to the caller.
    template <class T>
    T* Control(const char* name) const
    {
        T* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void Press(QDialogButtonBox::StandardButton which)
    {
        Click(dialog->findChild<QDialogButtonBox*>()->button(which));
    }

    std::unique_ptr<CShadowDlg> dialog;
};

} // namespace

TEST_F(ShadowDialog, ADefaultShadowOpensAt127WithDepthsOf3)
{
    Open(ShadowParams{});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Shadow Settings"));
    // 127 on the slider stands for an alpha of 255 - 127 = 128.
    EXPECT_EQ(Control<CPageSlider>("transparency")->value(), 127);
    EXPECT_EQ(Control<QLabel>("transparencyValue")->text(), QStringLiteral("(127)"));
    EXPECT_EQ(Control<CStepSpinBox>("horizontalDepth")->value(), 3);
    EXPECT_EQ(Control<CStepSpinBox>("verticalDepth")->value(), 3);
    EXPECT_FALSE(Control<QCheckBox>("applyToAll")->isChecked());
    EXPECT_EQ(Control<CColorButton>("shadowColor")->Color(), 0x808080u);
}

TEST_F(ShadowDialog, DepthsStayWithin30EitherWay)
{
    ShadowParams params;
    params.shadowDx = 30;
    params.shadowDy = -30;
    Open(params);
    // At the limit the first key has no effect, so the opposite key leads to 29 and -29. Had the
    // value gone on to 31, the result would be 30.
    PressKey(Control<CStepSpinBox>("horizontalDepth"), Qt::Key_Up);
    PressKey(Control<CStepSpinBox>("verticalDepth"), Qt::Key_Down);
    PressKey(Control<CStepSpinBox>("verticalDepth"), Qt::Key_Up);
    PressKey(Control<CStepSpinBox>("horizontalDepth"), Qt::Key_Down);
    Press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->params.shadowDx, 29);
    EXPECT_EQ(dialog->params.shadowDy, -29);
}

TEST_F(ShadowDialog, ADepthStoredBeyond30ShowsAsItIsAndTheArrowsBringItBack)
{
    ShadowParams params;
    params.shadowDx = 50;
    params.shadowDy = -45;
    Open(params);
    CStepSpinBox* horizontal = Control<CStepSpinBox>("horizontalDepth");
    CStepSpinBox* vertical = Control<CStepSpinBox>("verticalDepth");
    EXPECT_EQ(horizontal->text(), QStringLiteral("50"));
    EXPECT_EQ(vertical->text(), QStringLiteral("-45"));
    // Above the limit, Up neither raises the value nor pulls it down to 30.
    PressKey(horizontal, Qt::Key_Up);
    EXPECT_EQ(horizontal->text(), QStringLiteral("50"));
    PressKey(horizontal, Qt::Key_Down);
    PressKey(vertical, Qt::Key_Up);
    // The arrows go back one step at a time, from 50 to 49, and OK returns that value although it
    // is still out of range.
    EXPECT_EQ(horizontal->text(), QStringLiteral("49"));
    EXPECT_EQ(vertical->text(), QStringLiteral("-44"));
    Press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog->params.shadowDx, 49);
    EXPECT_EQ(dialog->params.shadowDy, -44);
}

TEST_F(ShadowDialog, OkKeepsTheSliderMovedByKeyboardAndTheBoxForAllObjects)
{
    Open(ShadowParams{});
    CPageSlider* slider = Control<CPageSlider>("transparency");
    slider->setFocus();
    // Held down: auto-repeated presses, one release at the end.
    QTest::keyPress(slider, Qt::Key_Left);
    // Each press moves the slider by 5, from 127 over 122 to 117. The label follows at once,
    // before any key is released.
    QTest::keyPress(slider, Qt::Key_Left);
    EXPECT_EQ(Control<QLabel>("transparencyValue")->text(), QStringLiteral("(117)"));
    Click(Control<QCheckBox>("applyToAll"));
    Press(QDialogButtonBox::Ok);
    // 255 - 117 = 138.
    EXPECT_EQ(dialog->params.shadowAlpha, 138);
    EXPECT_EQ(dialog->applyToAll, 1);
    // What the dialog does not edit passes through.
    EXPECT_EQ(dialog->params.shadowOn, 0);
    EXPECT_EQ(dialog->params.shadowExtra, 2);
}

TEST_F(ShadowDialog, SliderEndsAndAnAlphaTheSliderCannotShow)
{
    ShadowParams faint;
    faint.shadowAlpha = 2;
    Open(faint);
    // An alpha of 2 calls for 253, but the slider stands at 250.
    EXPECT_EQ(Control<CPageSlider>("transparency")->value(), 250);
    Press(QDialogButtonBox::Ok);
    // Without a move of the slider the stored alpha is returned as it came. Working it out from
    // the slider would give 255 - 250 = 5 and change the shadow unasked.
    EXPECT_EQ(dialog->params.shadowAlpha, 2);

    Open(ShadowParams{});
    CPageSlider* slider = Control<CPageSlider>("transparency");
    // Home and End mirror the range at 255, as the transparency sliders always did.
    PressKey(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 250);
    PressKey(slider, Qt::Key_Home);
    // Home stops at 255 - 250 = 5, so 0 is reached by dragging, which gives the full alpha of 255
    // below.
    EXPECT_EQ(slider->value(), 5);
    DragSlider(slider, 0);
    EXPECT_EQ(Control<QLabel>("transparencyValue")->text(), QStringLiteral("(0)"));
    Press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog->params.shadowAlpha, 255);
}

TEST_F(ShadowDialog, ThePreviewShowsTheShadowAtItsDepthsAndColour)
{
    ShadowParams params;
    params.shadowColor = 0x0000FF;
    // A fully opaque shadow leaves its colour unmixed, so single pixels can be compared exactly.
    params.shadowAlpha = 255;
    params.shadowDx = 10;
    params.shadowDy = -8;
    Open(params);
    // The default entry of the colour button is black.
    PickColor(Control<CColorButton>("shadowColor"), "Default");
    CShadowPreview* preview = Control<CShadowPreview>("shadowPreview");
    const QImage shown = preview->grab().toImage();
    const int cx = preview->width() / 2;
    const int cy = preview->height() / 2;
    EXPECT_EQ(shown.pixel(cx, cy), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(cx - 25, cy), qRgb(0, 0, 0));
    // Depths of 10 and -8 push the shadow to the right and upwards. The point 30 right and 30 up
    // therefore lies in it, while the one 30 left and 20 down lies outside.
    EXPECT_EQ(shown.pixel(cx + 30, cy - 30), qRgb(0, 0, 0));
    EXPECT_NE(shown.pixel(cx - 30, cy + 20), qRgb(0, 0, 0));
    Press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog->params.shadowColor, 0u);
}

TEST_F(ShadowDialog, CancelReturnsNothing)
{
    ShadowSettings settings{ShadowParams{}, 0};
    // Run does not return before the dialog closes, so the steps are queued first and carried out
    // by the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<CShadowDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        PressKey(shown->findChild<CStepSpinBox*>(QStringLiteral("horizontalDepth")), Qt::Key_Up);
        shown->findChild<QCheckBox*>(QStringLiteral("applyToAll"))->setChecked(true);
        shown->reject();
    });
    EXPECT_FALSE(CShadowDlg::Run(settings));
    // The Up key and the ticked box changed only the dialog; the caller's settings keep the depth
    // of 3 and the clear box.
    EXPECT_EQ(settings.params.shadowDx, 3);
    EXPECT_EQ(settings.applyToAll, 0);
}
