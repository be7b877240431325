#pragma once

#include "LexaBaseException.h"

namespace NsLexaSDK {

// Memory exhausted inside the library.
class WW_API CLexaMemoryException : public CLexaBaseException
{
public:
    CLexaMemoryException(const char* sourceFile, int sourceLine, int code);
    ~CLexaMemoryException() override;

    const char* GetDescription() const override;
};

} // namespace NsLexaSDK
