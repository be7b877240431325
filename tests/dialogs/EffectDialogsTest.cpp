/*
 * Opens the slider and edge effect dialogs on a record, works their controls as a user would and
 * checks both the previews sent and the record left after OK. Each preview reaches the fixture's
 * RecordingView, which keeps a message text and the effect parameters for the tests to compare.
 * The slider dialog sends nothing until a slider moves, whereas the edge dialog previews as soon
 * as it opens. The placement rule is tested on its own with made-up screens and once with a real
 * dialog.
 */
#include "dialogs/ColorButton.h"
#include "dialogs/EdgeEffectsDlg.h"
#include "dialogs/EffectDialogPlacement.h"
#include "dialogs/PageSlider.h"
#include "dialogs/SliderOneDlg.h"
#include "elements/ImageEffectId.h"
#include "tests/dialogs/DrivenDialog.h"
#include "tests/dialogs/FindControl.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <memory>

namespace {

SliderParams Slider(const char* title, int minimum, int maximum, int position)
{
    // With these fixed numbers an arrow key and a page key both move the slider by 10, which the
    // positions in the key test depend on.
    return {minimum, maximum, 20, position, 10, 10, QLatin1String(title)};
}

SliderEffectSettings ColorBalance()
{
    SliderEffectSettings settings;
    settings.effectId = EFFECT_COLOR_BALANCE;
    settings.sliderCount = 3;
    // The position in this list decides the number of a control and of its value: red is slider1
    // and value1, green is slider2, blue is slider3.
    settings.sliders = {Slider("Red :", -250, 250, 0), Slider("Green :", -250, 250, 0),
                        Slider("Blue :", -250, 250, 0)};
    return settings;
}

// An effect dialog opened on a record, shown, with a recording card view active.
template <class Dialog, class Record>
class EffectDialog : public ::testing::Test
{
protected:
    void Open(const Record& record)
    {
        // Assigning here destroys the dialog of an earlier Open, so a test may open several in
        // turn.
        dialog = std::make_unique<Dialog>();
        // The record must be in place before InitOnce, which sets up the controls from it, and the
        // dialog is shown only after that.
        static_cast<Record&>(*dialog) = record;
        dialog->InitOnce();
        ShowActive(*dialog);
    }

    template <class T>
    T& Control(const char* name) const
    {
        return FindControl<T>(*dialog, name);
    }

    // Declared before the dialog so that it is destroyed after it: the view is still there while
    // the dialog goes away.
    RecordingView view;
    std::unique_ptr<Dialog> dialog;
};

using SliderDialog = EffectDialog<CSliderOneDlg, SliderEffectSettings>;
using EdgeDialog = EffectDialog<CEdgeEffectsDlg, EdgeEffectSettings>;

EdgeEffectSettings Edge(int effectId, const char* title, int position)
{
    EdgeEffectSettings settings;
    settings.effectId = effectId;
    // With these numbers an arrow key moves the slider by 1, so Right takes 15 to 16 in the test
    // of changes.
    settings.slider = {2, 50, 5, position, 5, 1, QLatin1String(title)};
    settings.backColor = 0x00FFFF;
    return settings;
}

} // namespace

TEST_F(SliderDialog, ColorBalanceShowsGreenOnTopRedInTheMiddleAndBlueAtTheBottom)
{
    Open(ColorBalance());
    // The title has two spaces between its words, and the comparison is exact.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Image  Edit"));
    const char* const titles[] = {"Red :", "Green :", "Blue :"};
    for (int slider = 1; slider <= 3; ++slider) {
        const std::string number = std::to_string(slider);
        EXPECT_EQ(Control<QLabel>(("title" + number).c_str()).text(), QLatin1String(titles[slider - 1]));
        EXPECT_EQ(Control<QLabel>(("value" + number).c_str()).text(), QStringLiteral("0"));
        EXPECT_TRUE(Control<CPageSlider>(("slider" + number).c_str()).isVisible());
    }
    // Rows on the screen do not follow the numbers of the controls: slider2 is above slider1, with
    // slider3 last.
    const int top = Control<CPageSlider>("slider2").y();
    const int middle = Control<CPageSlider>("slider1").y();
    const int bottom = Control<CPageSlider>("slider3").y();
    EXPECT_LT(top, middle);
    EXPECT_LT(middle, bottom);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SliderDialog, OneSliderHidesTheOtherRows)
{
    // The slider count is left at its default, which shows a single row.
    SliderEffectSettings settings;
    settings.effectId = EFFECT_BRIGHTNESS;
    settings.sliders[0] = Slider("Brightness :", -250, 250, 0);
    Open(settings);
    EXPECT_TRUE(Control<CPageSlider>("slider1").isVisible());
    for (const char* hidden : {"slider2", "title2", "value2", "slider3", "title3", "value3"})
        EXPECT_FALSE(Control<QWidget>(hidden).isVisible()) << hidden;
}

