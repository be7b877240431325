#pragma once

#include <QString>
#include <QStringList>

// The most recently opened card files, newest first, kept in the settings section
// "Recent File List" as "File1" to "File<n>".
class CRecentFileList
{
public:
    explicit CRecentFileList(int size);

    void Load();
    void Save() const;

    // Puts the path first; an entry for the same file moves up instead of appearing twice.
    void Add(const QString& path);
    void Remove(int index);

    int Size() const { return size; }
    const QStringList& Entries() const { return entries; }
    // The menu text of an entry: "&1 path", a long path shortened, with '&' in the path doubled.
    QString MenuText(int index) const;

private:
    int size;
    QStringList entries;
};
