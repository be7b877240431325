#pragma once

#include "ISpellCheck.h"

#include <boost/function.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NsLexaSDK {

class CCandidateGenerator;
class CCandidates;
class IDictionary;

// The spell checker: ignore rules, the known-word and compound tests, per-length limits, and the
// suggestion search of its candidate generator.
class CSpellCheck : public ISpellCheck
{
public:
    // Words this long or longer cannot be checked.
    static constexpr std::size_t MaxWordLength = 252;

    CSpellCheck(IDestructible* db, int flags);
    ~CSpellCheck() override;

    void Destroy() override;
    int Check(const char* word, ICandidates** candidates) override;
    void SetEditLimit(int mode, int edits) override;
    int GetEditLimit(int* edits) const override;
    void SetWeightLimit(int mode, char weight) override;
    int GetWeightLimit(char* weight) const override;
    void SetOptions(int options) override;
    int GetOptions() const override;
    void Init(IDestructible* db, int flags) override;

    int GetEditLimitFor(std::size_t length) const;
    unsigned char GetWeightLimitFor(std::size_t length) const;
    bool IsIgnored(const std::string& word) const;
    bool IsCompound(const std::string& word) const;
    const CCandidateGenerator* Generator() const { return generator.get(); }

private:
    struct LimitEntry
    {
        int edits = 0;
        unsigned char minimumWeight = 0;
    };

    bool IsKnown(const std::string& word) const;
    int CheckWord(const std::string& word, std::unique_ptr<CCandidates>& list) const;
    void ForgetRecentChecks();
    bool IsJoinedByApostropheN(const std::string& word) const;
    // The table's row for a length: the smallest key not below it, else the largest key.
    const LimitEntry* TableEntryFor(std::size_t length) const;

    std::map<int, LimitEntry> limits;
    const IDictionary* dictionary = nullptr;
    // Shared with the searches of handed-out lists, which may be read after the checker is gone.
    std::shared_ptr<CCandidateGenerator> generator;
    int weightMode = LIMIT_TABLE;
    int editMode = LIMIT_TABLE;
    unsigned char weightValue = 50;
    int editsValue = 2;
    int options = 12;
    std::vector<boost::function<bool(unsigned char)>> characterRules;
    std::vector<boost::function<bool(const std::string&)>> wordRules;
    // The last few checks, handed out again when a word is checked again with the same settings:
    // the program checks a word in lower case, capitalised and as typed, so a word typed in lower
    // case comes twice, and its suggestions are searched once, when a list is first read.
    struct RecentCheck
    {
        std::string word;
        int result = CHECK_INVALID;
        std::unique_ptr<CCandidates> list;
    };
    static constexpr std::size_t RecentChecks = 3;
    std::deque<RecentCheck> recent;
};

} // namespace NsLexaSDK