TEST_F(SliderDialog, EachKeyOnASliderPreviewsItsValueAndHomeGoesToTheMaximum)
{
    Open(ColorBalance());
    CPageSlider& green = Control<CPageSlider>("slider2");
    struct Case
    {
        Qt::Key key;
        int position;
    };
    // The keys act on one dialog, so each case starts where the last one ended: 0, 10, 20, 250,
    // 240, -250. Reordering them changes the expected positions.
    const Case cases[] = {{Qt::Key_Right, 10},
                          {Qt::Key_PageUp, 20},
                          {Qt::Key_Home, 250},
                          {Qt::Key_Left, 240},
                          {Qt::Key_End, -250}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.position);
        // The records are emptied before each key, so the check below proves that one key sends
        // exactly one preview.
        view.messages.clear();
        view.effects.clear();
        PressKey(&green, test.key);
        EXPECT_EQ(Control<QLabel>("value2").text(), QString::number(test.position));
        ASSERT_EQ(view.messages, std::vector<std::string>{"effect 2002"});
        EXPECT_EQ(view.effects.back().value2, test.position);
        // The slider that was not touched is sent along with its own value, still zero.
        EXPECT_EQ(view.effects.back().value1, 0);
    }
}

TEST_F(SliderDialog, ADragPreviewsOnceWhenLetGoAndOkKeepsThePositions)
{
    Open(ColorBalance());
    DragSlider(&Control<CPageSlider>("slider1"), 100);
    DragSlider(&Control<CPageSlider>("slider3"), -50);
    // Two drags give two messages, so the positions passed on the way are not previewed.
    EXPECT_EQ(view.messages, (std::vector<std::string>{"effect 2002", "effect 2002"}));
    EndDialog(*dialog, DialogEnd::ok);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The exact check is against the slider's own position. The distance dragged is measured in
    // pixels and need not land on 100, hence the tolerance of 5 below.
    EXPECT_EQ(dialog->params.value1, Control<CPageSlider>("slider1").value());
    EXPECT_EQ(dialog->params.value2, 0);
    EXPECT_EQ(dialog->params.value3, Control<CPageSlider>("slider3").value());
    EXPECT_NEAR(dialog->params.value1, 100, 5);
    EXPECT_NEAR(dialog->params.value3, -50, 5);
    // Nothing more is sent: the page applies what OK gives back.
    EXPECT_EQ(view.messages.size(), 2u);
}

TEST_F(SliderDialog, WithoutAnActiveViewNothingIsPreviewed)
{
    Open(ColorBalance());
    // An empty lookup leaves no active view, and the recording one that Install returns is kept to
    // be put back.
    const ActiveCardView::Lookup recording = ActiveCardView::Install({});
    PressKey(&Control<CPageSlider>("slider1"), Qt::Key_Right);
    // Restored before the checks, so the recording lookup is in place again when the fixture is
    // torn down.
    ActiveCardView::Install(recording);
    EXPECT_TRUE(view.messages.empty());
    // The label follows the slider even when there is no view to preview on.
    EXPECT_EQ(Control<QLabel>("value1").text(), QStringLiteral("10"));
}

TEST(EffectDialogPlacement, OpensBelowThePointerAndStaysOnTheScreen)
{
    const QRect screen(0, 0, 800, 800);
    struct Case
    {
        QPoint cursor;
        QSize size;
        QPoint expected;
    };
    // For the pointer at 600, 450 the right limit is 800 - 300 = 500, so x drops to 500, while y
    // is 450 + 20 = 470 and stays. A dialog of 400 x 350 needs more than 300 pixels, so its limits
    // become 800 - 400 = 400 and 800 - 350 = 450.
    const Case cases[] = {
        // 20 pixels below the pointer.
        {{100, 100}, {250, 150}, {100, 120}},
        // At least 300 pixels from the right and bottom edges.
        {{790, 790}, {250, 150}, {500, 500}},
        {{600, 450}, {250, 150}, {500, 470}},
        // A dialog wider or taller than 300 pixels still ends on the screen.
        {{790, 790}, {400, 350}, {400, 450}},
        // Never above or left of the screen, even when larger than it.
        {{10, 10}, {900, 900}, {0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.cursor));
        const QPoint placed = EffectDialogPosition(test.cursor, test.size, screen);
        EXPECT_EQ(placed, test.expected);
        // The 900 x 900 dialog cannot fit on a screen of 800 x 800, so only its corner is checked.
        if (test.size.width() <= screen.width()) {
            EXPECT_TRUE(screen.contains(QRect(placed, test.size)));
        }
    }
    // On a screen that does not start at the origin.
    EXPECT_EQ(EffectDialogPosition({1790, 50}, {250, 150}, QRect(1000, 100, 800, 800)), QPoint(1500, 100));
}

