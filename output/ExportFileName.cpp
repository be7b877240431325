/*
 * Splits export paths into base and extension and joins them again, with one shared rule for where
 * the extension starts.
 */
#include "output/ExportFileName.h"

#include "document/FileExtension.h"

#include <QStringList>

namespace {

// Where the file name starts.
qsizetype FileNameStart(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the start is 0 and the whole path is the name.
    return path.lastIndexOf(QLatin1Char('/')) + 1;
}

} // namespace

QString StripExtension(const QString& path)
{
    const QString extension = ExtractExtension(path);
    // The extra 1 is the dot: "card.png" has 8 characters, and 8 - 3 - 1 = 4 leaves "card".
    return extension.isEmpty() ? path : path.left(path.size() - extension.size() - 1);
}

QString ExtractExtension(const QString& path)
{
    return GetFileExtension(path.mid(FileNameStart(path))).mid(1);
}

QString SideFileName(const QString& path, int side)
{
    const QString extension = ExtractExtension(path);
    const QString numbered = StripExtension(path) + QString::number(side);
    return extension.isEmpty() ? numbered : numbered + QLatin1Char('.') + extension;
}

bool IsExportType(const QString& type)
{
    static const QStringList types = {QStringLiteral("pdf"),  QStringLiteral("bmp"), QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("png"),
                                      QStringLiteral("tif")};
    return types.contains(type.toLower());
}

ExportFile NameForKind(const QString& typedPath, const QString& kind)
{
    const QString extension = ExtractExtension(typedPath).toLower();
    // The typed path keeps its letter case; just the returned type is lowered.
    if (IsExportType(extension))
        return {typedPath, extension};
    return {typedPath + QLatin1Char('.') + kind, kind.toLower()};
}
