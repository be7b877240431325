#include "dialogs/TextBox.h"

#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int pieceLength = CTextBox::pieceLength;

// A box in its own shown window, with the focus, as a user meets it.
class TextBox : public ::testing::Test
{
protected:
    TextBox()
    {
        box->resize(300, 120);
        ShowActive(*box);
        box->setFocus();
        QGuiApplication::clipboard()->clear();
    }
    ~TextBox() override { QGuiApplication::clipboard()->clear(); }

    // Where the caret stands before the character at that index of the text, counted as the
    // document counts: one position for every paragraph the box began.
    void PutCaretBefore(int index)
    {
        QTextCursor caret(box->document());
        int position = 0;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            if (index - position <= block.length() - 1) {
                caret.setPosition(block.position() + index - position);
                break;
            }
            position += block.length() - 1;
        }
        box->setTextCursor(caret);
    }

    int LongestParagraph() const
    {
        int longest = 0;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            longest = std::max(longest, block.length() - 1);
        return longest;
    }

    std::unique_ptr<CTextBox> box = std::make_unique<CTextBox>();
};

std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t index = 0; index < times; ++index)
        text += piece;
    return text;
}

} // namespace

TEST_F(TextBox, GivesBackTheTextShownAndAsTypedOnceEdited)
{
    struct Case
    {
        const char* what;
        std::string shown;
        std::string edited; // after a character typed at the end and taken back
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"two lines", "Ada Lane\r\nLeeds", "Ada Lane\r\nLeeds"},
        {"a line break at the end", "Ada\r\n", "Ada\r\n"},
        {"lone line feed and return", "a\nb\rc", "a\r\nb\r\nc"},
        {"a no-break space and accents",
         "Caf\xE9\xA0"
         "Royal",
         "Caf\xE9\xA0"
         "Royal"},
        {"one long run", std::string(3 * pieceLength + 17, 'x'), std::string(3 * pieceLength + 17, 'x')},
        {"long lines of words", Repeated("a garden ", 2000) + "\r\n" + Repeated("b ", 5000),
         Repeated("a garden ", 2000) + "\r\n" + Repeated("b ", 5000)},
        {"many short lines", Repeated("ab\r\n", 5000), Repeated("ab\r\n", 5000)},
        {"nothing but line breaks", Repeated("\r\n", 10000), Repeated("\r\n", 10000)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        box->ShowText(test.shown);
        EXPECT_EQ(box->Text(), test.shown);
        EXPECT_LE(LongestParagraph(), pieceLength);
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box.get(), Qt::Key_Z);
        EXPECT_EQ(box->Text(), test.edited + "z");
        QTest::keyClick(box.get(), Qt::Key_Backspace);
        EXPECT_EQ(box->Text(), test.edited);
    }
}

TEST_F(TextBox, KeysAtACutInALongLineWorkOnTheCharactersBeyondIt)
{
    // The first paragraph ends after the first pieceLength characters: no blank to end it at.
    const std::string text = std::string(pieceLength, 'a') + "b" + std::string(pieceLength, 'c');
    box->ShowText(text);
    ASSERT_EQ(box->document()->begin().length() - 1, pieceLength);

    PutCaretBefore(pieceLength);
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    std::string expected = std::string(pieceLength - 1, 'a') + "b" + std::string(pieceLength, 'c');
    EXPECT_EQ(box->Text(), expected);

    PutCaretBefore(pieceLength - 1);
    QTest::keyClick(box.get(), Qt::Key_Delete);
    expected = std::string(pieceLength - 1, 'a') + std::string(pieceLength, 'c');
    EXPECT_EQ(box->Text(), expected);
    QTest::keyClick(box.get(), Qt::Key_Return);
    expected = std::string(pieceLength - 1, 'a') + "\r\n" + std::string(pieceLength, 'c');
    EXPECT_EQ(box->Text(), expected);

    // The edit's own undo goes back step by step to the text shown.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), text);
}

TEST_F(TextBox, ThroughTheClipboardALongTextStaysWholeAndCut)
{
    const std::string text = std::string(2 * pieceLength + 5, 'x') + "\r\nend";
    box->ShowText(text);
    QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString(2 * pieceLength + 5, u'x') + QStringLiteral("\nend"));

    // Another program's text, one line of a hundred thousand characters, pasted in the middle.
    const QString pasted = QString(100000, u'p') + QStringLiteral("\n2");
    QGuiApplication::clipboard()->setText(pasted);
    PutCaretBefore(3);
    QTest::keyClick(box.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "xxx" + std::string(100000, 'p') + "\r\n2" + text.substr(3));
    EXPECT_LE(LongestParagraph(), pieceLength);
}
