/*
 * Reports a failed memory operation with a fixed literal, so that describing the failure needs no
 * further allocation.
 */
#include "LexaMemoryException.h"

namespace NsLexaSDK {

CLexaMemoryException::CLexaMemoryException(const char* sourceFile, int sourceLine, int code)
    : CLexaBaseException(sourceFile, sourceLine, code)
{}

CLexaMemoryException::~CLexaMemoryException() = default;

const char* CLexaMemoryException::GetDescription() const
{
    return "memory operation failed";
}

} // namespace NsLexaSDK
