/*
 * Root of the library's exceptions, holding the place of the throw and a code, with general texts
 * for description and category.
 */
#include "LexaBaseException.h"

namespace NsLexaSDK {

CLexaBaseException::CLexaBaseException(const char* sourceFile, int sourceLine, int code)
    : code(code)
    , sourceFile(sourceFile)
    , sourceLine(sourceLine)
{}

CLexaBaseException::~CLexaBaseException() = default;

const char* CLexaBaseException::GetDescription() const
{
    return "Unknown exception in semantic module";
}

const char* CLexaBaseException::GetSourceFile() const
{
    return sourceFile;
}

int CLexaBaseException::GetSourceLine() const
{
    return sourceLine;
}

int CLexaBaseException::GetCode() const
{
    return code;
}

const char* CLexaBaseException::GetCategory() const
{
    return "Unknown error";
}

} // namespace NsLexaSDK
