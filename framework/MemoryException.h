#pragma once

#include "framework/Exception.h"

// A size read from outside that is too large to allocate, or an allocation that failed.
class CMemoryException : public CException
{
public:
    CMemoryException()
        : CException("Out of memory.")
    {}
};
