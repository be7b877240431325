#pragma once

namespace NsLexaSDK {

// The ranked list of words that a check hands out; the client releases it with Destroy.
class ICandidates
{
public:
    virtual void Destroy() = 0;
    virtual int Count() const = 0;
    virtual const void* Next(const void* cursor, const char** word, char* weight) const = 0;
    virtual const void* First() const = 0;
    virtual const char* Get(unsigned int index, char* weight) const = 0;
    virtual ~ICandidates() = default;
};

} // namespace NsLexaSDK
