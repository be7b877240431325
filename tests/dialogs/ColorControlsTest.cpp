/*
 * Drives the colour combo, the colour button with its palette and the gradient pattern combo by
 * keys, clicks and direct calls, then compares colours, painted pixels and what assistive tools
 * are told. ScriptedColorDialog stands in for the system's colour dialog while it lives and puts
 * the earlier runner back when it ends. Two colour layouts meet here: the combo's ARGB values hold
 * red above green and blue, while the button and the colour dialog hold red in the lowest byte.
 */
#include "dialogs/ColorButton.h"
#include "dialogs/ColorDialogChoice.h"
#include "dialogs/ColorPalettePopup.h"
#include "dialogs/ColorPickerCombo.h"
#include "dialogs/GradientPatternCbo.h"
#include "framework/ModalDialog.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QPainter>
#include <QSignalSpy>

#include <optional>

namespace {

// Answers the system's colour dialog with a colour, or cancels it.
class ScriptedColorDialog
{
public:
    explicit ScriptedColorDialog(std::optional<COLORREF> answer)
    {
        // The runner captures this object's address, so the object must stay where it is until the
        // destructor takes the runner out; copying is deleted for that reason.
        previous = ModalDialog<ColorDialogChoice>::Install([this, answer](ColorDialogChoice& choice) {
            // The colour offered is noted before the answer overwrites it.
            opened.push_back(choice.color);
            if (answer)
                choice.color = *answer;
            // False stands for Cancel, and the choice then keeps the colour it came with.
            return answer.has_value();
        });
    }
    // Restoring the previous runner means nested or successive scripts must end in the reverse
    // order of their creation, as block scopes ensure.
    ~ScriptedColorDialog() { ModalDialog<ColorDialogChoice>::Install(previous); }
    ScriptedColorDialog(const ScriptedColorDialog&) = delete;
    ScriptedColorDialog& operator=(const ScriptedColorDialog&) = delete;

    // The colours the dialog was opened with, one for each opening; an empty list means it never
    // opened.
    std::vector<COLORREF> opened;

private:
    ModalDialog<ColorDialogChoice>::Runner previous;
};

QString AccessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

bool CanBePressed(QWidget* widget)
{
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(widget)->actionInterface();
    // Either action will do, because a chooser may offer to open its list instead of a plain
    // press.
    return actions && (actions->actionNames().contains(QAccessibleActionInterface::pressAction()) ||
                       actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

} // namespace

TEST(ColorPickerCombo, ListsTheNamedColoursAndMore)
{
    CColorPickerCombo combo;
    ASSERT_EQ(combo.count(), 11);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("White"));
    EXPECT_EQ(combo.itemText(9), QStringLiteral("Fuchsia"));
    EXPECT_EQ(combo.itemText(10), QStringLiteral("More..."));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GetSelectedColor(), 0xFFFFFFFFu);
}

TEST(ColorPickerCombo, ColoursMatchANamedEntryInAllFourBytesOrBecomeTheCustomOne)
{
    struct Case
    {
        ARGB loaded;
        const char* selected;
        ARGB saved;
        const char* selectedAfterSaving;
    };
    // In the third case the alpha 0x80 keeps 0x80FF0000 from matching Red, so it loads as the
    // custom colour. Saving sets the alpha to 0xFF, and the resulting 0xFFFF0000 equals Red in all
    // four bytes, which moves the selection there.
    const Case cases[] = {
        {0xFFFF7F00, "Orange", 0xFFFF7F00, "Orange"},
        {0xFF123456, "More...", 0xFF123456, "More..."},
        // Saved opaque, the colour is a named one again.
        {0x80FF0000, "More...", 0xFFFF0000, "Red"},
        {0xFF000000, "Black", 0xFF000000, "Black"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.selected);
        // Each case gets a new combo, so a custom colour left by one case cannot affect the next.
        CColorPickerCombo combo;
        ARGB color = test.loaded;
        // False loads the colour into the combo; true, further down, writes the combo's colour to
        // the variable.
        combo.ExchangeColor(false, color);
        EXPECT_EQ(combo.currentText(), QLatin1String(test.selected));
        // Zero is not among the expected colours, so a save that wrote nothing would be noticed.
        ARGB saved = 0;
        combo.ExchangeColor(true, saved);
        EXPECT_EQ(saved, test.saved);
        EXPECT_EQ(combo.currentText(), QLatin1String(test.selectedAfterSaving));
    }
}

