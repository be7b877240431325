#pragma once

#include "WordwardenExport.h"

namespace NsLexaSDK {

// Root of every exception the library throws; clients catch it by reference.
class WW_API CLexaBaseException
{
public:
    CLexaBaseException(const char* sourceFile, int sourceLine, int code);
    virtual ~CLexaBaseException();

    virtual const char* GetDescription() const;
    virtual const char* GetSourceFile() const;
    virtual int GetSourceLine() const;
    virtual int GetCode() const;
    virtual const char* GetCategory() const;

private:
    int code;
    const char* sourceFile;
    int sourceLine;
};

} // namespace NsLexaSDK
