#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One choice of a file dialog's filter string "Description|*.a;*.b|Other|*.*||".
struct FileFilter
{
    QString description;
    QStringList patterns;

    // The pairs of the filter string in order. A description without patterns ends the list;
    // empty patterns are dropped.
    static std::vector<FileFilter> Parse(const QString& filter);

    // The form Qt's dialogs filter by: the description followed by its patterns in parentheses
    // ("*.*" as "*"). The dialogs show only the description, which often names the patterns itself.
    QString QtNameFilter() const;
};