TEST(ColorPickerCombo, NothingSelectedReadsTheLastColourChosen)
{
    CColorPickerCombo combo;
    combo.setCurrentIndex(-1);
    // A new combo starts on White, yet once the selection is cleared it reports opaque black and
    // not the entry that was selected.
    EXPECT_EQ(combo.GetSelectedColor(), 0xFF000000u);
}

TEST(ColorPickerCombo, MoreOpensTheColourDialogAndKeepsTheOldColourOnCancel)
{
    QWidget window;
    auto* combo = new CColorPickerCombo(&window);
    ShowActive(window);
    {
        ScriptedColorDialog dialog(std::nullopt);
        combo->setFocus();
        // Entry 9 is the last before "More...", so a single Down key reaches that entry the way a
        // user does.
        combo->setCurrentIndex(9);
        QTest::keyClick(combo, Qt::Key_Down);
        // One opening is expected, starting from black. The colour dialog's value carries no
        // alpha, unlike the combo's.
        EXPECT_EQ(dialog.opened, std::vector<COLORREF>{0});
        // Cancelling does not return to Fuchsia: "More..." stays selected and stands for the
        // unchanged custom colour.
        EXPECT_EQ(combo->currentIndex(), CColorPickerCombo::customItem);
        EXPECT_EQ(combo->GetSelectedColor(), CColorPickerCombo::initialCustomColor);
    }
    {
        ScriptedColorDialog dialog(COLORREF(0x00336699));
        // The selection has to go back to entry 9, since Down on the last entry would have nowhere
        // to move.
        combo->setCurrentIndex(9);
        QTest::keyClick(combo, Qt::Key_Down);
        // The byte order is reversed on the way: 0x00336699 means blue 33, green 66 and red 99,
        // which becomes 0xFF996633 with full alpha.
        EXPECT_EQ(combo->CurrentColor(), 0xFF996633u);
        EXPECT_EQ(combo->GetSelectedColor(), 0xFF996633u);
    }
}

TEST(ColorPickerCombo, DrawsEachItemAsASwatchAThirdWideItsNameAndTheHighlightFrame)
{
    QWidget window;
    auto* combo = new CColorPickerCombo(&window);
    combo->resize(180, 24);
    ShowActive(window);
    // Yellow is selected so that Red, the entry measured below, is drawn without the highlight
    // frame.
    combo->setCurrentIndex(5);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    const QImage shown = list->viewport()->grab().toImage();
    const QPalette colours = list->palette();

    // Item rectangles are in viewport coordinates, the same as those of the grabbed image, so they
    // index its pixels directly.
    const QRect red = list->visualRect(list->model()->index(3, 0));
    const int third = red.width() / 3;
    const int middle = red.center().y();
    // The swatch from 2 pixels in to a third of the width, outlined in black just outside it.
    EXPECT_EQ(shown.pixel(red.x() + third, middle), qRgb(255, 0, 0));
    // The swatch begins 2 pixels in, so its outline is at offset 1 on the left and at a third of
    // the width plus 2 on the right.
    EXPECT_EQ(shown.pixel(red.x() + 1, middle), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(red.x() + third + 2, middle), qRgb(0, 0, 0));
    // The name after it, in black, and nothing between them.
    int darkInName = 0;
    // The count starts beyond the right outline, whose black pixels would otherwise be taken for
    // text. Requiring just over ten dark pixels keeps the check independent of the font.
    for (int x = red.x() + third + 5; x < red.right(); ++x)
        for (int y = red.y() + 2; y < red.bottom(); ++y)
            darkInName += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(darkInName, 10);
    EXPECT_EQ(shown.pixel(red.x() + third + 4, middle), colours.color(QPalette::Base).rgb());
    // The selected item (Yellow, where the list opened) is framed in the highlight colour.
    const QRect yellow = list->visualRect(list->model()->index(5, 0));
    EXPECT_EQ(shown.pixel(yellow.center().x(), yellow.y() + 1), colours.color(QPalette::Highlight).rgb());
    // The same spot on an unselected item shows the plain background, so the frame belongs to the
    // selection alone.
    EXPECT_EQ(shown.pixel(red.center().x(), red.y() + 1), colours.color(QPalette::Base).rgb());

    // A screen reader still reads each item by its name.
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(items, nullptr);
    // The view may expose more children than its items, so the names are collected and searched
    // instead of being read by position.
    ASSERT_GE(items->childCount(), 11);
    QStringList names;
    for (int child = 0; child < items->childCount(); ++child)
        names.append(items->child(child)->text(QAccessible::Name));
    EXPECT_TRUE(names.contains(QStringLiteral("Red"))) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("More..."))) << names.join(u',').toStdString();
    // The list is closed before the window that owns the combo goes out of scope.
    QTest::keyClick(list, Qt::Key_Escape);
}

