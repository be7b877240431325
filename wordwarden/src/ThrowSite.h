#pragma once

// Throw sites name their module by a fixed name and their line, never a build path.
#define LEXA_SITE(module) module, __LINE__, 0

namespace NsLexaSDK::Module {

inline constexpr const char* Wordwarden = "Wordwarden";
inline constexpr const char* SpellCheck = "SpellCheck";
inline constexpr const char* Candidate = "Candidate";
inline constexpr const char* Dictionary = "Dictionary";
inline constexpr const char* SpellerDB = "SpellerDB";
inline constexpr const char* LexaConfigLoader = "LexaConfigLoader";
inline constexpr const char* CryptoStream = "CryptoStream";

} // namespace NsLexaSDK::Module
