#include "dialogs/PageEdit.h"

CPageEdit::CPageEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (text() != shown)
            emit left();
    });
}

void CPageEdit::ShowText(const QString& text)
{
    shown = text;
    setText(text);
}