TEST(ColorButton, PickingAnEntryShowsItAndNotifiesOnceWithTheCookie)
{
    QWidget window;
    auto* button = new CColorButton(QStringLiteral("Fill color:"), &window);
    button->SetCookie(2);
    button->SetDefaultColor(0xFFFFFF);
    // The starting colour differs from the first colour picked, so that pick is a real change.
    button->SetColor(0x000000);
    ShowActive(window);
    QSignalSpy picked(button, &CColorButton::colorChangedFinally);

    PickColor(button, "Red");
    EXPECT_FALSE(button->Palette()->isVisible());
    EXPECT_EQ(button->Color(), 0x0000FFu);
    PickColor(button, "Default");
    EXPECT_EQ(button->Color(), 0xFFFFFFu);
    {
        ScriptedColorDialog dialog(COLORREF(0x00102030));
        PickColor(button, "More Colors...");
        // The dialog starts from the button's current colour, which the Default entry has just
        // made white.
        EXPECT_EQ(dialog.opened, std::vector<COLORREF>{0xFFFFFF});
    }
    {
        ScriptedColorDialog dialog(std::nullopt);
        PickColor(button, "More Colors...");
    }
    // Four entries were picked but the cancelled dialog notifies nobody, so three signals remain.
    // The check is fatal because the lines after it index them.
    ASSERT_EQ(picked.count(), 3);
    EXPECT_EQ(picked[0], (QList<QVariant>{0x0000FFu, 2}));
    EXPECT_EQ(picked[1], (QList<QVariant>{0xFFFFFFu, 2}));
    EXPECT_EQ(picked[2], (QList<QVariant>{0x102030u, 2}));
}

TEST(ColorButton, ThePaletteLeavesOnEscapeWithoutAColour)
{
    QWidget window;
    auto* button = new CColorButton(QStringLiteral("Line color:"), &window);
    ShowActive(window);
    QSignalSpy picked(button, &CColorButton::colorChangedFinally);
    Click(button);
    // The key goes to whichever widget has the focus after the click, as a keystroke would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(button->Palette()->isVisible());
    EXPECT_EQ(picked.count(), 0);
}

TEST(Accessibility, CustomPaintedChoosersAreNamedByTheirTextAndCanBePressed)
{
    QWidget window;
    auto* button = new CColorButton(QStringLiteral("Border color:"), &window);
    auto* chooser = new CGradientPatternCbo(&window);
    ShowActive(window);
    EXPECT_EQ(AccessibleName(button), QStringLiteral("Border color:"));
    EXPECT_TRUE(CanBePressed(button));
    chooser->setCurrentIndex(12);
    // The accessible name follows the current entry, here the label of pattern 12.
    EXPECT_EQ(AccessibleName(chooser), QStringLiteral("12"));
    EXPECT_TRUE(CanBePressed(chooser));
    Click(button);
    // The open palette is the button's child, where assistive tools look for it.
    QAccessibleInterface* buttonInterface = QAccessible::queryAccessibleInterface(button);
    ASSERT_EQ(buttonInterface->childCount(), 1);
    EXPECT_EQ(buttonInterface->child(0)->object(), button->Palette());
    // The palette also has entries that are not swatches, such as Default and "More Colors...", so
    // its children outnumber the swatches.
    EXPECT_GT(buttonInterface->child(0)->childCount(), int(CColorPalettePopup::Swatches().size()));
    for (const CColorPalettePopup::Swatch& swatch : CColorPalettePopup::Swatches()) {
        QToolButton* entry = button->Palette()->Entry(QLatin1String(swatch.name));
        ASSERT_NE(entry, nullptr) << swatch.name;
        EXPECT_EQ(AccessibleName(entry), QLatin1String(swatch.name));
        EXPECT_TRUE(CanBePressed(entry));
    }
}

