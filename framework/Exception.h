#pragma once

#include <stdexcept>
#include <string>

// The root of the framework's failures. Each carries the message that explains it; code that
// reports a failed open or save turns it into the user's message with SaveLoadErrorMessage.
class CException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
