/*
 * Brings list picks, Return and loss of focus to one comparison with the text last shown, so a
 * change is announced once however many of these events follow it.
 */
#include "dialogs/PageComboBox.h"

#include <QFocusEvent>
#include <QLineEdit>

CPageComboBox::CPageComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, &CPageComboBox::EmitIfChanged);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &CPageComboBox::EmitIfChanged);
}

void CPageComboBox::ShowText(const QString& text)
{
    const int index = findText(text, Qt::MatchFixedString);
    setCurrentIndex(index);
    // Written after the index, because selecting -1 blanks the edit of a text that has no item.
    setEditText(index >= 0 ? itemText(index) : text);
    shown = currentText();
}

void CPageComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The list dropping down takes the focus for a moment only.
    if (event->reason() != Qt::PopupFocusReason)
        EmitIfChanged();
}

void CPageComboBox::EmitIfChanged()
{
    if (currentText() == shown)
        return;
    // Stored before the signal, so a focus change caused by a handler finds nothing new.
    shown = currentText();
    emit chosen();
}
