#pragma once

#include "ISpellCheck.h"

#include <boost/function.hpp>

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
    void ForgetLastCheck();
    bool IsJoinedByApostropheN(const std::string& word) const;
    // The table's row for a length: the smallest key not below it, else the largest key.
    const LimitEntry* TableEntryFor(std::size_t length) const;

    std::map<int, LimitEntry> limits;
    const IDictionary* dictionary = nullptr;
    std::unique_ptr<CCandidateGenerator> generator;
    int weightMode = LIMIT_TABLE;
    int editMode = LIMIT_TABLE;
    unsigned char weightValue = 50;
    int editsValue = 2;
    int options = 12;
    std::vector<boost::function<bool(unsigned char)>> characterRules;
    std::vector<boost::function<bool(const std::string&)>> wordRules;
    // The last check, handed out again when the same word is checked again with the same settings
    // (the program checks a word as typed and then once more for its suggestions).
    std::string lastWord;
    int lastResult = CHECK_INVALID;
    std::unique_ptr<CCandidates> lastList;
};

} // namespace NsLexaSDK
