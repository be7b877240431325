/*
 * Forwards writes, seeks and size to a file the caller has already opened, and records the first
 * write error.
 */
#include "output/CheckedFileWriter.h"

#include <QFileDevice>

#include <cerrno>

CCheckedFileWriter::CCheckedFileWriter(QFileDevice& file)
    : file(file)
{
    setOpenMode(QIODevice::WriteOnly);
}

bool CCheckedFileWriter::seek(qint64 position)
{
    return QIODevice::seek(position) && file.seek(position);
}

qint64 CCheckedFileWriter::size() const
{
    return file.size();
}

qint64 CCheckedFileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 CCheckedFileWriter::writeData(const char* data, qint64 length)
{
    // Cleared so that an error left by an earlier call is not taken for this write's cause.
    errno = 0;
    const qint64 written = file.write(data, length);
    if (written != length && failure == 0)
        failure = errno != 0 ? errno : EIO;
    return written;
}
