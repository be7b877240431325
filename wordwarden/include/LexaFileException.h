#pragma once

#include "LexaException.h"

namespace NsLexaSDK {

// A failure about a data file; the description names the file and, when known, its line.
class WW_API CLexaFileException : public CLexaException
{
public:
    CLexaFileException(int messageIndex, const char* dataFile, int dataLine, const char* sourceFile,
                       int sourceLine, int code);
    CLexaFileException(const char* text, const char* dataFile, int dataLine, const char* sourceFile,
                       int sourceLine, int code);
    CLexaFileException(int messageIndex, const char* argument, const char* dataFile, int dataLine,
                       const char* sourceFile, int sourceLine, int code);
    CLexaFileException(const char* format, const char* argument, const char* dataFile, int dataLine,
                       const char* sourceFile, int sourceLine, int code);
    ~CLexaFileException() override;
};

} // namespace NsLexaSDK
