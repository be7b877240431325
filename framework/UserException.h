#pragma once

#include "framework/Exception.h"

// A failure that the user has already been told about (a refused file, a cancelled step):
// whoever catches it gives up quietly and shows no message of its own.
class CUserException : public CException
{
public:
    CUserException()
        : CException("The user has been told why the operation stopped.")
    {}
};
