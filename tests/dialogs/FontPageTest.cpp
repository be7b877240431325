/*
 * Checks how the Font page turns what is typed, picked or ticked into the fields of a text's font,
 * and how stored fields are shown. Load puts a text into the sheet and makes it the target of
 * later applies, so an edit travels from the control through the view's apply callback into that
 * text. Tests then read the text's font, and count applies to prove that an edit is sent once and
 * mere focus changes are not. The last test builds a page alone, without sheet or text.
 */
#include "dialogs/FontPage.h"

#include "dialogs/ColorButton.h"
#include "dialogs/PageComboBox.h"
#include "elements/Text.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace {

// A text element shown with its Font page active; each apply copies the pages into it.
class FontPage : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Load(text);
    }

    void Load(CText& element)
    {
        // The callback below reads shown when an apply arrives, so edits go to the text loaded
        // last. That text must outlive any apply made before the next Load.
        shown = &element;
        sheet->ShowPagesFor(element.typeCode);
        sheet->LoadTextPages(element);
        sheet->Tabs()->setCurrentWidget(&page());
        view.onApply = [this](int) { sheet->ApplyTextPages(*shown); };
    }

    CFontPage& page() const { return sheet->FontPage(); }
    template <class T>
    T* Control(const char* name) const
    {
        return Find<T>(page(), name);
    }

    // Types over what the box shows and leaves it with Tab.
    void TypeInto(const char* combo, const QString& typed)
    {
        CPageComboBox* box = Control<CPageComboBox>(combo);
        box->setFocus(Qt::MouseFocusReason);
        box->lineEdit()->selectAll();
        // The selected text is deleted first, so the typed characters replace the old value
        // instead of joining it.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    CText text{Point(60, 60), Point(160, 110)};
    CText* shown = nullptr;
};

} // namespace

TEST_F(FontPage, SizesConvertAtNinetySixDotsPerInchAndAreKeptFrom5To500Points)
{
    struct Case
    {
        const char* typed;
        std::int32_t height;
    };
    // The height is points * 96 / 72, rounded: 12 gives 16, and 500 gives 666.67, so 667. 600 is
    // cut to 500 and ends at the same 667, while 1 and abc end at 7, the height of 5 points
    // (6.67).
    const Case cases[] = {
        {"12", 16}, {"600", 667}, {"500", 667}, {"1", 7}, {"3", 4}, {"abc", 7}, {"+12", 16}, {"9", 12},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        view.messages.clear();
        TypeInto("fontSize", QLatin1String(test.typed));
        // Leaving the box with new text applies even if the height stays the same, as when 500
        // follows 600.
        EXPECT_EQ(view.Applies(), 1);
        EXPECT_EQ(text.font.lfHeight, test.height);
        // The box keeps what was typed until the next load.
        EXPECT_EQ(Control<CPageComboBox>("fontSize")->currentText(), QLatin1String(test.typed));
    }
    Load(text);
    // The last case left a height of 12, and 12 * 72 / 96 = 9.
    EXPECT_EQ(Control<CPageComboBox>("fontSize")->currentText(), QStringLiteral("9"));
}

