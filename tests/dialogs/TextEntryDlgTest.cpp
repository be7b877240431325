#include "dialogs/TextEntryDlg.h"

#include "tests/dialogs/DrivenDialog.h"
#include "tests/dialogs/FindControl.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "view/Label.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPlainTextEdit>

#include <memory>

namespace {

class SymbolDialog : public ::testing::Test
{
protected:
    void Open(const std::string& text)
    {
        dialog = std::make_unique<CTextEntryDlg>();
        dialog->text = text;
        dialog->InitOnce();
        ShowActive(*dialog);
    }

    QPlainTextEdit& Edit() const { return FindControl<QPlainTextEdit>(*dialog, "text"); }

    std::unique_ptr<CTextEntryDlg> dialog;
};

} // namespace

TEST_F(SymbolDialog, TheGridHoldsTheUpperHalfOfTheCodePage)
{
    Open("");
    struct Case
    {
        int controlId;
        char16_t symbol;
        QRect place;
    };
    const Case cases[] = {
        {6000, u'\u20AC', QRect(15, 30, 25, 25)},  // the euro sign, top left
        {6009, u'\u2030', QRect(249, 30, 25, 25)}, // the per mille sign
        {6001, u'\u0081', QRect(41, 30, 25, 25)},  // a byte the code page leaves undefined
        {6015, u'\u008F', QRect(405, 30, 25, 25)}, // another, at the end of the first row
        {6016, u'\u0090', QRect(15, 56, 25, 25)},  // the second row
        {6127, u'\u00FF', QRect(405, 212, 25, 25)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.controlId);
        CLabel* label = dialog->SymbolLabel(test.controlId);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("   ") + QChar(test.symbol));
        EXPECT_EQ(label->geometry(), test.place);
        EXPECT_EQ(label->ControlId(), test.controlId);
        EXPECT_TRUE(label->IsClickable());
    }
    EXPECT_EQ(dialog->findChildren<CLabel*>().size(), 128);
    EXPECT_EQ(dialog->SymbolLabel(6128), nullptr);
    EXPECT_EQ(dialog->SymbolLabel(5999), nullptr);
}

TEST_F(SymbolDialog, AClickAppendsTheSymbolAtTheEndWhereverTheCaretIs)
{
    Open("Line one\r\nline two");
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("Line one\nline two"));
    Edit().moveCursor(QTextCursor::Start);
    QTest::mouseClick(dialog->SymbolLabel(6009), Qt::LeftButton);
    QTest::mouseClick(dialog->SymbolLabel(6041), Qt::LeftButton);
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("Line one\nline two\u2030\u00A9"));
    EndDialog(*dialog, DialogEnd::ok);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->text, "Line one\r\nline two\x89\xA9");
}

TEST_F(SymbolDialog, TypedTextCountsAndCancelKeepsTheRecord)
{
    Open("abc");
    Edit().setFocus();
    Edit().moveCursor(QTextCursor::End);
    QTest::keyClicks(&Edit(), "d");
    QTest::keyClick(&Edit(), Qt::Key_Return);
    QTest::keyClicks(&Edit(), "e");
    // Return in the text is a new line, not the default button.
    EXPECT_TRUE(dialog->isVisible());
    EndDialog(*dialog, DialogEnd::cancel);
    EXPECT_EQ(dialog->text, "abc");
    Open("abc");
    Edit().setFocus();
    QTest::sendKeyEvent(QTest::Click, &Edit(), Qt::Key_Eacute, QStringLiteral("\u00E9"), Qt::NoModifier);
    EndDialog(*dialog, DialogEnd::ok);
    EXPECT_EQ(dialog->text, "\xE9"
                            "abc");
}

TEST_F(SymbolDialog, TabInTheTextMovesToTheButtons)
{
    Open("abc");
    Edit().setFocus();
    Edit().moveCursor(QTextCursor::End);
    QTest::keyClick(&Edit(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &Edit());
    EndDialog(*dialog, DialogEnd::ok);
    EXPECT_EQ(dialog->text, "abc");
}

TEST_F(SymbolDialog, AssistiveToolsPressASymbolByItsCharacter)
{
    Open("x");
    QAccessibleInterface* symbol = QAccessible::queryAccessibleInterface(dialog->SymbolLabel(6009));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->text(QAccessible::Name), QStringLiteral("\u2030"));
    EXPECT_EQ(symbol->role(), QAccessible::Link);
    symbol->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("x\u2030"));
}
