/*
 * Carries the text of a standard library exception into the library's own family.
 */
#include "LexaSTLException.h"

#include <cstring>

namespace NsLexaSDK {

CLexaSTLException::CLexaSTLException(const std::exception& caught, const char* sourceFile, int sourceLine,
                                     int code)
    : CLexaBaseException(sourceFile, sourceLine, code)
    , text{}
{
    const char* what = caught.what();
    if (what) {
        // Copies the text because what belongs to the caught exception. The array starts zeroed
        // and its last byte is not written, so a cut text stays terminated.
        std::strncpy(text, what, TextCapacity - 1);
    }
}

CLexaSTLException::~CLexaSTLException() = default;

const char* CLexaSTLException::GetDescription() const
{
    return text;
}

} // namespace NsLexaSDK
