#pragma once

class QImage;
class QString;

// Writes a picture with the encoder its file name's extension asks for (in any letter case):
// "jpg" and "jpeg" JPEG at quality 98, "gif" GIF, "tif" TIFF, "png" PNG, anything else BMP. The
// picture's own resolution is stored with it (GIF has no place for one). The file is replaced
// only once the new one is complete; false leaves an existing file as it was, and puts the
// system's words for the failure into failure when it is given.
bool SaveImageFile(const QImage& picture, const QString& path, QString* failure = nullptr);
