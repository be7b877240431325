#pragma once

#include "LexaBaseException.h"

#include <exception>

namespace NsLexaSDK {

// A standard-library or Boost failure, carrying the start of its what() text.
class WW_API CLexaSTLException : public CLexaBaseException
{
public:
    static constexpr int TextCapacity = 150;

    CLexaSTLException(const std::exception& caught, const char* sourceFile, int sourceLine, int code);
    ~CLexaSTLException() override;

    const char* GetDescription() const override;

private:
    char text[TextCapacity];
};

} // namespace NsLexaSDK
