#pragma once

#include <QObject>
#include <QRegularExpressionValidator>
#include <QString>

// Dialog controls carry their resource ids as object names, so that tests and the accessibility
// tree find them.
template <class Widget>
Widget* WithControlId(Widget* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

template <class Widget>
Widget* FindControl(const QObject& dialog, int id)
{
    return dialog.findChild<Widget*>(QString::number(id));
}

// An edit that takes digits only.
template <class Edit>
Edit* DigitsOnly(Edit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}
