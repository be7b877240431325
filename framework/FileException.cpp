/*
 * Builds file failures whose message reads "name: reason", and sorts Qt's device errors into the
 * few causes the program tells apart.
 */
#include "framework/FileException.h"

#include <QFile>
#include <QFileDevice>

CFileException::CFileException(Cause cause, const QString& fileName, const QString& reason)
    : CException((fileName.isEmpty() ? reason : fileName + QStringLiteral(": ") + reason).toStdString())
    , cause(cause)
    , fileName(fileName)
{}

CFileException CFileException::FromDevice(const QIODevice& device)
{
    // Null for a device that is not a file, such as a buffer; only its error string can then be
    // reported.
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (!file)
        return CFileException(Cause::genericException, QString(), device.errorString());

    Cause cause = Cause::genericException;
    switch (file->error()) {
    case QFileDevice::OpenError:
        // OpenError does not say why, so existence is looked up now, after the failure.
        cause = QFile::exists(file->fileName()) ? Cause::genericException : Cause::fileNotFound;
        break;
    case QFileDevice::PermissionsError:
        cause = Cause::accessDenied;
        break;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError:
    case QFileDevice::ResourceError:
        cause = Cause::hardIO;
        break;
    default:
        break;
    }
    return CFileException(cause, file->fileName(), file->errorString());
}
