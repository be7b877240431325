#pragma once

namespace NsLexaSDK {

class ICandidates;
class IDestructible;

// What Check says about a word.
enum CheckResult
{
    CHECK_IGNORED = 0,
    CHECK_KNOWN = 1,
    CHECK_UNKNOWN = 2,
    CHECK_INVALID = 3,
};

// Given to CreateWordwarden and Init.
enum CheckerFlags
{
    NO_SOUNDEX = 1,
    NO_MISTYPER = 2,
    NO_USERDICTIONARY = 4,
    NO_CONFIG = 8,
};

// Bits of the options word.
enum CheckerOptions
{
    IGNORE_UPPERCASE = 1,
    IGNORE_DIGITS = 2,
    STOP_IF_KNOWN = 4,
    IGNORE_SYMBOLS = 8,
    IGNORE_ALLCAPS = 16,
};

// How a limit for a word's length combines the table's value and the set value.
enum LimitMode
{
    LIMIT_TABLE = 0,
    LIMIT_MIN = 1,
    LIMIT_VALUE = 2,
    LIMIT_MAX = 3,
};

// A spell checker over a loaded database; the client releases it with Destroy.
class ISpellCheck
{
public:
    virtual void Destroy() = 0;
    // Hands out a new candidate list (null first, and null when nothing can be checked).
    virtual int Check(const char* word, ICandidates** candidates) = 0;
    virtual void SetEditLimit(int mode, int edits) = 0;
    virtual int GetEditLimit(int* edits) const = 0;
    virtual void SetWeightLimit(int mode, char weight) = 0;
    virtual int GetWeightLimit(char* weight) const = 0;
    virtual void SetOptions(int options) = 0;
    virtual int GetOptions() const = 0;
    virtual void Init(IDestructible* db, int flags) = 0;
    virtual ~ISpellCheck() = default;
};

} // namespace NsLexaSDK
