#pragma once

#include "CandidateGenerator.h"

#include <memory>
#include <vector>

namespace NsLexaSDK {

class CSpellerDB;

// Both kinds of generator, offered every intermediate word, so one chain can mix rule rewrites and
// typing edits.
class CCompositeGenerator : public CCandidateGenerator
{
public:
    CCompositeGenerator(const CSpellerDB* db, int flags);

    void Walk(GeneratorState* state) override;
    double BestPercentage() const override;
    bool SearchesBySound() const override;

private:
    std::vector<std::unique_ptr<CCandidateGenerator>> members;
};

} // namespace NsLexaSDK
