#pragma once

#include <QString>

// How export file names are made. Only the file name's own last dot counts, so a dotted folder
// name never changes a format, and a name that starts with its only dot (".png") has none.

// The path without the file name's extension and its dot; the whole path when there is none.
QString StripExtension(const QString& path);
// The file name's extension without its dot, as written; empty when there is none.
QString ExtractExtension(const QString& path);
// The file of one side: the number goes before the extension ("card.png", 2: "card2.png").
QString SideFileName(const QString& path, int side);

// Whether the export writes this type (compared in lower case): "pdf", "bmp", "jpg", "jpeg",
// "gif", "png" or "tif".
bool IsExportType(const QString& type);

// A typed name and the kind of file asked for ("png" when the PNG filter was chosen).
struct ExportFile
{
    QString path;
    QString fileType; // lower case
};
// The typed extension decides the format when the export writes it; otherwise (an unknown one,
// or none) "." and the kind are added and the kind decides: "card.txt" with "png" becomes
// "card.txt.png".
ExportFile NameForKind(const QString& typedPath, const QString& kind);
