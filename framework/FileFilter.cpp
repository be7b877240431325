#include "framework/FileFilter.h"

std::vector<FileFilter> FileFilter::Parse(const QString& filter)
{
    std::vector<FileFilter> filters;
    const QStringList pieces = filter.split(QLatin1Char('|'));
    for (qsizetype index = 0; index + 1 < pieces.size(); index += 2) {
        const QString description = pieces[index].trimmed();
        QStringList patterns;
        for (const QString& pattern : pieces[index + 1].split(QLatin1Char(';'))) {
            if (!pattern.trimmed().isEmpty())
                patterns.append(pattern.trimmed());
        }
        if (description.isEmpty() || patterns.isEmpty())
            break;
        filters.push_back({description, patterns});
    }
    return filters;
}

QString FileFilter::QtNameFilter() const
{
    const QString suffix = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    if (description.endsWith(suffix))
        return description;
    return description + QLatin1Char(' ') + suffix;
}
