/*
 * Checks the image page from the user's side: which links each group shows, which messages a link
 * sends to the active view, and how each effect's dialog is set up. The view here records messages
 * and effect records instead of changing pixels, so a test compares the exact sequence. ClickLink
 * brings up the link's group and presses it; if a dialog opens, the current script works and ends
 * it before the click returns. The opened lists grow through a whole test, so loops compare sizes
 * before and after. Other tests take away the view or the sheet, make the dialog throw, or press a
 * link through the accessibility interface.
 */
#include "dialogs/EdgeEffectsDlg.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PropImgEdit.h"
#include "dialogs/SliderOneDlg.h"
#include "elements/ImageEffectId.h"
#include "elements/KvImage.h"
#include "tests/dialogs/DrivenDialog.h"
#include "tests/dialogs/FindControl.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "view/Label.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <stdexcept>

namespace {

using DialogScript = std::function<void(QDialog&)>;

// A picture shown in the sheet, with both effect dialogs answered by the real ones, worked by the
// script each case sets.
class ImagePage : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Show(picture);
    }

    void Show(const CKvImage& shown)
    {
        sheet->ShowPagesFor(shown.typeCode);
        sheet->LoadShapePages(shown);
    }

    CPropImgEdit& page() const { return sheet->ImagePage(); }

    // Shows the link's group and clicks the link.
    void ClickLink(int effectId)
    {
        CLabel* link = page().EffectLink(effectId);
        // A fatal assertion leaves only this function, not the test that called it, so callers
        // still check what was sent.
        ASSERT_NE(link, nullptr) << effectId;
        // Each radio button shows one group of links, so they are clicked in turn until the wanted
        // link is on screen; a hidden link could not be clicked as a user would.
        for (QRadioButton* radio : page().findChildren<QRadioButton*>()) {
            Click(radio);
            if (link->isVisible())
                break;
        }
        ASSERT_TRUE(link->isVisible()) << effectId;
        QTest::mouseClick(link, Qt::LeftButton);
    }

    static CKvImage MakePicture()
    {
        QImage pixels(8, 6, QImage::Format_ARGB32);
        pixels.fill(qRgba(40, 90, 160, 255));
        return CKvImage(Point(60, 60), pixels, 1000, 1000, false);
    }

    CKvImage picture = MakePicture();
    // Cancels by default, so a test that does not care about the dialog needs no script. The
    // dialogs below look script up when they open, so a later assignment takes effect.
    DialogScript script = [](QDialog& dialog) { EndDialog(dialog, DialogEnd::cancel); };
    DrivenDialog<CSliderOneDlg, SliderEffectSettings> sliderDialog{[this](CSliderOneDlg& d) { script(d); }};
    DrivenDialog<CEdgeEffectsDlg, EdgeEffectSettings> edgeDialog{[this](CEdgeEffectsDlg& d) { script(d); }};
};

// Lists the texts in the order findChildren returns the labels, which the expected lists must
// follow. A label counts as visible only if all its parents are shown as well.
QStringList VisibleLinks(const CPropImgEdit& page)
{
    QStringList shown;
    for (const CLabel* link : page.findChildren<CLabel*>())
        if (link->isVisible())
            shown.append(link->text());
    return shown;
}

// Presses a key n times on the dialog's first slider.
DialogScript Keys(Qt::Key key, int times, DialogEnd end)
{
    // Captured by value, because the script runs long after this function has returned.
    return [key, times, end](QDialog& dialog) {
        CPageSlider* slider = FirstEffectSlider(dialog);
        for (int press = 0; press < times; ++press)
            PressKey(slider, key);
        EndDialog(dialog, end);
    };
}

DialogScript End(DialogEnd end)
{
    return [end](QDialog& dialog) { EndDialog(dialog, end); };
}

} // namespace

