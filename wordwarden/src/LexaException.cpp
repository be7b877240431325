/*
 * Exception with a composed text. The public constructors differ in where the message comes from,
 * a table index or a given text, with or without an argument to insert. Each appends the throw
 * site and delegates to the one constructor that takes the Composed tag, which stores the result.
 */
#include "LexaException.h"

#include "MessageText.h"

namespace NsLexaSDK {

CLexaException::CLexaException(int messageIndex, const char* sourceFile, int sourceLine, int code)
    : CLexaException(Composed{}, ErrorMessage(messageIndex) + ThrowSiteSuffix(sourceFile, sourceLine),
                     sourceFile, sourceLine, code)
{}

// A null text counts as empty, so the description is then just the throw site.
CLexaException::CLexaException(const char* text, const char* sourceFile, int sourceLine, int code)
    : CLexaException(Composed{}, (text ? text : "") + ThrowSiteSuffix(sourceFile, sourceLine), sourceFile,
                     sourceLine, code)
{}

CLexaException::CLexaException(int messageIndex, const char* argument, const char* sourceFile, int sourceLine,
                               int code)
    : CLexaException(Composed{},
                     FormatMessage(ErrorMessage(messageIndex), argument) +
                         ThrowSiteSuffix(sourceFile, sourceLine),
                     sourceFile, sourceLine, code)
{}

// The argument replaces the first %s of the format by plain text substitution, so percent signs
// inside the argument have no effect.
CLexaException::CLexaException(const char* format, const char* argument, const char* sourceFile,
                               int sourceLine, int code)
    : CLexaException(Composed{}, FormatMessage(format, argument) + ThrowSiteSuffix(sourceFile, sourceLine),
                     sourceFile, sourceLine, code)
{}

// The length limit is applied after the throw site was appended, so an overlong description loses
// its end, the throw site first.
CLexaException::CLexaException(Composed, std::string description, const char* sourceFile, int sourceLine,
                               int code)
    : CLexaBaseException(sourceFile, sourceLine, code)
    , message(Bounded(std::move(description)))
{}

CLexaException::~CLexaException() = default;

const char* CLexaException::GetDescription() const
{
    return message.c_str();
}

const char* CLexaException::GetCategory() const
{
    // Codes 2, 3 and 4 have their own category text; any other code gets the general one.
    switch (GetCode()) {
    case 2:
        return "Error occured during semantic module initialization";
    case 3:
        return "Error occured during text processing";
    case 4:
        return "Error occured during file opening";
    default:
        return "Unknown error";
    }
}

} // namespace NsLexaSDK
