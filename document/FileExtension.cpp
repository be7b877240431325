/*
 * Scans back from the end for the last dot: "a.tar.gz" gives ".gz".
 */
#include "document/FileExtension.h"

QString GetFileExtension(const QString& path)
{
    for (qsizetype index = path.size() - 1; index >= 1; --index) {
        if (path[index] == QLatin1Char('.'))
            return path.mid(index);
    }
    return QString();
}