// A modal dialog keeps the mouse from the buttons behind it; an assistive tool's press must not get
// past it either.
TEST(Accessibility, AColourButtonIsNotPressedBehindAModalDialog)
{
    QWidget window;
    auto* button = new CColorButton(QStringLiteral("Fill color:"), &window);
    ShowActive(window);
    // The pointer is tested first, so a button without a palette counts as not showing one.
    const auto paletteShown = [button] { return button->Palette() && button->Palette()->isVisible(); };
    QDialog dialog(&window);
    dialog.setModal(true);
    // The dialog is shown without running its own event loop, so the test carries on while it
    // blocks the window.
    dialog.show();
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
    // This call does not arrive as a mouse event, so the blocking of input by the modal dialog
    // does not stop it; the button has to refuse by itself.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(paletteShown());
    dialog.hide();
    // The same press works once the dialog is hidden, which shows that the dialog was what held it
    // back.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(paletteShown());
}

TEST(GradientPatternCbo, ListsThe43PatternsInPatternOrder)
{
    CGradientPatternCbo chooser;
    ASSERT_EQ(chooser.count(), 43);
    EXPECT_EQ(chooser.itemText(0), QStringLiteral("00:"));
    EXPECT_EQ(chooser.itemText(1), QStringLiteral("01"));
    EXPECT_EQ(chooser.itemText(42), QStringLiteral("42"));
    for (int index = 0; index < chooser.count(); ++index)
        EXPECT_EQ(chooser.itemData(index).toInt(), index);
    for (std::int32_t pattern : {0, 17, 42}) {
        std::int32_t exchanged = pattern;
        chooser.ExchangePattern(false, exchanged);
        EXPECT_EQ(chooser.currentIndex(), pattern);
        // A value that is no pattern is put in, so the save must overwrite it for the check to
        // pass.
        exchanged = -7;
        chooser.ExchangePattern(true, exchanged);
        EXPECT_EQ(exchanged, pattern);
    }
    // Numbers outside 0 to 42 clear the selection and are not remembered: 100 loaded comes back as
    // -1.
    for (std::int32_t pattern : {43, -1, 100}) {
        std::int32_t exchanged = pattern;
        chooser.ExchangePattern(false, exchanged);
        EXPECT_EQ(chooser.currentIndex(), -1) << pattern;
        chooser.ExchangePattern(true, exchanged);
        EXPECT_EQ(exchanged, -1);
    }
}

TEST(GradientPatternCbo, DrawsEachItemAsItsLabelAndAPreviewInTheChoosersColours)
{
    CGradientPatternCbo chooser;
    chooser.SetPreviewColors(0xFFFF0000, 0xFF0000FF);
    // At 200 pixels wide the label takes the first 50 and the preview the other 150, so the
    // preview's middle is at x = 50 + 75 = 125.
    const QRect item(0, 0, 200, CGradientPatternCbo::itemHeight);
    const auto drawn = [&](int index) {
        QImage image(item.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        chooser.DrawItem(painter, item, index, false);
        return image;
    };
    // The preview starts after a quarter of the width; its middle shows the fill.
    const QPoint middle(50 + 75, CGradientPatternCbo::itemHeight / 2);
    // Pattern 1 is filled with the first of the two preview colours, red.
    EXPECT_EQ(drawn(1).pixel(middle), qRgb(255, 0, 0));
    // Pattern 0 is named, not filled; the vertical gradient runs from the pattern colour at the top.
    EXPECT_EQ(drawn(0).pixel(middle + QPoint(40, 0)), qRgb(255, 255, 255));
    // Blue, the second preview colour, is the pattern colour here, so there must be more of it at
    // row 4 than at row 15.
    const QImage gradient = drawn(28);
    EXPECT_GT(qBlue(gradient.pixel(middle.x(), 4)), qBlue(gradient.pixel(middle.x(), 15)));
    // An empty chooser draws the frame only.
    EXPECT_EQ(drawn(-1).pixel(middle), qRgb(255, 255, 255));
}
