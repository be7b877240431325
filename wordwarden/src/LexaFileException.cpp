/*
 * Exception about a data file, adding the file's path and line to the message. The four
 * constructors mirror the ways of giving a message in CLexaException and send it through Describe,
 * then pass the finished text on with the Composed tag so that the throw site is not appended
 * twice.
 */
#include "LexaFileException.h"

#include "MessageText.h"

namespace NsLexaSDK {

namespace {

std::string Describe(const std::string& message, const char* dataFile, int dataLine, const char* sourceFile,
                     int sourceLine)
{
    return message + DataFileSuffix(dataFile, dataLine) + ThrowSiteSuffix(sourceFile, sourceLine);
}

} // namespace

// A negative dataLine leaves the line number out; callers pass -1 when the trouble concerns the
// file as a whole.
CLexaFileException::CLexaFileException(int messageIndex, const char* dataFile, int dataLine,
                                       const char* sourceFile, int sourceLine, int code)
    : CLexaException(Composed{},
                     Describe(ErrorMessage(messageIndex), dataFile, dataLine, sourceFile, sourceLine),
                     sourceFile, sourceLine, code)
{}

CLexaFileException::CLexaFileException(const char* text, const char* dataFile, int dataLine,
                                       const char* sourceFile, int sourceLine, int code)
    : CLexaException(Composed{}, Describe(text ? text : "", dataFile, dataLine, sourceFile, sourceLine),
                     sourceFile, sourceLine, code)
{}

// The argument goes into the message before the file is appended, so a %s within the path is left
// as it is.
CLexaFileException::CLexaFileException(int messageIndex, const char* argument, const char* dataFile,
                                       int dataLine, const char* sourceFile, int sourceLine, int code)
    : CLexaException(Composed{},
                     Describe(FormatMessage(ErrorMessage(messageIndex), argument), dataFile, dataLine,
                              sourceFile, sourceLine),
                     sourceFile, sourceLine, code)
{}

CLexaFileException::CLexaFileException(const char* format, const char* argument, const char* dataFile,
                                       int dataLine, const char* sourceFile, int sourceLine, int code)
    : CLexaException(Composed{},
                     Describe(FormatMessage(format, argument), dataFile, dataLine, sourceFile, sourceLine),
                     sourceFile, sourceLine, code)
{}

CLexaFileException::~CLexaFileException() = default;

} // namespace NsLexaSDK
