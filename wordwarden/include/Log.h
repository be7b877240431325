#pragma once

#include <iosfwd>

namespace NsLexaSDK {

// The trace sink of the candidate generators: they write only while a client points it at a stream.
class CLog
{
public:
    std::ostream* stream = nullptr;
};

} // namespace NsLexaSDK
