/*
 * Scans config.dat for its first WORDWARDEN_SUBDIR line and resolves the value against the base
 * folder, which is also the answer when the file cannot be opened.
 */
#include "document/WordDatabaseFolder.h"

#include <QDir>
#include <QFile>

QString WordDatabaseFolder(const QString& baseFolder)
{
    QFile config(QDir(baseFolder).filePath(QStringLiteral("config.dat")));
    if (!config.open(QIODevice::ReadOnly | QIODevice::Text))
        return baseFolder;
    const QByteArray key = "WORDWARDEN_SUBDIR=";
    while (!config.atEnd()) {
        const QByteArray line = config.readLine().trimmed();
        if (line.startsWith('#') || !line.startsWith(key))
            continue;
        QString folder = QString::fromLocal8Bit(line.mid(key.size()));
        if (folder.startsWith(QLatin1String("./")))
            folder.remove(0, 2);
        // filePath returns an absolute folder unchanged, so only a relative one is joined to the
        // base.
        return QDir::cleanPath(QDir(baseFolder).filePath(folder));
    }
    return baseFolder;
}
