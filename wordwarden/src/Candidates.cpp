/*
 * Collects weighted words, ranks them and lets a client read them by index or by cursor. Entries
 * come either from Add or, after Defer, from a shared search whose result is copied in by the
 * first Count, First, Get or Entries call. Cursors and word pointers point into the entries, so
 * they last only until the list is changed or destroyed.
 */
#include "Candidates.h"

#include "CandidateSearch.h"
#include "ExceptionBoundary.h"
#include "IDictionary.h"
#include "MergeSort.h"
#include "ThrowSite.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace NsLexaSDK {

CCandidates::CCandidates(const IDictionary* dictionary)
    : dictionary(dictionary)
{}

void CCandidates::Destroy()
{
    delete this;
}

// Entries already held are dropped, since Resolve replaces the whole list with the search's
// result.
void CCandidates::Defer(std::shared_ptr<CCandidateSearch> search)
{
    entries.clear();
    indexOfWord.clear();
    deferred = std::move(search);
}

void CCandidates::Resolve() const
{
    if (deferred) {
        // Copying leaves the result intact for other lists sharing the search. The share is
        // released only afterwards, so a search that throws can be tried again on the next read.
        entries = deferred->Entries();
        deferred.reset();
    }
}

int CCandidates::Count() const
{
    return RunInBoundary(Module::Candidate, __LINE__, [&] {
        Resolve();
        return static_cast<int>(entries.size());
    });
}

const void* CCandidates::First() const
{
    return RunInBoundary(Module::Candidate, __LINE__, [&]() -> const void* {
        Resolve();
        return entries.empty() ? nullptr : &entries.front();
    });
}

// Reports the entry at the cursor and returns the one after it. For two entries, First gives the
// first, Next on it reports the first and returns the second, and Next on that reports the second
// and returns null. Nothing is resolved here because First has already done so.
const void* CCandidates::Next(const void* cursor, const char** word, char* weight) const
{
    if (!cursor || !word) {
        return nullptr;
    }
    const auto* entry = static_cast<const CandidateEntry*>(cursor);
    *word = entry->word.c_str();
    if (weight) {
        *weight = ReportedWeight(entry->weight);
    }
    const CandidateEntry* next = entry + 1;
    return next == entries.data() + entries.size() ? nullptr : next;
}

const char* CCandidates::Get(unsigned int index, char* weight) const
{
    return RunInBoundary(Module::Candidate, __LINE__, [&] {
        Resolve();
        if (index >= entries.size()) {
            throw std::out_of_range("vector");
        }
        const CandidateEntry& entry = entries[index];
        if (weight) {
            *weight = ReportedWeight(entry.weight);
        }
        return entry.word.c_str();
    });
}

// The returned pointer holds only until entries grows or is reordered.
CCandidates::CandidateEntry* CCandidates::Find(const std::string& word)
{
    if (entries.size() < IndexFrom) {
        for (CandidateEntry& entry : entries) {
            if (entry.word == word) {
                return &entry;
            }
        }
        return nullptr;
    }
    // An empty index means it is not built yet, since at least 16 entries exist at this point.
    if (indexOfWord.empty()) {
        for (std::size_t n = 0; n < entries.size(); ++n) {
            indexOfWord.emplace(entries[n].word, n);
        }
    }
    const auto found = indexOfWord.find(word);
    return found == indexOfWord.end() ? nullptr : &entries[found->second];
}

void CCandidates::Add(const char* word, double weight)
{
    RunInBoundary(Module::Candidate, __LINE__, [&] {
        if (!word) {
            return;
        }
        // Without a dictionary the value is 0, the same as for a text that is not a word.
        const int value = dictionary ? dictionary->FindWord(word) : 0;
        const std::string text = word;
        if (CandidateEntry* entry = Find(text)) {
            entry->weight = std::max(entry->weight, weight);
            return;
        }
        entries.push_back({text, weight, value});
        // Only a built index is extended. Putting a single word into an empty one would make Find
        // take it for complete and miss the earlier entries.
        if (!indexOfWord.empty()) {
            indexOfWord.emplace(text, entries.size() - 1);
        }
    });
}

bool CCandidates::HasWeightFrom(double weight) const
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const CandidateEntry& entry) { return entry.weight >= weight; });
}

void CCandidates::Sort()
{
    MergeSort(entries, CompareCandidates);
    // The index stores positions, which sorting has changed; Find rebuilds it when needed.
    indexOfWord.clear();
}

void CCandidates::Rank()
{
    // Sorting must come first, because DropCaseTwins keeps whichever twin it meets first.
    Sort();
    DropCaseTwins();
}

void CCandidates::DropCaseTwins()
{
    std::unordered_set<std::string> seen;
    std::size_t kept = 0;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        std::string lowered = entries[n].word;
        for (char& c : lowered) {
            // Only A to Z are folded, so words differing in the case of an accented letter both
            // stay.
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        if (seen.insert(std::move(lowered)).second) {
            // While nothing has been dropped the entry is already in place, and moving a string
            // onto itself could lose its text.
            if (kept != n) {
                entries[kept] = std::move(entries[n]);
            }
            ++kept;
        }
    }
    entries.resize(kept);
}

// Ties within the band are not transitive: 50.012 ranks before 50.000 on weight, yet 50.006 ties
// with both. std::sort demands a strict weak ordering, so it must not replace MergeSort here.
bool CCandidates::CompareCandidates(const CandidateEntry& a, const CandidateEntry& b)
{
    const double d = a.weight - b.weight;
    if (d >= 0.01) {
        return true;
    }
    if (d <= -0.01) {
        return false;
    }
    if (a.value != b.value) {
        return a.value > b.value;
    }
    const std::size_t common = std::min(a.word.size(), b.word.size());
    const int order = std::memcmp(a.word.data(), b.word.data(), common);
    // When one word is the start of the other, the shorter ranks first, as "car" before "cart".
    return order != 0 ? order < 0 : a.word.size() < b.word.size();
}

char CCandidates::ReportedWeight(double weight)
{
    // Written as a negation so that NaN also reports 0. Otherwise 99.7 reports 99, and the cap at
    // 127 keeps the value within a signed char.
    if (!(weight > 0.0)) {
        return 0;
    }
    if (weight >= 127.0) {
        return 127;
    }
    return static_cast<char>(static_cast<int>(weight));
}

} // namespace NsLexaSDK
