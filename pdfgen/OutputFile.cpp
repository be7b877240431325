/*
 * Writes a file through a raw descriptor, where -1 means closed or failed and a nonzero cause
 * marks a failure for good. After a failure further writes do nothing and Close returns false, so
 * a caller may write everything and check once at the end.
 */
#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

OutputFile::OutputFile(const std::string& name)
    : name(name)
    , descriptor(::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))
{
    if (descriptor < 0)
        cause = errno;
}

OutputFile::~OutputFile()
{
    if (descriptor >= 0)
        Abandon();
}

void OutputFile::Write(const unsigned char* bytes, std::size_t size)
{
    while (descriptor >= 0 && size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of nothing sets no errno, so EIO keeps the cause nonzero and the loop from
            // spinning.
            cause = written < 0 ? errno : EIO;
            Abandon();
            return;
        }
        bytes += written;
        size -= std::size_t(written);
    }
}

bool OutputFile::Close()
{
    if (descriptor >= 0) {
        const int closing = descriptor;
        // Cleared first, so the destructor does not close the number again.
        descriptor = -1;
        // Some file systems report a failed write only here.
        if (::close(closing) != 0 && errno != EINTR) {
            // Kept before unlink, which may change errno.
            cause = errno;
            ::unlink(name.c_str());
        }
    }
    return cause == 0;
}

std::string OutputFile::Error() const
{
    return std::strerror(cause);
}

void OutputFile::Abandon()
{
    ::close(descriptor);
    descriptor = -1;
    ::unlink(name.c_str());
}