TEST_F(SliderDialog, OpenedNearTheScreensCornerItIsWhollyOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The pointer has to be moved before Open, because the dialog takes its place from it on
    // opening.
    QCursor::setPos(screen.bottomRight() - QPoint(5, 5));
    if (QCursor::pos() != screen.bottomRight() - QPoint(5, 5))
        GTEST_SKIP() << "this platform does not move the pointer";
    Open(ColorBalance());
    EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << testing::PrintToString(dialog->frameGeometry());
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge: on a
    // screen 1920 wide starting at 0, right() is 1919 and the limit is 1620.
    EXPECT_LE(dialog->x(), screen.right() + 1 - 300);
    EXPECT_LE(dialog->y(), screen.bottom() + 1 - 300);
}

TEST_F(EdgeDialog, OpensWithEverySideCheckedAndPreviewsAtOnce)
{
    Open(Edge(EFFECT_TORN_EDGES, "Torn", 15));
    // The record supplies only the word "Torn"; the dialog adds the rest of the heading.
    EXPECT_EQ(Control<QLabel>("title").text(), QStringLiteral("Torn Edge Setting:"));
    EXPECT_EQ(Control<QLabel>("sizeValue").text(), QStringLiteral("15"));
    EXPECT_EQ(Control<CColorButton>("backColor").Color(), 0x00FFFFu);
    for (const char* side : {"top", "left", "right", "bottom"})
        EXPECT_TRUE(Control<QCheckBox>(side).isChecked()) << side;
    EXPECT_FALSE(Control<QCheckBox>("shadow").isChecked());
    // Exactly one preview is sent on opening, before any control is touched.
    ASSERT_EQ(view.messages, std::vector<std::string>{"effect 2027"});
    const ImageEffectParams& sent = view.effects.front();
    EXPECT_EQ(sent.effectId, EFFECT_TORN_EDGES);
    EXPECT_EQ(sent.value1, 15);
    EXPECT_EQ(sent.SideMask(), SideLeft | SideTop | SideRight | SideBottom);
    EXPECT_EQ(sent.shadow, 0);
    EXPECT_EQ(sent.backColor, 0x00FFFFu);
}

TEST_F(EdgeDialog, BeveledEdgesTakeNoSidesColourOrShadowAndFadingNoShadow)
{
    struct Case
    {
        int effectId;
        bool sidesAndColour;
        bool shadow;
    };
    const Case cases[] = {
        {EFFECT_FADE_EDGES, true, false}, {EFFECT_TORN_EDGES, true, true},
        {EFFECT_SAW_EDGES, true, true},   {EFFECT_SHARKTOOTH_EDGES, true, true},
        {EFFECT_WAVE_EDGES, true, true},  {EFFECT_BEVELED_EDGES, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.effectId);
        // Each effect gets a new dialog, so no control keeps the enabled state of the case before.
        Open(Edge(test.effectId, "Any", 10));
        for (const char* side : {"top", "left", "right", "bottom"})
            EXPECT_EQ(Control<QCheckBox>(side).isEnabled(), test.sidesAndColour) << side;
        EXPECT_EQ(Control<CColorButton>("backColor").isEnabled(), test.sidesAndColour);
        EXPECT_EQ(Control<QCheckBox>("shadow").isEnabled(), test.shadow);
    }
}

TEST_F(EdgeDialog, EveryChangePreviewsTheSettingsAsTheyNowAre)
{
    Open(Edge(EFFECT_SAW_EDGES, "Saw", 15));
    // The preview sent on opening is dropped, so the indexes below match the five changes in
    // order.
    view.effects.clear();
    Click(&Control<QCheckBox>("left"));
    Click(&Control<QCheckBox>("shadow"));
    PressKey(&Control<CPageSlider>("size"), Qt::Key_Right);
    PickColor(&Control<CColorButton>("backColor"), "Green");
    // The default entry of a button without a default colour keeps the colour there is.
    PickColor(&Control<CColorButton>("backColor"), "Default");
    // Picking Default counts as a change and is previewed although the colour stays green. The
    // check is fatal because the entries are indexed next.
    ASSERT_EQ(view.effects.size(), 5u);
    EXPECT_EQ(view.effects[0].SideMask(), SideTop | SideRight | SideBottom);
    EXPECT_EQ(view.effects[1].shadow, 1);
    EXPECT_EQ(view.effects[2].value1, 16);
    EXPECT_EQ(view.effects[3].backColor, 0x00FF00u);
    EXPECT_EQ(view.effects[4].backColor, 0x00FF00u);
    EXPECT_EQ(Control<QLabel>("sizeValue").text(), QStringLiteral("16"));

    EndDialog(*dialog, DialogEnd::ok);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // OK hands back all the changes together, the same settings as in the last preview.
    EXPECT_EQ(dialog->params.value1, 16);
    EXPECT_EQ(dialog->params.SideMask(), SideTop | SideRight | SideBottom);
    EXPECT_EQ(dialog->params.shadow, 1);
    EXPECT_EQ(dialog->params.backColor, 0x00FF00u);
}
