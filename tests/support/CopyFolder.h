#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Copies a folder with everything in it, so a test can change files the build made (the word
// database's user word list, say) without touching the originals.
inline bool CopyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!CopyFolder(source.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}