TEST_F(ImagePage, OpensWithTheEdgeEffectsAndEachGroupShowsItsLinks)
{
    auto* caption = Find<QGroupBox>(page(), "linkGroup");
    // The caption on opening is Edge Effects, but choosing the group by its button gives Apply
    // Edge Effects, as the last case below shows.
    EXPECT_EQ(caption->title(), QStringLiteral("Edge Effects"));
    EXPECT_TRUE(Find<QRadioButton>(page(), "edgeEffects")->isChecked());
    EXPECT_EQ(VisibleLinks(page()).size(), 6);

    struct Case
    {
        const char* radio;
        const char* caption;
        QStringList links;
    };
    const Case cases[] = {
        {"colorAdjustment",
         "Adjust Colors",
         {" Brightness", " Contrast", " Color Balance", " Invert Color", " Convert To Gray",
          " Make Black & White"}},
        {"otherEffects", "Apply Other Effects", {" Blur", " Emboss", " Sharpen", " Solarize"}},
        {"rotateFlip",
         "Rotate && Flip Image",
         {" Flip Horizontal", " Flip Vertical", " Rotate Right", " Rotate Left"}},
        {"edgeEffects",
         "Apply Edge Effects",
         {" Fade Edges", " Torn Edges", " Saw Edges", " Sharktooth Edges", " Wave Edges", " Beveled Edges"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.radio);
        Click(Find<QRadioButton>(page(), test.radio));
        EXPECT_EQ(caption->title(), QLatin1String(test.caption));
        EXPECT_EQ(VisibleLinks(page()), test.links);
    }
    // Switching groups is a matter of the page alone and sends the view nothing.
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ImagePage, AnotherPictureOpensTheEdgeEffectsAgain)
{
    Click(Find<QRadioButton>(page(), "colorAdjustment"));
    const CKvImage other = MakePicture();
    // Loading a picture puts the page back to its first group, even after the user chose another.
    Show(other);
    EXPECT_EQ(Find<QGroupBox>(page(), "linkGroup")->title(), QStringLiteral("Edge Effects"));
    EXPECT_TRUE(page().EffectLink(EFFECT_BEVELED_EDGES)->isVisible());
    EXPECT_FALSE(page().EffectLink(EFFECT_BRIGHTNESS)->isVisible());
}

// A dialog is framed by backup 1 on opening and backup 0 on closing, with an effect message for
// each preview between them. OK sends the effect once more after backup 0, so the final change
// starts from the restored picture; the other ways out send nothing more. Colour effects without a
// dialog send backup -1 first, while flips and rotations send their effect alone.
TEST_F(ImagePage, EachLinkSendsItsSequenceOfMessages)
{
    struct Case
    {
        const char* name;
        int effectId;
        DialogScript script;
        std::vector<std::string> sent;
        int lastValue1; // of the last record sent
    };
    // The edge dialogs preview as soon as they open, the slider dialogs only when the slider
    // moves. So fade with no key pressed sends effect 2026 before backup 0, and torn with one
    // press sends 2027 twice, the last with 15 + 1 = 16. Brightness with no key pressed sends its
    // only effect after backup 0. Home goes to the maximum and End to the minimum, as solarize at
    // 128 and wave at 2 show.
    const std::vector<Case> cases = {
        {"brightness, Cancel after previews",
         EFFECT_BRIGHTNESS,
         Keys(Qt::Key_Right, 2, DialogEnd::cancel),
         {"backup 1", "effect 2000", "effect 2000", "backup 0"},
         20},
        {"brightness, OK without moving",
         EFFECT_BRIGHTNESS,
         End(DialogEnd::ok),
         {"backup 1", "backup 0", "effect 2000"},
         0},
        {"black and white, OK without moving",
         EFFECT_BLACK_WHITE,
         End(DialogEnd::ok),
         {"backup 1", "backup 0", "effect 2006"},
         100},
        {"contrast, Escape after a preview",
         EFFECT_CONTRAST,
         Keys(Qt::Key_Left, 1, DialogEnd::escape),
         {"backup 1", "effect 2001", "backup 0"},
         -10},
        {"colour balance, the close box after a preview",
         EFFECT_COLOR_BALANCE,
         Keys(Qt::Key_PageDown, 1, DialogEnd::closeBox),
         {"backup 1", "effect 2002", "backup 0"},
         -10},
        {"emboss, OK after a preview",
         EFFECT_EMBOSS,
         Keys(Qt::Key_Right, 1, DialogEnd::ok),
         {"backup 1", "effect 2009", "backup 0", "effect 2009"},
         4},
        {"solarize, OK at the maximum",
         EFFECT_SOLARIZE,
         Keys(Qt::Key_Home, 1, DialogEnd::ok),
         {"backup 1", "effect 2013", "backup 0", "effect 2013"},
         128},
        {"invert", EFFECT_INVERT_COLOR, nullptr, {"backup -1", "effect 2003"}, 0},
        {"grey", EFFECT_CONVERT_TO_GRAY, nullptr, {"backup -1", "effect 2004"}, 0},
        {"blur", EFFECT_BLUR, nullptr, {"backup -1", "effect 2008"}, 0},
        {"sharpen", EFFECT_SHARPEN, nullptr, {"backup -1", "effect 2010"}, 0},
        {"flip horizontally", EFFECT_FLIP_HORIZONTAL, nullptr, {"effect 2021"}, 0},
        {"flip vertically", EFFECT_FLIP_VERTICAL, nullptr, {"effect 2022"}, 0},
        {"rotate right", EFFECT_ROTATE_RIGHT, nullptr, {"effect 2040"}, 0},
        {"rotate left", EFFECT_ROTATE_LEFT, nullptr, {"effect 2041"}, 0},
        {"fade, OK without moving",
         EFFECT_FADE_EDGES,
         End(DialogEnd::ok),
         {"backup 1", "effect 2026", "backup 0", "effect 2026"},
         20},
        {"torn, Cancel after a preview",
         EFFECT_TORN_EDGES,
         Keys(Qt::Key_Right, 1, DialogEnd::cancel),
         {"backup 1", "effect 2027", "effect 2027", "backup 0"},
         16},
        {"wave, OK at the minimum",
         EFFECT_WAVE_EDGES,
         Keys(Qt::Key_End, 1, DialogEnd::ok),
         {"backup 1", "effect 2030", "effect 2030", "backup 0", "effect 2030"},
         2},
        {"beveled, Escape",
         EFFECT_BEVELED_EDGES,
         End(DialogEnd::escape),
         {"backup 1", "effect 2031", "backup 0"},
         12},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        view.messages.clear();
        view.effects.clear();
        const std::size_t dialogsBefore = sliderDialog.opened.size() + edgeDialog.opened.size();
        // A case without a script expects no dialog. Should one open all the same, it is cancelled
        // here and the count below reports it, instead of an empty function being called.
        script = test.script ? test.script : End(DialogEnd::cancel);
        ClickLink(test.effectId);
        EXPECT_EQ(view.messages, test.sent);
        // Both lists keep the dialogs of earlier cases, so only the growth is compared: one for a
        // case with a script, none otherwise.
        EXPECT_EQ(sliderDialog.opened.size() + edgeDialog.opened.size(),
                  dialogsBefore + (test.script ? 1 : 0));
        // Stops the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(view.effects.empty());
        EXPECT_EQ(view.effects.back().value1, test.lastValue1);
        // The records of effects without settings carry their defaults.
        if (!test.script) {
            EXPECT_EQ(view.effects.back().backColor, 0xFFFFFFFFu);
            EXPECT_EQ(view.effects.back().shadow, 0);
        }
    }
}

TEST_F(ImagePage, EachDialogOpensWithTheSlidersOfItsEffect)
{
    struct Case
    {
        int effectId;
        std::vector<const char*> titles;
        int minimum;
        int maximum;
        int position;
        int pageStep;
        int lineStep;
    };
    const Case cases[] = {
        {EFFECT_BRIGHTNESS, {"Brightness :"}, -250, 250, 0, 10, 10},
        {EFFECT_CONTRAST, {"Contrast :"}, -115, 115, 0, 10, 10},
        {EFFECT_COLOR_BALANCE, {"Red :", "Green :", "Blue :"}, -250, 250, 0, 10, 10},
        {EFFECT_BLACK_WHITE, {"Threshold :"}, 0, 255, 100, 20, 20},
        {EFFECT_EMBOSS, {"Emboss :"}, 2, 10, 3, 1, 1},
        {EFFECT_SOLARIZE, {"Solarize :"}, 0, 128, 10, 10, 10},
        {EFFECT_FADE_EDGES, {"Fade Edge Setting:"}, 2, 50, 20, 5, 1},
        {EFFECT_TORN_EDGES, {"Torn Edge Setting:"}, 2, 50, 15, 5, 1},
        {EFFECT_SAW_EDGES, {"Saw Edge Setting:"}, 2, 50, 15, 5, 1},
        {EFFECT_SHARKTOOTH_EDGES, {"Shark Edge Setting:"}, 2, 50, 15, 5, 1},
        {EFFECT_WAVE_EDGES, {"Wave Edge Setting:"}, 2, 10, 4, 5, 1},
        {EFFECT_BEVELED_EDGES, {"Beveled Edge Setting:"}, 2, 50, 12, 5, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.effectId);
        script = [&test](QDialog& dialog) {
            // The edge effects have the highest numbers of the effects in this table, from 2026
            // for fade to 2031 for beveled, while the slider effects end at 2013. The edge dialog
            // has one title and one size slider, the other dialog numbered ones.
            const bool edge = test.effectId >= EFFECT_FADE_EDGES;
            for (std::size_t index = 0; index < test.titles.size(); ++index) {
                const std::string number = std::to_string(index + 1);
                // For the second slider of colour balance this looks up title2. The joined string
                // lives until the call ends, long enough for the lookup.
                const auto& title = FindControl<QLabel>(dialog, edge ? "title" : ("title" + number).c_str());
                EXPECT_EQ(title.text(), QLatin1String(test.titles[index]));
                const auto& slider =
                    FindControl<CPageSlider>(dialog, edge ? "size" : ("slider" + number).c_str());
                EXPECT_EQ(slider.minimum(), test.minimum);
                EXPECT_EQ(slider.maximum(), test.maximum);
                EXPECT_EQ(slider.value(), test.position);
                EXPECT_EQ(slider.pageStep(), test.pageStep);
                EXPECT_EQ(slider.singleStep(), test.lineStep);
            }
            EndDialog(dialog, DialogEnd::cancel);
        };
        ClickLink(test.effectId);
    }
    // The edge effects but the beveled ones leave the page's colour around the picture.
    ASSERT_EQ(edgeDialog.opened.size(), 6u);
    EXPECT_EQ(edgeDialog.opened.front().backColor, page().BackColor());
    EXPECT_EQ(edgeDialog.opened.back().backColor, 0xFFFFFFFFu);
}

TEST_F(ImagePage, WithoutAnActiveViewOrOutsideTheSheetALinkDoesNothing)
{
    {
        // Install returns the lookup it replaces. It is kept and put back before the second half,
        // so that there only the missing sheet can stop the link.
        const ActiveCardView::Lookup recording = ActiveCardView::Install({});
        ClickLink(EFFECT_BRIGHTNESS);
        // One link with a dialog and one without, since each takes its own path to the view.
        ClickLink(EFFECT_INVERT_COLOR);
        ActiveCardView::Install(recording);
    }
    CPropImgEdit outside(nullptr);
    outside.show();
    // The edge effects are the group a page opens with, so this link shows without choosing a
    // radio button.
    QTest::mouseClick(outside.EffectLink(EFFECT_FADE_EDGES), Qt::LeftButton);
    EXPECT_TRUE(sliderDialog.opened.empty());
    EXPECT_TRUE(edgeDialog.opened.empty());
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ImagePage, AFailingDialogStillRestoresThePicture)
{
    const auto previous =
        ModalDialog<SliderEffectSettings>::Install([](SliderEffectSettings& settings) -> bool {
            // Stands in for one preview, so the picture has something to be restored from when the
            // exception comes.
            ActiveCardView::Get()->OnImageEffect(settings.effectId, &settings.params);
            throw std::runtime_error("the dialog failed");
        });
    // The exception must not get out of this click, or the test would end before the previous
    // dialog is put back.
    ClickLink(EFFECT_CONTRAST);
    ModalDialog<SliderEffectSettings>::Install(previous);
    EXPECT_EQ(view.messages, (std::vector<std::string>{"backup 1", "effect 2001", "backup 0"}));
}

TEST_F(ImagePage, AssistiveToolsFindEachLinkByItsTextAndPressIt)
{
    Click(Find<QRadioButton>(page(), "colorAdjustment"));
    CLabel* link = page().EffectLink(EFFECT_BLACK_WHITE);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(accessible, nullptr);
    // The label's text starts with a space, which the accessible name leaves out.
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Make Black & White"));
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press arrives after the request returns, so the tool is not held while the dialog runs.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(sliderDialog.opened.empty());
    // Delivers the waiting press. The default script cancels the dialog without moving a slider,
    // so only the two backup messages follow.
    QCoreApplication::processEvents();
    EXPECT_EQ(sliderDialog.opened.size(), 1u);
    EXPECT_EQ(view.messages, (std::vector<std::string>{"backup 1", "backup 0"}));
}
