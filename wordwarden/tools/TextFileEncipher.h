#pragma once

#include <string>

namespace NsLexaSDK::Tools {

// Writes the enciphered twin of a text file (its name followed by "_c"), byte for byte.
// Throws std::runtime_error with the reader's or writer's message on failure.
void EncipherToTwin(const std::string& plainPath);

} // namespace NsLexaSDK::Tools
