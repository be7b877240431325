#include "dialogs/FontPage.h"
#include "dialogs/PropText.h"
#include "dialogs/TextEntryDlg.h"
#include "elements/Text.h"
#include "tests/dialogs/DrivenDialog.h"
#include "tests/dialogs/SheetWithView.h"
#include "tests/support/QtPrinters.h"
#include "view/Label.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class TextOnCard : public SheetWithView
{
protected:
    CText* AddText(const std::string& text, const char* face)
    {
        CText* added = Add(std::make_unique<CText>(Point(60, 60), Point(260, 110)));
        added->text = text;
        added->font.SetFaceName(face);
        return added;
    }

    QPlainTextEdit* TextEdit() { return Control<QPlainTextEdit>(sheet->TextPage(), "text"); }

    void TypeAtTheEnd(const char* typed)
    {
        QPlainTextEdit* edit = TextEdit();
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, typed);
    }
};

} // namespace

TEST_F(TextOnCard, EachKeystrokeAndEachFontChangeIsOneUndoLevel)
{
    CText* text = AddText("Ann", "Arial");
    Select(text);
    TypeAtTheEnd("ie");
    EXPECT_EQ(text->text, "Annie");
    EXPECT_EQ(UndoLevels(), 2u);
    EXPECT_TRUE(document.IsModified());
    Click(Control<QCheckBox>(sheet->FontPage(), "underline"));
    EXPECT_EQ(text->font.lfUnderline, 1);
    EXPECT_EQ(UndoLevels(), 3u);

    document.Undo();
    EXPECT_EQ(static_cast<const CText&>(*document.elements.front()).font.lfUnderline, 0);
    document.Undo();
    EXPECT_EQ(document.elements.front()->text, "Anni");
}

TEST_F(TextOnCard, ASymbolIsAddedWithOneUndoLevel)
{
    CText* text = AddText("Rate 5", "Arial");
    Select(text);
    DrivenDialog<CTextEntryDlg, SymbolEntry> symbols([](CTextEntryDlg& dialog) {
        QTest::mouseClick(dialog.SymbolLabel(6009), Qt::LeftButton);
        EndDialog(dialog, DialogEnd::ok);
    });
    Click(Control<QPushButton>(sheet->TextPage(), "addSymbols"));
    ASSERT_EQ(symbols.opened.size(), 1u);
    EXPECT_EQ(symbols.opened.front().text, "Rate 5");
    EXPECT_EQ(text->text, "Rate 5\x89");
    EXPECT_EQ(TextEdit()->toPlainText(), QStringLiteral("Rate 5\u2030"));
    EXPECT_EQ(UndoLevels(), 1u);
}

TEST_F(TextOnCard, SelectingAnotherTextNeverGivesItTheFirstOnesTextOrFont)
{
    CText* first = AddText("First", "Face A");
    CText* second = AddText("Second", "Face B");
    first->font.lfHeight = 30;
    Select(first);
    TypeAtTheEnd("!");
    // The selection moves on while the text edit still has the focus.
    Select(second);
    Select(first);
    Select(second);
    EXPECT_EQ(UndoLevels(), 1u);
    EXPECT_EQ(second->text, "Second");
    EXPECT_EQ(second->font.FaceName(), "Face B");
    EXPECT_EQ(second->font.lfHeight, 12);

    Click(Control<QCheckBox>(sheet->FontPage(), "strikeout"));
    TypeAtTheEnd("?");
    EXPECT_EQ(second->text, "Second?");
    EXPECT_EQ(second->font.FaceName(), "Face B");
    EXPECT_EQ(second->font.lfHeight, 12);
    EXPECT_EQ(second->font.lfStrikeOut, 1);
    EXPECT_EQ(first->text, "First!");
    EXPECT_EQ(first->font.lfStrikeOut, 0);
    EXPECT_EQ(first->font.lfHeight, 30);
}
