#include "view/EditText.h"

#include "framework/MessageBox.h"
#include "framework/Windows1252.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextOption>

namespace {

Qt::Alignment AlignmentOf(int hAlign)
{
    switch (hAlign) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

const char* const CEditText::outsideCodePageMessage =
    "Some of the characters you typed cannot be kept on a card.\nThey will show as \"?\".";

CEditText::CEditText(QWidget* parent, QWidget* cardView, int hAlign)
    : QTextEdit(parent)
    , cardView(cardView)
{
    setObjectName(QStringLiteral("EditText"));
    setAcceptRichText(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setDocumentMargin(1);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(AlignmentOf(hAlign));
    document()->setDefaultTextOption(option);
}

void CEditText::Start(const std::string& text)
{
    QString shown = Windows1252::ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    selectAll();
    ensureCursorVisible();
    show();
    setFocus(Qt::OtherFocusReason);
}

QString CEditText::TypedText() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

bool CEditText::event(QEvent* event)
{
    // Escape and Tab end the edit like a click elsewhere: the focus goes back to the card view,
    // and the key neither cancels nor moves on to another control.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            cardView->setFocus(Qt::OtherFocusReason);
            if (hasFocus())
                End(); // nothing else can take the focus: end all the same
            return true;
        }
    }
    return QTextEdit::event(event);
}

void CEditText::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // A menu or the editor's own context menu opening takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        End();
}

void CEditText::End()
{
    if (ended)
        return;
    ended = true;
    const QString typed = TypedText();
    const std::string text = Windows1252::FromQString(typed);
    const bool lossy = Windows1252::ToQString(text) != typed;
    hide();
    emit editEnded(text);
    if (lossy)
        ShowMessageBox(outsideCodePageMessage, IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
    deleteLater();
}

void CEditText::Abandon()
{
    ended = true;
    hide();
    deleteLater();
}
