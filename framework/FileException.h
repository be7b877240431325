#pragma once

#include "framework/Exception.h"

#include <QString>

class QIODevice;

// A file that cannot be opened, read or written.
class CFileException : public CException
{
public:
    enum class Cause
    {
        genericException,
        fileNotFound,
        accessDenied,
        hardIO, // reading or writing failed after the file was open
    };

    CFileException(Cause cause, const QString& fileName, const QString& reason);

    // The failure the device reports, with its file name when it is a file.
    static CFileException FromDevice(const QIODevice& device);

    Cause GetCause() const { return cause; }
    const QString& FileName() const { return fileName; }

private:
    Cause cause;
    QString fileName;
};
