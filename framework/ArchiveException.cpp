#include "framework/ArchiveException.h"

namespace {

const char* MessageOf(CArchiveException::Cause cause)
{
    using Cause = CArchiveException::Cause;
    switch (cause) {
    case Cause::none:
        return "No error occurred.";
    case Cause::readOnly:
        return "Tried to write to an archive that is being read.";
    case Cause::writeOnly:
        return "Tried to read from an archive that is being written.";
    case Cause::endOfFile:
    case Cause::badIndex:
    case Cause::badClass:
    case Cause::badSchema:
        return "Unexpected file format.";
    case Cause::genericException:
        break;
    }
    return "An unknown error occurred while reading or writing a file.";
}

} // namespace

CArchiveException::CArchiveException(Cause cause)
    : CException(MessageOf(cause))
    , cause(cause)
{}

bool CArchiveException::IsFormatError() const
{
    return cause == Cause::endOfFile || cause == Cause::badIndex || cause == Cause::badClass ||
           cause == Cause::badSchema;
}
