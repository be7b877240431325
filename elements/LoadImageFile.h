#pragma once

#include <QImage>
#include <QString>

// Reads the picture file whole and decodes it from memory: BMP, JPEG, GIF, PNG or TIFF, told
// apart by their content, not by the file's extension (a GIF or TIFF gives its first frame). A
// file that cannot be read or decoded, or whose picture is larger than a card file can hold, gives
// a null image, never an empty picture.
QImage LoadImageFile(const QString& path);
