#include "dialogs/TextBox.h"

#include "framework/Windows1252.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <vector>

namespace {

// The mark of a paragraph that goes on with the line of the paragraph before it.
constexpr int continuesLineProperty = QTextFormat::UserProperty;

QTextBlockFormat CutFormat()
{
    QTextBlockFormat format;
    format.setProperty(continuesLineProperty, true);
    return format;
}

bool IsLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::ParagraphSeparator ||
           character == QChar::LineSeparator;
}

// The text with each of its line breaks as one line separator.
QString WithLineSeparators(const QString& text)
{
    QString separated;
    separated.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (!IsLineBreak(text[index])) {
            separated.append(text[index]);
            continue;
        }
        if (text[index] == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
            ++index;
        separated.append(QChar::LineSeparator);
    }
    return separated;
}

// Where the paragraph from start ends: after the last line break or else the last blank of the
// second half of the longest paragraph, when there is one, and never inside a surrogate pair.
qsizetype PieceEnd(QStringView text, qsizetype start)
{
    if (text.size() - start <= CTextBox::pieceLength)
        return text.size();
    const qsizetype half = start + CTextBox::pieceLength / 2;
    qsizetype end = start + CTextBox::pieceLength;
    const QStringView secondHalf = text.sliced(half, end - half);
    for (QChar cut : {QChar(QChar::LineSeparator), QChar(u' ')}) {
        const qsizetype found = secondHalf.lastIndexOf(cut);
        if (found >= 0)
            return half + found + 1;
    }
    if (text[end - 1].isHighSurrogate())
        --end;
    return end;
}

bool IsPlainBackspace(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
}

} // namespace

CTextBox::CTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!showing)
            edited = true;
    });
}

bool CTextBox::ContinuesLine(const QTextBlock& block)
{
    return block.blockFormat().boolProperty(continuesLineProperty);
}

void CTextBox::ShowText(const std::string& text)
{
    shownText = text;
    showing = true;
    setPlainText(QString());
    QTextDocument* shown = document();
    shown->setUndoRedoEnabled(false);
    QTextCursor cursor(shown);
    // One change for the whole text, so that the layout waits until a paragraph comes into view.
    cursor.beginEditBlock();
    InsertText(cursor, Windows1252::ToQString(text));
    cursor.endEditBlock();
    shown->setUndoRedoEnabled(true);
    shown->setModified(false);
    moveCursor(QTextCursor::Start);
    showing = false;
    edited = false;
}

std::string CTextBox::Text() const
{
    if (!edited)
        return shownText;
    return Windows1252::FromQString(JoinedText(0, document()->characterCount() - 1, QStringLiteral("\r\n")));
}

void CTextBox::InsertText(QTextCursor& cursor, const QString& text)
{
    const int from = cursor.position();
    cursor.insertText(WithLineSeparators(text));
    CutLongParagraphs(*cursor.document(), from, cursor.position());
}

void CTextBox::CutLongParagraphs(QTextDocument& document, int from, int to)
{
    struct Cut
    {
        int position; // of the first character after the cut
        bool atLineBreak;
    };
    std::vector<Cut> cuts;
    const QTextBlock last = document.findBlock(to);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype start = 0, end = 0; (end = PieceEnd(text, start)) < text.size(); start = end)
            cuts.push_back({block.position() + int(end), text[end - 1] == QChar::LineSeparator});
        if (block == last)
            break;
    }
    // From the last cut back, so that each position still holds when its turn comes.
    QTextCursor cutter(&document);
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        cutter.setPosition(cut->position);
        // At a line break the paragraph ends in its place; elsewhere the next one goes on with
        // the line.
        if (cut->atLineBreak) {
            cutter.setPosition(cut->position - 1, QTextCursor::KeepAnchor);
            cutter.insertBlock(QTextBlockFormat());
        } else {
            cutter.insertBlock(CutFormat());
        }
    }
}

QString CTextBox::JoinedText(int from, int to, const QString& lineBreak) const
{
    QString joined;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // A line break ends the paragraph before this one, inside the range, unless the box cut
        // the line there.
        if (block.position() > from && !ContinuesLine(block))
            joined += lineBreak;
        const int begin = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        joined += block.text().mid(begin, end - begin);
    }
    joined.replace(QChar::LineSeparator, lineBreak);
    return joined;
}

bool CTextBox::DeleteAcrossCut(bool backwards)
{
    QTextCursor cursor = textCursor();
    const auto atCut = [&cursor, backwards] {
        if (backwards)
            return cursor.atBlockStart() && ContinuesLine(cursor.block());
        return cursor.atBlockEnd() && cursor.block().next().isValid() && ContinuesLine(cursor.block().next());
    };
    if (cursor.hasSelection() || !atCut())
        return false;
    while (atCut())
        cursor.movePosition(backwards ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
    if (backwards) {
        cursor.deletePreviousChar();
        setTextCursor(cursor);
    } else {
        // The caret stays where it was, before the character removed.
        cursor.deleteChar();
    }
    return true;
}

void CTextBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::InsertParagraphSeparator)) {
            // A line break in the paragraph: a new one would take the mark of a cut paragraph.
            QTextCursor cursor = textCursor();
            cursor.insertText(QString(QChar::LineSeparator));
            setTextCursor(cursor);
            ensureCursorVisible();
            return;
        }
        if ((IsPlainBackspace(event) && DeleteAcrossCut(true)) ||
            (event->matches(QKeySequence::Delete) && DeleteAcrossCut(false))) {
            ensureCursorVisible();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    InsertText(cursor, source->text());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* CTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(JoinedText(cursor.selectionStart(), cursor.selectionEnd(), QStringLiteral("\n")));
    return data;
}
