/*
 * Checks one word at a time: a verdict (invalid, ignored, known or unknown) comes with a list of
 * suggestions. Init picks the dictionary and the candidate generator from the flags and the
 * configuration and must succeed before a word can be checked, since the tests read both through
 * pointers. A check runs the ignore rules, then the dictionary and compound tests, and then
 * attaches a deferred search bounded by the edit and weight limits for the word's length. Those
 * limits blend the configured table with the set values. Recent results are cached, so whatever
 * changes a setting has to empty that cache.
 */
#include "SpellCheck.h"

#include "CandidateSearch.h"
#include "Candidates.h"
#include "CompositeGenerator.h"
#include "DatabaseComponents.h"
#include "ExceptionBoundary.h"
#include "IDictionary.h"
#include "LexaException.h"
#include "MessageText.h"
#include "MistyperGenerator.h"
#include "RulesGenerator.h"
#include "SpellerConfig.h"
#include "SpellerDB.h"
#include "ThrowSite.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <algorithm>
#include <cstring>

namespace NsLexaSDK {

namespace {

// Character classes of plain ASCII, whatever the locale.
bool IsUpper(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLetter(unsigned char c)
{
    return IsUpper(c) || (c >= 'a' && c <= 'z');
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

constexpr const char* WordSigns = "-/'` ";

// The test for 0 is needed because strchr also finds the terminating null of WordSigns, which
// would make a null byte pass as a word sign. Bytes above 127 are neither letters nor signs, so
// they count as symbols.
bool IsSymbol(unsigned char c)
{
    return !IsLetter(c) && (c == 0 || !std::strchr(WordSigns, c));
}

// One hyphen, digit or lower-case letter makes this false: "NATO" passes, "A-B" does not.
bool IsAllUpper(const std::string& word)
{
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return IsUpper(static_cast<unsigned char>(c)); });
}

void CheckMode(int mode)
{
    if (mode < LIMIT_TABLE || mode > LIMIT_MAX) {
        throw CLexaException(MsgInvalidArgument, LEXA_SITE(Module::SpellCheck));
    }
}

// Without a table row the set value applies in every mode, LIMIT_TABLE included. With a row of 3
// and a value of 2, LIMIT_MIN gives 2, LIMIT_MAX 3, LIMIT_VALUE 2 and LIMIT_TABLE 3.
template <class T>
T Combine(int mode, const T* table, T value)
{
    if (!table || mode == LIMIT_VALUE) {
        return value;
    }
    switch (mode) {
    case LIMIT_MIN:
        return std::min(*table, value);
    case LIMIT_MAX:
        return std::max(*table, value);
    default:
        return *table;
    }
}

} // namespace

CSpellCheck::CSpellCheck(IDestructible* db, int flags)
{
    Init(db, flags);
}

CSpellCheck::~CSpellCheck() = default;

// A cached verdict and list hold only for the settings they were made with, so the setters and
// Init call this.
void CSpellCheck::ForgetRecentChecks()
{
    recent.clear();
}

// The object deletes itself, so it must have been made with new and must not be touched after this
// call.
void CSpellCheck::Destroy()
{
    delete this;
}

void CSpellCheck::Init(IDestructible* db, int flags)
{
    RunInBoundary(Module::SpellCheck, 397, [&] {
        ForgetRecentChecks();
        const auto* speller = dynamic_cast<const CSpellerDB*>(db);
        if (!speller) {
            throw CLexaException(MsgInvalidArgument, LEXA_SITE(Module::SpellCheck));
        }
        const CSpellerConfig* config = (flags & NO_CONFIG) ? nullptr : ConfigOf(*speller);
        if (config && config->HasOptions()) {
            // A "YES" clears the caller's NO_ flag. The configuration can thus turn a feature back
            // on, while another value leaves the flag as the caller gave it.
            const std::pair<const char*, int> switches[] = {
                {"MISTYPER", NO_MISTYPER}, {"SOUNDEX", NO_SOUNDEX}, {"USERDICTIONARY", NO_USERDICTIONARY}};
            for (const auto& [option, flag] : switches) {
                if (config->GetString(option) == "YES") {
                    flags &= ~flag;
                }
            }
            // The declared default of ERROR is no whole number of rows: left to its default it
            // gives none, and the set limits apply.
            if (!config->IsDefaulted("ERROR")) {
                const std::vector<int> rows = config->GetIntList("ERROR").values;
                if (rows.size() % 3 != 0) {
                    throw CLexaException("Invalid configuration file", LEXA_SITE(Module::SpellCheck));
                }
                // The list is read in threes: longest word length of the row, edits, minimum
                // weight. try_emplace keeps the first row when a length comes twice.
                for (std::size_t n = 0; n < rows.size(); n += 3) {
                    limits.try_emplace(rows[n],
                                       LimitEntry{rows[n + 1], static_cast<unsigned char>(rows[n + 2])});
                }
            }
        }
        // Tested after the configuration is read, because a "YES" there may have cleared one of
        // the two flags.
        if ((flags & NO_SOUNDEX) && (flags & NO_MISTYPER)) {
            throw CLexaException("Incompatible flags", LEXA_SITE(Module::SpellCheck));
        }
        // The checker only points at the dictionary and does not own it.
        dictionary = (flags & NO_USERDICTIONARY) ? &MainDictionaryOf(*speller) : &DictionaryOf(*speller);
        if (flags & NO_MISTYPER) {
            generator = std::make_shared<CRulesGenerator>(&SoundexOf(*speller));
        } else if (flags & NO_SOUNDEX) {
            generator = std::make_shared<CMistyperGenerator>(&MistyperOf(*speller));
        } else {
            generator = std::make_shared<CCompositeGenerator>(speller, flags);
        }
    });
}

void CSpellCheck::SetEditLimit(int mode, int edits)
{
    // The mode is tested before anything changes, so a bad one leaves the limits and the cache as
    // they were.
    CheckMode(mode);
    ForgetRecentChecks();
    editMode = mode;
    editsValue = edits;
}

int CSpellCheck::GetEditLimit(int* edits) const
{
    if (edits) {
        *edits = editsValue;
    }
    return editMode;
}

void CSpellCheck::SetWeightLimit(int mode, char weight)
{
    CheckMode(mode);
    ForgetRecentChecks();
    weightMode = mode;
    weightValue = static_cast<unsigned char>(weight);
}

int CSpellCheck::GetWeightLimit(char* weight) const
{
    if (weight) {
        *weight = static_cast<char>(weightValue);
    }
    return weightMode;
}

void CSpellCheck::SetOptions(int newOptions)
{
    RunInBoundary(Module::SpellCheck, 256, [&] {
        ForgetRecentChecks();
        options = newOptions;
        // The rules are rebuilt from nothing, so an option that is no longer set loses its rule.
        // STOP_IF_KNOWN has no rule here; CheckWord reads it from the options.
        characterRules.clear();
        wordRules.clear();
        if (options & IGNORE_UPPERCASE) {
            characterRules.emplace_back(IsUpper);
        }
        if (options & IGNORE_DIGITS) {
            characterRules.emplace_back(IsDigit);
        }
        if (options & IGNORE_SYMBOLS) {
            characterRules.emplace_back(IsSymbol);
        }
        if (options & IGNORE_ALLCAPS) {
            wordRules.emplace_back(IsAllUpper);
        }
    });
}

int CSpellCheck::GetOptions() const
{
    return options;
}

// With rows for 4 and 8, a length of 3 takes row 4, 5 takes row 8, and 12, past the last, takes
// row 8 too.
const CSpellCheck::LimitEntry* CSpellCheck::TableEntryFor(std::size_t length) const
{
    if (limits.empty()) {
        return nullptr;
    }
    const auto row = limits.lower_bound(static_cast<int>(length));
    return row == limits.end() ? &limits.rbegin()->second : &row->second;
}

int CSpellCheck::GetEditLimitFor(std::size_t length) const
{
    const LimitEntry* row = TableEntryFor(length);
    return Combine(editMode, row ? &row->edits : nullptr, editsValue);
}

unsigned char CSpellCheck::GetWeightLimitFor(std::size_t length) const
{
    const LimitEntry* row = TableEntryFor(length);
    return Combine(weightMode, row ? &row->minimumWeight : nullptr, weightValue);
}

// A single matching character is enough for a character rule, so "abc1" is ignored under
// IGNORE_DIGITS, whereas a word rule judges the whole word.
bool CSpellCheck::IsIgnored(const std::string& word) const
{
    for (const char c : word) {
        for (const auto& rule : characterRules) {
            if (rule(static_cast<unsigned char>(c))) {
                return true;
            }
        }
    }
    return std::any_of(wordRules.begin(), wordRules.end(), [&](const auto& rule) { return rule(word); });
}

bool CSpellCheck::IsKnown(const std::string& word) const
{
    return dictionary->FindWord(word.c_str()) > 0;
}

// Parts of one character or none pass without a lookup, so a doubled or trailing separator does no
// harm. The first longer part that is unknown hands the whole word to the 'n' test, whose answer
// is then final.
bool CSpellCheck::IsCompound(const std::string& word) const
{
    std::vector<std::string> parts;
    boost::algorithm::split(parts, word, boost::algorithm::is_any_of("-/ "));
    for (const std::string& part : parts) {
        if (part.size() > 1 && !IsKnown(part)) {
            return IsJoinedByApostropheN(word);
        }
    }
    return true;
}

// "rock'n'roll" gives the piece "rock", leaves from at 7, and the rest, "roll", is looked up last.
// That last part must be known even when it is one letter long. A word without the joint is
// refused.
bool CSpellCheck::IsJoinedByApostropheN(const std::string& word) const
{
    static const std::string joint = "'n'";
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = word.find(joint); at != std::string::npos; at = word.find(joint, from)) {
        pieces.push_back(word.substr(from, at - from));
        from = at + joint.size();
    }
    if (pieces.empty()) {
        return false;
    }
    for (const std::string& piece : pieces) {
        if (piece.size() > 1 && !IsKnown(piece)) {
            return false;
        }
    }
    return IsKnown(word.substr(from));
}

