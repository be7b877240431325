#pragma once

#include <QComboBox>

// An editable combo box of a property page, whose text the user picks from its list or types.
// The page shows a text with ShowText; when the user picks an item or leaves the box (focus moves
// away, or Return) with a text other than the one shown, it emits chosen(), so tabbing through
// the box applies nothing. Typing completes nothing: what is typed is what counts.
class CPageComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CPageComboBox(QWidget* parent = nullptr);

    // Selects the item of that text (case ignored), or shows the text when there is none, and
    // takes it as the unchanged state.
    void ShowText(const QString& text);

signals:
    void chosen();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void EmitIfChanged();

    QString shown;
};
