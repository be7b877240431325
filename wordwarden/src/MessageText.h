#pragma once

#include <string>

namespace NsLexaSDK {

// Indexes of the standard message texts.
enum ErrorMessageIndex
{
    MsgInvalidArgument = 0,
    MsgNotInitialized = 1,
    MsgFileOpen = 2,
    MsgFileClose = 3,
    MsgFileRead = 4,
    MsgFileWrite = 5,
    MsgLineFormat = 6,
    MsgNumberFormat = 7,
    MsgParsingFailed = 8,
    MsgUnknownTag = 9,
    MsgUnknownDictionary = 10,
    MsgNotSupported = 11,
    MsgInternalError = 12,
};

// Longest description an exception keeps.
inline constexpr std::size_t MaxMessageLength = 43008;

// The standard text of an index; the empty text outside the table.
const char* ErrorMessage(int index);

// Puts argument in place of the first "%s" of format. Nothing else of either text is interpreted, so
// text from files can never act as a format.
std::string FormatMessage(const char* format, const char* argument);

// "\nFile <path>" or "\nFile <path>, line <n>" when the line is not negative.
std::string DataFileSuffix(const char* dataFile, int dataLine);

// "\nThrown at <module>, <line>", or nothing without a module.
std::string ThrowSiteSuffix(const char* sourceFile, int sourceLine);

// Cuts a description to MaxMessageLength.
std::string Bounded(std::string text);

} // namespace NsLexaSDK
