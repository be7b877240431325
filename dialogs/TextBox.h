#pragma once

#include <QPlainTextEdit>

#include <string>

class QTextBlock;

// A multi-line edit of one of the program's texts (Windows-1252, lines joined by "\r\n"), as the
// dialogs and pages show them. Tab moves to the next control. Text gives back exactly the text
// shown until the user changes it.
//
// Laying out one paragraph costs Qt far more than its length (a run of 100,000 characters without
// a blank takes most of a second, a million minutes), and every paragraph costs it a little more
// than its characters. So the box holds the lines of a text as line separators inside paragraphs
// of at most a few thousand characters: a paragraph ends at a line break where it can, else after
// a blank or anywhere, and then the next one is marked as going on with the line. Only the
// paragraphs in view are laid out. These cuts never reach the text: Text, the clipboard,
// Backspace and Delete treat them as no character at all.
class CTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The longest paragraph the box makes; a cut comes after a line break or a blank where one is
    // in the second half of that length.
    static constexpr int pieceLength = 4096;

    explicit CTextBox(QWidget* parent = nullptr);

    // Shows a text, the caret at its start, with nothing to undo.
    void ShowText(const std::string& text);
    // The text shown as it was given or, once the user changed it, as it now reads.
    std::string Text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // Inserts a text at the cursor, inside the caller's edit block: its line breaks ("\r\n", "\r",
    // "\n") as line separators, the paragraphs it lands in cut to at most pieceLength characters.
    static void InsertText(QTextCursor& cursor, const QString& text);
    static void CutLongParagraphs(QTextDocument& document, int from, int to);
    // The characters from one position to another, with lineBreak for each line break.
    QString JoinedText(int from, int to, const QString& lineBreak) const;
    // Backspace and Delete where the box cut a line remove the character beyond the cut.
    bool DeleteAcrossCut(bool backwards);
    // Whether the paragraph goes on with the line of the one before it.
    static bool ContinuesLine(const QTextBlock& block);

    std::string shownText;
    bool showing = false;
    bool edited = false;
};
