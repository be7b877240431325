#include "app/RecentFileList.h"

#include "framework/Settings.h"

#include <QFileInfo>

namespace {
bool SameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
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
    QString path = entries.value(index);
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(path);
}
