#pragma once

#include "ICandidates.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace NsLexaSDK {

class CCandidateSearch;
class IDictionary;

// The candidate list that a check hands out: words with weights, ranked best first.
class CCandidates : public ICandidates
{
public:
    struct CandidateEntry
    {
        std::string word;
        double weight = 0.0;
        int value = 0; // the word's dictionary value when it was first added
    };

    explicit CCandidates(const IDictionary* dictionary);

    void Destroy() override;
    int Count() const override;
    const void* Next(const void* cursor, const char** word, char* weight) const override;
    const void* First() const override;
    const char* Get(unsigned int index, char* weight) const override;

    // Keeps the higher weight of a word added twice.
    void Add(const char* word, double weight);
    void Sort();
    // Whether some entry weighs at least this much.
    bool HasWeightFrom(double weight) const;
    // Sorts, then keeps only the first of the entries that are one word in two cases ("absorb",
    // "Absorb"), so a list offers each word once, in the case that ranks best.
    void Rank();

    // Hands the entries over to a search made when the list is first read (see CCandidateSearch).
    void Defer(std::shared_ptr<CCandidateSearch> search);
    const std::vector<CandidateEntry>& Entries() const
    {
        Resolve();
        return entries;
    }

    // True when a ranks before b: by weight outside a band of 0.01, then by dictionary value, then
    // by unsigned byte order.
    static bool CompareCandidates(const CandidateEntry& a, const CandidateEntry& b);
    // A weight as a client reads it through a char: truncated, within 0..127.
    static char ReportedWeight(double weight);

private:
    // Short lists are searched entry by entry; longer ones through an index of their words, built
    // when a list grows past this and dropped by Sort, so handed-out lists stay small to copy.
    static constexpr std::size_t IndexFrom = 16;

    CandidateEntry* Find(const std::string& word);
    void DropCaseTwins();
    // Takes the entries of a deferred search, searching first when nobody has yet.
    void Resolve() const;

    mutable std::vector<CandidateEntry> entries;
    std::unordered_map<std::string, std::size_t> indexOfWord;
    const IDictionary* dictionary;
    mutable std::shared_ptr<CCandidateSearch> deferred;
};

} // namespace NsLexaSDK
