#include "dialogs/PageEdit.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PropText.h"
#include "dialogs/SymbolEntry.h"
#include "dialogs/TextBox.h"
#include "elements/Text.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/view/ScopedModalDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

#include <functional>

namespace {

// A text element shown on the Text page; each apply copies the pages into the element shown.
class TextPage : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        text.text = "Card";
        Load(text);
    }

    void Load(CText& element)
    {
        shown = &element;
        sheet->ShowPagesFor(element.typeCode);
        sheet->LoadTextPages(element);
        view.onApply = [this](int) { sheet->ApplyTextPages(*shown); };
    }

    CPropText& page() const { return sheet->TextPage(); }
    template <class T>
    T* Control(const char* name) const
    {
        return Find<T>(page(), name);
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (const char* group : {"vAlignGroup", "hAlignGroup"}) {
            captions.append(Control<QGroupBox>(group)->title());
            for (QRadioButton* radio : Control<QGroupBox>(group)->findChildren<QRadioButton*>())
                captions.append(radio->text());
        }
        return captions;
    }

    void TypeAtTheEnd(const QString& typed)
    {
        auto* edit = Control<QPlainTextEdit>("text");
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, typed);
    }

    CText text{Point(60, 60), Point(260, 110)};
    CText* shown = nullptr;
};

const QStringList templateCaptions = {"Vertical Align",   "Top",  "Middle", "Bottom",
                                      "Horizontal Align", "Left", "Center", "Right"};
const QStringList swappedCaptions = {"Horizontal Align", "Left", "Center", "Right",
                                     "Vertical Align",   "Top",  "Middle", "Bottom"};

} // namespace

TEST_F(TextPage, ShowsTheTextAndItsPlaceInTheDisplayUnit)
{
    CText loaded(Point(150, 70), Point(250, 95));
    loaded.text = "Two\r\nlines";
    loaded.vAlign = 2;
    loaded.hAlign = 0;
    loaded.rotation = 30;
    loaded.opacity = 155;
    loaded.locked = 1;
    UnitType = 1;
    Load(loaded);
    EXPECT_EQ(Control<QPlainTextEdit>("text")->toPlainText(), QStringLiteral("Two\nlines"));
    EXPECT_TRUE(Control<QRadioButton>("vAlign2")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("hAlign0")->isChecked());
    EXPECT_EQ(Control<QGroupBox>("geometryGroup")->title(), QStringLiteral("Pos. && Size (cm)"));
    EXPECT_EQ(Control<CPageEdit>("left")->text(), QStringLiteral("2.54"));
    EXPECT_EQ(Control<CPageEdit>("width")->text(), QStringLiteral("2.54"));
    EXPECT_EQ(Control<CPageEdit>("rotation")->text(), QStringLiteral("30"));
    EXPECT_EQ(Control<CPageSlider>("rotationSlider")->value(), 30);
    EXPECT_EQ(Control<CPageSlider>("transparency")->value(), 100);
    // Locked, the text keeps its place.
    for (const char* edit : {"left", "top", "width", "height", "rotation"})
        EXPECT_FALSE(Control<CPageEdit>(edit)->isEnabled()) << edit;
    EXPECT_EQ(view.Applies(), 0);
}

TEST_F(TextPage, EachKeystrokeAppliesOnceAndLoadingAppliesNothing)
{
    TypeAtTheEnd("ed!");
    EXPECT_EQ(view.Applies(), 3);
    EXPECT_EQ(text.text, "Carded!");
    QTest::keyClick(Control<QPlainTextEdit>("text"), Qt::Key_Return);
    QTest::keyClicks(Control<QPlainTextEdit>("text"), "x");
    EXPECT_EQ(text.text, "Carded!\r\nx");
    EXPECT_EQ(view.Applies(), 5);

    CText other(Point(60, 60), Point(160, 110));
    other.text = "Other";
    Load(other);
    Load(text);
    EXPECT_EQ(view.Applies(), 5);
}

TEST_F(TextPage, ALongTextShowsInShortParagraphsAndAppliesBackWhole)
{
    // One run of a hundred thousand characters, as another program's clipboard can bring, then
    // a no-break space and a lone line feed from a card file.
    const std::string stored = std::string(100000, 'x') + "\r\nCaf\xE9\xA0" + "\nend";
    text.text = stored;
    Load(text);
    const QTextDocument* shown = Control<QPlainTextEdit>("text")->document();
    for (QTextBlock block = shown->begin(); block.isValid(); block = block.next())
        ASSERT_LE(block.length() - 1, CTextBox::pieceLength) << block.blockNumber();

    // Another control applies the page: the text goes back as it came.
    Click(Control<QCheckBox>("lock"));
    EXPECT_EQ(text.locked, 1);
    EXPECT_EQ(text.text, stored);
    TypeAtTheEnd("!");
    EXPECT_EQ(text.text, std::string(100000, 'x') + "\r\nCaf\xE9\xA0" + "\r\nend!");
}

