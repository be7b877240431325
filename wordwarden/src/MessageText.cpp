/*
 * Builds the pieces of exception descriptions: standard messages by index, one inserted argument,
 * and suffixes for the data file and the throw site. The exception classes join these pieces and
 * cut the result with Bounded.
 */
#include "MessageText.h"

#include <array>

namespace NsLexaSDK {

namespace {

// The position is the message index, so the order must match ErrorMessageIndex. Entries with %s
// expect an argument through FormatMessage.
constexpr std::array<const char*, 13> ErrorMessages = {
    "Invalid function argument",
    "Class %s should be initialized before processing",
    "Error occured during file opening",
    "Error occured during file closing",
    "Error occured during file reading",
    "Error occured during file writing",
    "Incorrect format of line:\n%s",
    "Incorrect format of number: %s",
    "Data parsing failed",
    "Unknown tag: %s",
    "Unknown semantic dictionary: %s",
    "Operation is not supported: %s",
    "Internal error: %s",
};

} // namespace

const char* ErrorMessage(int index)
{
    if (index < 0 || index >= static_cast<int>(ErrorMessages.size())) {
        return "";
    }
    return ErrorMessages[static_cast<std::size_t>(index)];
}

std::string FormatMessage(const char* format, const char* argument)
{
    std::string text = format ? format : "";
    // The text is searched once, so a %s inside the argument is not replaced in turn. A null
    // argument removes the placeholder.
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, argument ? argument : "");
    }
    return Bounded(std::move(text));
}

std::string DataFileSuffix(const char* dataFile, int dataLine)
{
    std::string suffix = "\nFile ";
    suffix += dataFile ? dataFile : "";
    if (dataLine >= 0) {
        suffix += ", line " + std::to_string(dataLine);
    }
    return suffix;
}

std::string ThrowSiteSuffix(const char* sourceFile, int sourceLine)
{
    if (!sourceFile) {
        return {};
    }
    return "\nThrown at " + std::string(sourceFile) + ", " + std::to_string(sourceLine);
}

std::string Bounded(std::string text)
{
    if (text.size() > MaxMessageLength) {
        text.resize(MaxMessageLength);
    }
    return text;
}

} // namespace NsLexaSDK
