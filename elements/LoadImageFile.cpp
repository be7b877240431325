#include "elements/LoadImageFile.h"

#include "elements/PicturePixels.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

namespace {

// No picture that a card can hold comes in a larger file; anything beyond is not read into memory.
constexpr qint64 maxFileBytes = qint64(256) * 1024 * 1024;

bool FitsCardFile(const QSize& size)
{
    return size.width() <= PicturePixels::maxSide && size.height() <= PicturePixels::maxSide;
}

} // namespace

QImage LoadImageFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const qint64 length = file.size();
    if (length <= 0 || length > maxFileBytes)
        return QImage();
    QByteArray bytes = file.read(length);
    file.close();
    if (bytes.size() != length)
        return QImage();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The declared size is checked before the pixels are allocated.
    if (reader.size().isValid() && !FitsCardFile(reader.size()))
        return QImage();
    QImage picture = reader.read();
    if (picture.isNull() || !FitsCardFile(picture.size()))
        return QImage();
    return picture;
}
