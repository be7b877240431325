/*
 * Prints strings, string lists and rectangles for GoogleTest, which finds the overloads by
 * argument-dependent lookup because they share the global namespace with the Qt types.
 */
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for the Qt values tests compare.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    // The separator goes before every item but the first, as in {"a", "b"}.
    for (qsizetype index = 0; index < list.size(); ++index)
        *out << (index ? ", \"" : "\"") << list[index].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}