int CSpellCheck::Check(const char* word, ICandidates** candidates)
{
    // Cleared before any work, so the caller finds null rather than an old pointer if the check
    // fails.
    if (candidates) {
        *candidates = nullptr;
    }
    return RunInBoundary(Module::SpellCheck, 96, [&]() -> int {
        if (!word || !*word || !candidates) {
            return CHECK_INVALID;
        }
        auto known = std::find_if(recent.begin(), recent.end(),
                                  [&](const RecentCheck& check) { return check.word == word; });
        // The new entry is completed before the oldest is dropped, so an exception in CheckWord
        // leaves the cache intact. A hit does not move its entry: after A, B and C, a new D drops
        // A even if A was just asked for again.
        if (known == recent.end()) {
            RecentCheck check{word, CHECK_INVALID, nullptr};
            check.result = CheckWord(check.word, check.list);
            if (recent.size() == RecentChecks) {
                recent.pop_back();
            }
            recent.push_front(std::move(check));
            // push_front invalidates deque iterators, so known has to be set anew.
            known = recent.begin();
        }
        *candidates = new CCandidates(*known->list);
        return known->result;
    });
}

// The list is made before any test, even for words that are refused, because Check copies it
// without testing for null.
int CSpellCheck::CheckWord(const std::string& text, std::unique_ptr<CCandidates>& list) const
{
    list = std::make_unique<CCandidates>(dictionary);
    int result = CHECK_UNKNOWN;
    bool search = true;
    if (text.size() >= MaxWordLength) {
        result = CHECK_INVALID;
        search = false;
    } else if (IsIgnored(text)) {
        result = CHECK_IGNORED;
        search = false;
    } else if (IsKnown(text) || IsCompound(text)) {
        // The word itself goes in at weight 100; other suggestions are still searched for unless
        // STOP_IF_KNOWN is set.
        list->Add(text.c_str(), 100.0);
        result = CHECK_KNOWN;
        search = !(options & STOP_IF_KNOWN);
    }
    const int edits = GetEditLimitFor(text.size());
    // An edit limit of 0 or less turns the search off, and the list is then ranked at once with
    // whatever it holds.
    if (search && edits > 0) {
        CCandidateSearch::Request request{text, static_cast<double>(GetWeightLimitFor(text.size())), edits,
                                          dictionary, generator};
        list->Defer(std::make_shared<CCandidateSearch>(std::move(request), *list));
    } else {
        list->Rank();
    }
    return result;
}

} // namespace NsLexaSDK
