/*
 * Keeps the text last shown to tell whether the user changed it; the Take functions then parse the
 * text, show the corrected form and return its value.
 */
#include "dialogs/PageEdit.h"

#include "dialogs/PageUnits.h"
#include "framework/LeadingNumber.h"

CPageEdit::CPageEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Return and a later loss of focus can both finish one edit; after a Take function has stored
    // the text, the second finds it unchanged.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (text() != shown)
            emit left();
    });
}

CPageEdit::CPageEdit(const char* objectName, QWidget* parent)
    : CPageEdit(parent)
{
    setObjectName(QLatin1String(objectName));
}

void CPageEdit::ShowText(const QString& text)
{
    shown = text;
    setText(text);
}

std::int32_t CPageEdit::TakePosition()
{
    QString typed = text();
    const double number = PageUnits::TakePosition(typed);
    ShowText(typed);
    return PageUnits::PositionValue(number);
}

std::int32_t CPageEdit::TakeSize(const QString& resetText, double resetValue)
{
    double number = LeadingDouble(text().toStdString());
    if (!PageUnits::IsSizeInRange(number)) {
        ShowText(resetText);
        number = resetValue;
    } else {
        // An accepted size is not filtered and stays as typed.
        ShowText(text());
    }
    return PageUnits::SizeValue(number);
}

int CPageEdit::TakeRotation()
{
    const QString filtered = PageUnits::FilterIntegerText(text());
    const long long typed = LeadingInt(filtered.toStdString());
    const int rotation = PageUnits::ReduceRotation(typed);
    // 725 becomes 5 and is shown so.
    ShowText(rotation == typed ? filtered : QString::number(rotation));
    return rotation;
}
