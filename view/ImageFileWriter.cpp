#include "view/ImageFileWriter.h"

#include "view/ExportFileName.h"
#include "view/GifWriter.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

constexpr int jpegQuality = 98;
// Qt's PNG writer turns quality 80 into zlib's fastest level: a sheet at 300 dpi is written in
// about two thirds of the time of the default level, in a file about a third larger (still lossless).
constexpr int pngQuality = 80;

// The format name of Qt's image writer for the extension.
QByteArray WriterFormat(const QString& extension)
{
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return "jpeg";
    if (extension == QLatin1String("tif"))
        return "tiff";
    if (extension == QLatin1String("png"))
        return "png";
    return "bmp";
}

} // namespace

bool SaveImageFile(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString extension = ExtractExtension(path).toLower();
    bool written = false;
    if (extension == QLatin1String("gif")) {
        written = WriteGif(picture, file);
    } else {
        const QByteArray format = WriterFormat(extension);
        QImageWriter writer(&file, format);
        if (format == "jpeg")
            writer.setQuality(jpegQuality);
        else if (format == "png")
            writer.setQuality(pngQuality);
        written = writer.write(picture);
    }
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