TEST_F(TextPage, PlacingVerticallySwapsTheCaptionsAndTwiceRestoresThem)
{
    EXPECT_EQ(Captions(), templateCaptions);
    Click(Control<QCheckBox>("placeVertically"));
    EXPECT_EQ(Captions(), swappedCaptions);
    EXPECT_EQ(text.verticalText, 1);
    Click(Control<QCheckBox>("placeVertically"));
    EXPECT_EQ(Captions(), templateCaptions);
    EXPECT_EQ(text.verticalText, 0);
    EXPECT_EQ(view.Applies(), 2);

    // The captions follow the text loaded, whichever was shown before.
    CText vertical(Point(60, 60), Point(160, 110));
    vertical.verticalText = 1;
    struct Case
    {
        CText* element;
        const QStringList& captions;
    };
    for (const Case& test : {Case{&vertical, swappedCaptions}, Case{&text, templateCaptions},
                             Case{&vertical, swappedCaptions}}) {
        Load(*test.element);
        EXPECT_EQ(Captions(), test.captions);
    }
}

TEST_F(TextPage, TheAlignmentGroupsKeepTheirValuesWhateverTheyRead)
{
    text.verticalText = 1;
    Load(text);
    // Captioned "Horizontal Align", the first group still holds the vertical alignment.
    Click(Control<QRadioButton>("vAlign2"));
    Click(Control<QRadioButton>("hAlign1"));
    EXPECT_EQ(text.vAlign, 2);
    EXPECT_EQ(text.hAlign, 1);
    EXPECT_EQ(view.Applies(), 2);
    // The radio already checked changes nothing.
    Click(Control<QRadioButton>("hAlign1"));
    EXPECT_EQ(view.Applies(), 2);
}

TEST_F(TextPage, EachControlAppliesOnce)
{
    ScriptedShadowDialog dialog([](ShadowSettings& settings) {
        settings.params.shadowColor = 0x0000FF;
        settings.applyToAll = 1;
        return true;
    });
    ExpectEachSends(
        view, {
                  {"left", [this] { TypeAndLeave(Control<CPageEdit>("left"), "1.5"); }, {"apply 0"}},
                  {"top", [this] { TypeAndLeave(Control<CPageEdit>("top"), "abc"); }, {"apply 0"}},
                  {"width", [this] { TypeAndLeave(Control<CPageEdit>("width"), "26"); }, {"apply 0"}},
                  {"height", [this] { TypeAndLeave(Control<CPageEdit>("height"), "0.6"); }, {"apply 0"}},
                  {"rotation", [this] { TypeAndLeave(Control<CPageEdit>("rotation"), "400"); }, {"apply 0"}},
                  {"rotation slider",
                   [this] { PressKey(Control<CPageSlider>("rotationSlider"), Qt::Key_Right); },
                   {"apply 0"}},
                  {"transparency",
                   [this] { PressKey(Control<CPageSlider>("transparency"), Qt::Key_End); },
                   {"apply 0"}},
                  {"show shadow", [this] { Click(Control<QCheckBox>("showShadow")); }, {"apply 0"}},
                  {"shadow dialog",
                   [this] { Click(Control<QPushButton>("shadowSettings")); },
                   {"apply 0", "shadow to all"}},
                  {"apply", [this] { Click(Control<QPushButton>("apply")); }, {"apply 0"}},
                  {"lock", [this] { Click(Control<QCheckBox>("lock")); }, {"apply 0"}},
              });
    EXPECT_EQ(Control<CPageEdit>("top")->text(), QStringLiteral("0"));
    EXPECT_EQ(Control<CPageEdit>("width")->text(), QStringLiteral(".25"));
    EXPECT_EQ(text.GetRect(), Rect(200, 50, 225, 110));
    EXPECT_EQ(Control<CPageEdit>("rotation")->text(), QStringLiteral("41"));
    EXPECT_EQ(text.rotation, 41);
    // The Text page's slider runs to 255: the text can become invisible.
    EXPECT_EQ(text.opacity, 0);
    EXPECT_EQ(text.shadowOn, 1);
    EXPECT_EQ(text.shadowColor, 0x0000FFu);
    EXPECT_EQ(text.locked, 1);
    for (const char* edit : {"left", "top", "width", "height", "rotation"})
        EXPECT_FALSE(Control<CPageEdit>(edit)->isEnabled()) << edit;
}

TEST_F(TextPage, TheApplyButtonTakesBothSliders)
{
    auto* rotation = Control<CPageSlider>("rotationSlider");
    auto* transparency = Control<CPageSlider>("transparency");
    // Moved without letting go: only the page's Apply takes them.
    rotation->setSliderPosition(-90);
    transparency->setSliderPosition(55);
    EXPECT_EQ(view.Applies(), 0);
    Click(Control<QPushButton>("apply"));
    EXPECT_EQ(text.rotation, -90);
    EXPECT_EQ(text.opacity, 200);
}

TEST_F(TextPage, SymbolsComeInWithOneApply)
{
    std::vector<std::string> opened;
    const ScopedModalDialog<SymbolEntry> symbols([&opened](SymbolEntry& entry) {
        opened.push_back(entry.text);
        entry.text += "\x89";
        return true;
    });
    Click(Control<QPushButton>("addSymbols"));
    EXPECT_EQ(opened, std::vector<std::string>{"Card"});
    EXPECT_EQ(text.text, "Card\x89");
    EXPECT_EQ(Control<QPlainTextEdit>("text")->toPlainText(), QStringLiteral("Card\u2030"));
    EXPECT_EQ(view.Applies(), 1);
}

TEST_F(TextPage, CancelledSymbolsChangeNothing)
{
    const ScopedModalDialog<SymbolEntry> symbols([](SymbolEntry& entry) {
        entry.text = "ignored";
        return false;
    });
    Click(Control<QPushButton>("addSymbols"));
    EXPECT_EQ(text.text, "Card");
    EXPECT_EQ(view.Applies(), 0);
}
