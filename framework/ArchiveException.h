#pragma once

#include "framework/Exception.h"

// A failure of the archive itself: data that ends early or does not have the stored form, or a
// read or write that the archive's mode does not allow.
class CArchiveException : public CException
{
public:
    enum class Cause
    {
        none,
        genericException,
        readOnly,  // a write on an archive that is loading
        endOfFile, // the data ends before the field does
        writeOnly, // a read on an archive that is storing
        badIndex,  // a class or object reference that names nothing usable
        badClass,  // a class name that is not registered, or an object of the wrong kind
        badSchema, // a class stored with another schema than the registered one
    };

    explicit CArchiveException(Cause cause);

    Cause GetCause() const { return cause; }

    // The data could not have been written by the program: the user is told the file has an
    // unexpected format.
    bool IsFormatError() const;

private:
    Cause cause;
};