TEST_F(FontPage, AStoredHeightShowsInPointsAndStaysWhileTheSizeIsLeftAlone)
{
    struct Case
    {
        std::int32_t stored;
        const char* shown;
    };
    // A height of 14 shows as 11 points, which would give 15 again; a negative height shows and
    // is kept by its magnitude.
    const Case cases[] = {{16, "12"}, {14, "11"}, {-16, "12"}, {667, "500"}, {1, "1"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        CText element(Point(60, 60), Point(160, 110));
        element.font.lfHeight = test.stored;
        Load(element);
        EXPECT_EQ(Control<CPageComboBox>("fontSize")->currentText(), QLatin1String(test.shown));
        // Ticking a box applies the whole page, size included, so this would write 15 over a
        // stored 14 if the shown points were converted back.
        Click(Control<QCheckBox>("underline"));
        EXPECT_EQ(element.font.lfUnderline, 1);
        // Out of the range, a size left alone is corrected all the same.
        EXPECT_EQ(element.font.lfHeight, test.stored == 1 ? 7 : std::abs(test.stored));
    }
}

TEST_F(FontPage, StylesSetTheWeightAndItalic)
{
    struct Case
    {
        const char* style;
        std::int32_t weight;
        std::uint8_t italic;
    };
    // The order matters: each style differs from the one before in weight, italic or both, so a
    // value left over from the previous case is noticed.
    const Case cases[] = {{"Bold Italic", 700, 1}, {"Regular", 400, 0}, {"Italic", 400, 1}, {"Bold", 700, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.style);
        TypeInto("fontStyle", QLatin1String(test.style));
        EXPECT_EQ(text.font.lfWeight, test.weight);
        EXPECT_EQ(text.font.lfItalic, test.italic);
    }
    // Loaded, a weight of 700 or more reads as bold.
    CText heavy(Point(60, 60), Point(160, 110));
    heavy.font.lfWeight = 800;
    heavy.font.lfItalic = 1;
    Load(heavy);
    EXPECT_EQ(Control<CPageComboBox>("fontStyle")->currentText(), QStringLiteral("Bold Italic"));
}

TEST_F(FontPage, AFaceNameKeeps31Characters)
{
    // The face name field of a Windows LOGFONT has 32 characters with the closing null, which
    // leaves 31 for the name; the added G is dropped.
    const std::string name31(31, 'F');
    TypeInto("faceName", QString::fromStdString(name31));
    EXPECT_EQ(text.font.FaceName(), name31);
    TypeInto("faceName", QString::fromStdString(name31 + "G"));
    EXPECT_EQ(text.font.FaceName(), name31);
    EXPECT_EQ(view.Applies(), 2);
}

TEST_F(FontPage, ChoosingFromAListAppliesOnceAndTabbingNone)
{
    CPageComboBox* size = Control<CPageComboBox>("fontSize");
    PressKey(size, Qt::Key_Down);
    EXPECT_EQ(view.Applies(), 1);
    // The text starts at a height of 12, shown as 9 points; the next entry, 10 points, gives
    // 13.33, rounded to 13.
    EXPECT_EQ(text.font.lfHeight, 13);
    for (const char* name : {"faceName", "fontStyle", "fontSize", "strikeout", "underline"}) {
        page().findChild<QWidget*>(QLatin1String(name))->setFocus(Qt::TabFocusReason);
        // The key goes to whichever widget holds the focus, which for an editable box can be its
        // inner line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(view.Applies(), 1);
}

TEST_F(FontPage, EffectsAndColourApply)
{
    Click(Control<QCheckBox>("strikeout"));
    EXPECT_EQ(text.font.lfStrikeOut, 1);
    PickColor(Control<CColorButton>("fontColor"), "Green");
    EXPECT_EQ(text.textColor, 0xFF00FF00u);
    // The default entry of a button without a default colour gives opaque white.
    PickColor(Control<CColorButton>("fontColor"), "Default");
    EXPECT_EQ(text.textColor, 0xFFFFFFFFu);
    Click(Control<QPushButton>("apply"));
    // One apply each for the strikeout box, the two colour picks and the apply button.
    EXPECT_EQ(view.Applies(), 4);
}

TEST_F(FontPage, TheListsHoldEachFaceOnceTheSizesAndTheStyles)
{
    // Names that differ only in case count as one and keep the spelling met first. The order
    // ignores case too, or arial would come after Serif.
    EXPECT_EQ(CFontPage::FaceNames({"Serif", "arial", "Arial", "ARIAL", "Mono", "serif"}),
              QStringList({"arial", "Mono", "Serif"}));
    auto* faces = Control<CPageComboBox>("faceName");
    QStringList listed;
    for (int item = 0; item < faces->count(); ++item)
        listed.append(faces->itemText(item).toCaseFolded());
    EXPECT_EQ(listed.size(), QSet<QString>(listed.begin(), listed.end()).size());
    // Without this, an empty list would pass the check for duplicates.
    EXPECT_GT(faces->count(), 0);

    auto* sizes = Control<CPageComboBox>("fontSize");
    EXPECT_EQ(sizes->count(), 30);
    EXPECT_EQ(sizes->itemText(12), QStringLiteral("18"));
    EXPECT_EQ(sizes->itemText(18), QStringLiteral("36"));
    EXPECT_EQ(sizes->itemText(29), QStringLiteral("500"));
    auto* styles = Control<CPageComboBox>("fontStyle");
    EXPECT_EQ(styles->count(), 4);
    EXPECT_EQ(styles->itemText(3), QStringLiteral("Bold Italic"));
}

TEST_F(FontPage, AnotherTextShowsItsOwnFontAndNoneOfTheFirst)
{
    CText first(Point(60, 60), Point(160, 110));
    first.font.SetFaceName("First Face");
    first.font.lfHeight = 24;
    CText second(Point(60, 60), Point(160, 110));
    second.font.SetFaceName("Second Face");
    Load(first);
    // A face typed but not left when the selection moves on reaches neither text.
    CPageComboBox* face = Control<CPageComboBox>("faceName");
    face->setFocus();
    face->lineEdit()->selectAll();
    QTest::keyClicks(face, "Typed");
    Load(second);
    EXPECT_EQ(view.Applies(), 0);
    EXPECT_EQ(face->currentText(), QStringLiteral("Second Face"));
    // This apply writes every field of the page into second, so a leftover typed name or the first
    // text's height of 24 would show up here.
    Click(Control<QCheckBox>("underline"));
    EXPECT_EQ(second.font.FaceName(), "Second Face");
    EXPECT_EQ(second.font.lfHeight, 12);
    EXPECT_EQ(first.font.FaceName(), "First Face");
    EXPECT_EQ(first.font.lfUnderline, 0);
}

TEST(FontPageAlone, WithoutAFontItStartsFromTheDesktopFont)
{
    const CFontPage page(nullptr, nullptr, 0xFF000000);
    const QFont desktop = QGuiApplication::font();
    EXPECT_EQ(page.CurrentLogFont().FaceName(), desktop.family().toStdString());
    // Adding 36, half of 72, before the integer division rounds to the nearest: 10 points give 996
    // / 72 = 13, and 11 give 1092 / 72 = 15.
    EXPECT_EQ(page.CurrentLogFont().lfHeight, (desktop.pointSize() * 96 + 36) / 72);
    EXPECT_EQ(page.values.style, desktop.bold() ? "Bold" : "Regular");
}
