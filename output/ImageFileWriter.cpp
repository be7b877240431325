#include "output/ImageFileWriter.h"

#include "output/CheckedFileWriter.h"
#include "output/ExportFileName.h"
#include "output/GifWriter.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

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

namespace {

bool Failed(QSaveFile& file, const QString& cause, QString* failure)
{
    if (failure)
        *failure = cause;
    file.cancelWriting();
    return false;
}

QString SystemCause(int systemError)
{
    return QString::fromLocal8Bit(std::strerror(systemError));
}

} // namespace

bool SaveImageFile(const QImage& picture, const QString& path, QString* failure)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(file, errno != 0 ? SystemCause(errno) : file.errorString(), failure);
    CCheckedFileWriter device(file);
    const QString extension = ExtractExtension(path).toLower();
    bool written = false;
    if (extension == QLatin1String("gif")) {
        written = WriteGif(picture, device);
    } else {
        const QByteArray format = WriterFormat(extension);
        QImageWriter writer(&device, format);
        if (format == "jpeg")
            writer.setQuality(jpegQuality);
        else if (format == "png")
            writer.setQuality(pngQuality);
        written = writer.write(picture);
    }
    if (device.Failure() != 0)
        return Failed(file, SystemCause(device.Failure()), failure);
    if (!written)
        return Failed(file, QStringLiteral("the picture could not be encoded"), failure);
    return file.commit() || Failed(file, file.errorString(), failure);
}
