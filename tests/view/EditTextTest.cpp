#include "view/EditText.h"

#include "elements/Text.h"
#include "framework/CommandIds.h"
#include "framework/RecordingMessageBox.h"
#include "tests/view/CardViewFixture.h"
#include "tests/view/RecordingPropertiesSheet.h"
#include "view/CardMouseEditing.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class EditTextTest : public CardViewFixture
{
protected:
    void SetUp() override
    {
        CardViewFixture::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        text = &Add<CText>(Rect(100, 100, 235, 135));
        text->text = "Old\r\ntext";
        text->font.lfHeight = 12;
    }

    CEditText* Open()
    {
        DoubleClick(QPoint(150, 120));
        return view->Editing().TextEditor();
    }

    void Type(CEditText* editor, const QString& keys)
    {
        for (const QChar c : keys) {
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(editor, Qt::Key_Return);
            } else {
                // As a keyboard of another language types it.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(editor, &press);
            }
        }
    }

    // The editor goes once the events after its end have run.
    void LetItGo()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    CText* text = nullptr;
};

} // namespace

TEST_F(EditTextTest, OpensOverTheTextWithItsFontAtTheZoomAndAllOfItSelected)
{
    struct Case
    {
        float zoom;
        int hAlign;
        int pixelSize;
        Qt::Alignment alignment;
    };
    const Case cases[] = {
        {1.0f, 0, 19, Qt::AlignLeft},
        {2.0f, 1, 38, Qt::AlignHCenter},
        {0.75f, 2, 14, Qt::AlignRight}, // trunc(19 x 0.75)
    };
    for (const Case& c : cases) {
        view->SetZoom(c.zoom);
        text->hAlign = c.hAlign;
        document.ClearSelection();
        const DeviceRect area = view->LogicalToDeviceRect(text->GetRect());
        DoubleClick(QPoint(area.left + 20, area.top + 10));
        CEditText* editor = view->Editing().TextEditor();
        ASSERT_NE(nullptr, editor) << c.zoom;
        EXPECT_EQ(QRect(area.left - 1, area.top - 1, area.Width() + 2, area.Height() + 2),
                  editor->geometry());
        EXPECT_EQ(c.pixelSize, editor->font().pixelSize()) << c.zoom;
        EXPECT_EQ(c.alignment, editor->document()->defaultTextOption().alignment());
        EXPECT_EQ(QStringLiteral("Old\ntext"), editor->toPlainText());
        EXPECT_EQ(editor->toPlainText(),
                  editor->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(text, view->Editing().EditedText());
        QTest::keyClick(editor, Qt::Key_Escape);
        LetItGo();
    }
}

TEST_F(EditTextTest, EscapeTabOrAClickElsewhereEndTheEditAndKeepTheText)
{
    RecordingPropertiesSheet sheet;
    struct Case
    {
        const char* what;
        QString typed;
        std::string expected;
        void (*end)(EditTextTest&, CEditText*);
        bool staysSelected = true; // a click elsewhere selects where it lands
    };
    const Case cases[] = {
        {"escape", "a\nb", "a\r\nb", [](EditTextTest&, CEditText* e) { QTest::keyClick(e, Qt::Key_Escape); }},
        {"tab", "one\ntwo\nthree", "one\r\ntwo\r\nthree",
         [](EditTextTest&, CEditText* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"a click elsewhere", "x", "x", [](EditTextTest& t, CEditText*) { t.Click(QPoint(500, 400)); },
         false},
        {"nothing left", "", "", [](EditTextTest&, CEditText* e) { QTest::keyClick(e, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        CEditText* editor = Open();
        ASSERT_NE(nullptr, editor) << c.what;
        QTest::keyClick(editor, Qt::Key_Delete); // the selected old text goes
        Type(editor, c.typed);
        sheet.calls.clear();
        c.end(*this, editor);
        LetItGo();
        EXPECT_EQ(c.expected, text->text) << c.what;
        EXPECT_EQ(nullptr, view->Editing().TextEditor()) << c.what;
        EXPECT_EQ(nullptr, view->Editing().EditedText()) << c.what;
        const std::vector<CElement*> selected =
            c.staysSelected ? std::vector<CElement*>{text} : std::vector<CElement*>{};
        EXPECT_EQ(selected, document.selection) << c.what;
        EXPECT_EQ(selected, document.tracker.selected) << c.what;
        EXPECT_NE(sheet.calls.end(),
                  std::find(sheet.calls.begin(), sheet.calls.end(), "LoadTextPages at 100"))
            << c.what;
    }
}

TEST_F(EditTextTest, AnEditIsOneUndoLevelAndAnUnchangedOneNone)
{
    CEditText* editor = Open();
    QTest::keyClick(editor, Qt::Key_Escape);
    LetItGo();
    EXPECT_EQ(0, UndoLevels());
    EXPECT_FALSE(document.IsModified());

    editor = Open();
    QTest::keyClick(editor, Qt::Key_Delete);
    Type(editor, "a\nb");
    QTest::keyClick(editor, Qt::Key_Escape);
    LetItGo();
    EXPECT_EQ("a\r\nb", text->text);
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(view->OnCommand(CommandId::EditUndo));
    ASSERT_EQ(1u, document.elements.size());
    EXPECT_EQ("Old\r\ntext", document.elements.front()->text);
}

TEST_F(EditTextTest, CharactersACardCannotHoldBecomeQuestionMarksAndTheUserIsTold)
{
    RecordingMessageBox messages;
    CEditText* editor = Open();
    QTest::keyClick(editor, Qt::Key_Delete);
    Type(editor, QStringLiteral("\u20AC 5 \u03A9"));
    QTest::keyClick(editor, Qt::Key_Escape);
    LetItGo();
    EXPECT_EQ("\x80 5 ?", text->text);
    ASSERT_EQ(1u, messages.Calls().size());
    EXPECT_EQ(CEditText::outsideCodePageMessage, messages.Calls().front().text);
    EXPECT_EQ(IMessageBox::Icon::warning, messages.Calls().front().icon);

    editor = Open();
    QTest::keyClick(editor, Qt::Key_Escape);
    LetItGo();
    EXPECT_EQ(1u, messages.Calls().size()); // the card's own text is never lossy
}

TEST_F(EditTextTest, AnEditWhoseElementWentIsDropped)
{
    CEditText* editor = Open();
    QTest::keyClicks(editor, "lost");
    // The text leaves the card while the editor is open, as a command would take it.
    const std::unique_ptr<CElement> taken = document.TakeElement(text);
    document.UpdateAllViews(nullptr);
    LetItGo();
    EXPECT_EQ(nullptr, view->Editing().TextEditor());
    EXPECT_EQ(nullptr, view->Editing().EditedText());
    EXPECT_EQ("Old\r\ntext", taken->text);
    EXPECT_EQ(0, UndoLevels());
}
