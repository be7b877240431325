#include "app/RecentFileList.h"

#include "framework/Settings.h"

#include <QFileInfo>

namespace {

// The longest path the File menu shows in full.
constexpr qsizetype longestShownPath = 30;

bool SameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A long path as the File menu shows it: its first folder, "...", and as many of its last folders
// as fit before the file name; the file name alone when even that is too long.
QString AbbreviatedPath(const QString& path)
{
    if (path.size() <= longestShownPath)
        return path;
    const QString name = QFileInfo(path).fileName();
    const qsizetype firstFolderEnd = path.indexOf(QLatin1Char('/'), 1);
    if (name.size() > longestShownPath || firstFolderEnd < 0)
        return name;
    for (qsizetype cut = path.indexOf(QLatin1Char('/'), firstFolderEnd + 1); cut >= 0;
         cut = path.indexOf(QLatin1Char('/'), cut + 1)) {
        if (firstFolderEnd + 4 + (path.size() - cut) <= longestShownPath)
            return path.left(firstFolderEnd) + QStringLiteral("/...") + path.mid(cut);
    }
    return name;
}

} // namespace

CRecentFileList::CRecentFileList(int size)
    : size(size)
{}

void CRecentFileList::Load()
{
    entries.clear();
    const Settings settings;
    for (int index = 1; index <= size; ++index) {
        const QString path =
            settings.GetQString(Settings::recentFileList, QStringLiteral("File%1").arg(index), {});
        if (!path.isEmpty())
            entries.append(path);
    }
}

void CRecentFileList::Save() const
{
    Settings settings;
    for (int index = 1; index <= size; ++index)
        settings.WriteQString(Settings::recentFileList, QStringLiteral("File%1").arg(index),
                              entries.value(index - 1));
}

void CRecentFileList::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    entries.removeIf([&absolute](const QString& entry) { return SameFile(entry, absolute); });
    entries.prepend(absolute);
    while (entries.size() > size)
        entries.removeLast();
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < entries.size())
        entries.removeAt(index);
}

QString CRecentFileList::MenuText(int index) const
{
    QString path = AbbreviatedPath(entries.value(index));
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(path);
}
