#pragma once

#include <stdexcept>

namespace NsLexaSDK {

// A failure inside CCryptoTextFile; it never leaves that class.
class CCryptoException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace NsLexaSDK
