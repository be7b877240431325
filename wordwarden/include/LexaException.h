#pragma once

#include "LexaBaseException.h"

#include <string>

namespace NsLexaSDK {

// A library failure with a message, either one of the standard texts or a text of its own.
class WW_API CLexaException : public CLexaBaseException
{
public:
    CLexaException(int messageIndex, const char* sourceFile, int sourceLine, int code);
    CLexaException(const char* text, const char* sourceFile, int sourceLine, int code);
    CLexaException(int messageIndex, const char* argument, const char* sourceFile, int sourceLine, int code);
    CLexaException(const char* format, const char* argument, const char* sourceFile, int sourceLine,
                   int code);
    ~CLexaException() override;

    const char* GetDescription() const override;
    const char* GetCategory() const override;

protected:
    struct Composed
    {};
    // For the library's derived classes, which compose the whole description themselves, suffixes
    // included. Not exported: clients build exceptions through the public constructors only.
    WW_LOCAL CLexaException(Composed, std::string description, const char* sourceFile, int sourceLine,
                            int code);

private:
    std::string message;
};

} // namespace NsLexaSDK
