/*
 * Splits a filter string into pairs of description and patterns, and writes a pair in the form
 * Qt's dialogs take.
 */
#include "framework/FileFilter.h"

std::vector<FileFilter> FileFilter::Parse(const QString& filter)
{
    std::vector<FileFilter> filters;
    const QStringList pieces = filter.split(QLatin1Char('|'));
    // The closing bars leave empty pieces: "A|*.a||" splits into "A", "*.a" and two empty ones,
    // and that empty pair ends the loop.
    for (qsizetype index = 0; index + 1 < pieces.size(); index += 2) {
        const QString description = pieces[index].trimmed();
        QStringList patterns;
        for (const QString& pattern : pieces[index + 1].split(QLatin1Char(';'))) {
            if (!pattern.trimmed().isEmpty())
                patterns.append(pattern.trimmed());
        }
        // Stopping instead of skipping keeps positions in the result equal to those in the string.
        if (description.isEmpty() || patterns.isEmpty())
            break;
        filters.push_back({description, patterns});
    }
    return filters;
}

QString FileFilter::QtNameFilter() const
{
    QStringList qtPatterns;
    for (const QString& pattern : patterns)
        // "*.*" means every file, also those without an extension, which it would not match in Qt.
        qtPatterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    return description + QStringLiteral(" (") + qtPatterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}
