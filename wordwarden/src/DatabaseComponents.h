#pragma once

namespace NsLexaSDK {

class CMistyperDB;
class CSoundexDB;
class CSpellerConfig;
class CSpellerDB;
class IDictionary;

// Typed access to the components of a loaded database; a missing component throws the library's
// internal error (a loaded database always has them).
const CSoundexDB& SoundexOf(const CSpellerDB& db);
const CMistyperDB& MistyperOf(const CSpellerDB& db);
const IDictionary& MainDictionaryOf(const CSpellerDB& db);
// The composite dictionary, or the main one when there is no composite.
const IDictionary& DictionaryOf(const CSpellerDB& db);
// Null when the database has no options component.
const CSpellerConfig* ConfigOf(const CSpellerDB& db);

} // namespace NsLexaSDK
