#pragma once

#include <QTextEdit>

#include <string>

// The small multi-line editor that the card view opens over a text element for typing on the
// card. Return starts a new line; a click elsewhere, Escape or Tab ends the edit and keeps the
// text, which it hands to the view once, with its lines joined by "\r\n", before it goes. Text
// that a card cannot hold (characters outside Windows-1252) is kept as "?", and the user is told.
class CEditText : public QTextEdit
{
    Q_OBJECT

public:
    static constexpr int controlId = 1001;
    // Over the card view's client area (parent); the focus returns to cardView when the edit ends.
    // The text stands left, centred or right, as the element's horizontal alignment 0, 1 or 2.
    CEditText(QWidget* parent, QWidget* cardView, int hAlign);

    // Shows the text (cp1252, lines split at "\r\n" or "\n") all selected, and takes the focus.
    void Start(const std::string& text);
    // Closes the editor without handing its text on, for an element that is gone.
    void Abandon();

    static const char* const outsideCodePageMessage;

signals:
    // The edit ended; the editor deletes itself afterwards.
    void editEnded(const std::string& text);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The typed text with "\r\n" between its lines.
    QString TypedText() const;
    void End();

    QWidget* cardView;
    bool ended = false;
};
