/*
 * Runs the image page's effects on a picture that lies on a card with an undo history, so the
 * resulting pixels and undo levels are checked rather than the messages sent. A test sets script
 * and then clicks a link; if the effect has a dialog, script works and ends it before the click
 * returns, so the outcome can be checked right after. Comparisons rest on before, the pixels
 * copied during set-up.
 */
#include "dialogs/EdgeEffectsDlg.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PropImgEdit.h"
#include "dialogs/SliderOneDlg.h"
#include "elements/ImageEffectId.h"
#include "tests/dialogs/DrivenDialog.h"
#include "tests/dialogs/SheetWithView.h"
#include "tests/support/QtPrinters.h"
#include "view/Label.h"

#include <QRadioButton>

#include <functional>

namespace {

using DialogScript = std::function<void(QDialog&)>;

// A picture of many colours selected on a real card, its effect dialogs the real ones, worked by
// the script each test sets.
class EffectsOnCard : public SheetWithView
{
protected:
    void SetUp() override
    {
        SheetWithView::SetUp();
        // The largest channel values are 39 * 6 = 234, 29 * 8 = 232 and (39 + 29) * 3 = 204, so
        // none wraps past 255. The unequal sides let a quarter turn show in the width.
        QImage pixels(40, 30, QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                pixels.setPixel(x, y, qRgba(x * 6, y * 8, (x + y) * 3, 255));
        picture = Add(std::make_unique<CKvImage>(Point(60, 60), pixels, 10000, 10000, false));
        Select(picture);
        // A deep copy, so effects that change the picture cannot reach it.
        before = picture->picture->copy();
    }

    void ClickLink(int effectId)
    {
        CPropImgEdit& page = sheet->ImagePage();
        sheet->Tabs()->setCurrentWidget(&page);
        CLabel* link = page.EffectLink(effectId);
        // The link shows only while its group's radio button is chosen, so the buttons are clicked
        // in turn until it appears.
        for (QRadioButton* radio : page.findChildren<QRadioButton*>()) {
            Click(radio);
            if (link->isVisible())
                break;
        }
        QTest::mouseClick(link, Qt::LeftButton);
    }

    bool Unchanged() const { return *picture->picture == before; }

    // The picture as one effect applied to the pixels it started from makes it.
    QImage AppliedOnce(int effectId, const ImageEffectParams& params) const
    {
        CKvImage copy(Point(60, 60), before.copy(), 10000, 10000, false);
        copy.ApplyEffect(effectId, params);
        return *copy.picture;
    }

    CKvImage* picture = nullptr;
    QImage before;
    // Empty until a test sets it; a dialog opening before that makes the call throw
    // std::bad_function_call.
    DialogScript script;
    bool changedDuringPreview = false;
    DrivenDialog<CSliderOneDlg, SliderEffectSettings> sliderDialog{[this](CSliderOneDlg& d) { script(d); }};
    DrivenDialog<CEdgeEffectsDlg, EdgeEffectSettings> edgeDialog{[this](CEdgeEffectsDlg& d) { script(d); }};
};

} // namespace

TEST_F(EffectsOnCard, EveryWayOutOfADialogAfterPreviewsLeavesThePictureAsItWas)
{
    for (const int effectId : {int(EFFECT_BRIGHTNESS), int(EFFECT_TORN_EDGES), int(EFFECT_COLOR_BALANCE)}) {
        for (const DialogEnd end : {DialogEnd::cancel, DialogEnd::escape, DialogEnd::closeBox}) {
            SCOPED_TRACE(std::to_string(effectId) + ", " + DialogEndName(end));
            const std::size_t levels = UndoLevels();
            changedDuringPreview = false;
            script = [this, end](QDialog& dialog) {
                CPageSlider* slider = FirstEffectSlider(dialog);
                for (int press = 0; press < 3; ++press)
                    PressKey(slider, Qt::Key_PageUp);
                // Noted while the dialog is still open, because a restored picture looks the same
                // afterwards as one never previewed.
                changedDuringPreview = !Unchanged();
                EndDialog(dialog, end);
            };
            ClickLink(effectId);
            EXPECT_TRUE(changedDuringPreview);
            EXPECT_TRUE(Unchanged());
            EXPECT_FALSE(picture->previewRunning);
            EXPECT_EQ(UndoLevels(), levels);
        }
    }
}

TEST_F(EffectsOnCard, OkAppliesTheLastPreviewOnceAsOneUndoLevel)
{
    script = [](QDialog& dialog) {
        CPageSlider* slider = FirstEffectSlider(dialog);
        PressKey(slider, Qt::Key_Right);
        PressKey(slider, Qt::Key_Right);
        EndDialog(dialog, DialogEnd::ok);
    };
    ClickLink(EFFECT_BRIGHTNESS);
    ImageEffectParams brighter;
    // Two presses of 10 from 0. Previews piled on each other would add 10 and then 20, and differ
    // from this single application.
    brighter.value1 = 20;
    EXPECT_EQ(*picture->picture, AppliedOnce(EFFECT_BRIGHTNESS, brighter));
    EXPECT_EQ(UndoLevels(), 1u);
    EXPECT_FALSE(picture->previewRunning);

    document.Undo();
    // Read from the document again, so the check does not rely on picture still pointing at the
    // element after an undo.
    const auto& restored = static_cast<const CKvImage&>(*document.elements.front());
    EXPECT_EQ(*restored.picture, before);
}

TEST_F(EffectsOnCard, AnEffectWithoutADialogIsOneUndoLevel)
{
    ClickLink(EFFECT_INVERT_COLOR);
    EXPECT_EQ(*picture->picture, AppliedOnce(EFFECT_INVERT_COLOR, ImageEffectParams{}));
    EXPECT_EQ(UndoLevels(), 1u);
    ClickLink(EFFECT_ROTATE_RIGHT);
    EXPECT_EQ(picture->picWidth, 30);
    EXPECT_EQ(UndoLevels(), 2u);
    document.Undo();
    document.Undo();
    EXPECT_EQ(*static_cast<const CKvImage&>(*document.elements.front()).picture, before);
}

TEST_F(EffectsOnCard, EdgeEffectsLeaveTheColourOfTheSideBeingEdited)
{
    document.frontSideColor = 0xFF112233;
    document.backSideColor = 0xFF445566;
    document.sideCount = 2;
    script = [](QDialog& dialog) { EndDialog(dialog, DialogEnd::cancel); };
    // SetUp selected the picture before these colours were set, so it is selected again to show
    // the page with them.
    Select(picture);
    ClickLink(EFFECT_FADE_EDGES);
    picture->side = 2;
    document.currentSide = 2;
    Select(picture);
    ClickLink(EFFECT_SAW_EDGES);
    ASSERT_EQ(edgeDialog.opened.size(), 2u);
    // The alpha is dropped and red and blue change places: 0xFF112233 becomes 0x332211.
    EXPECT_EQ(edgeDialog.opened[0].backColor, 0x332211u);
    EXPECT_EQ(edgeDialog.opened[1].backColor, 0x665544u);
    EXPECT_TRUE(Unchanged());
}
