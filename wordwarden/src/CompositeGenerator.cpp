/*
 * Offers one search state to each enabled generator in turn, soundex rules before mistypings, and
 * answers for the whole group with the best percentage and with whether one of them searches by
 * sound.
 */
#include "CompositeGenerator.h"

#include "DatabaseComponents.h"
#include "ISpellCheck.h"
#include "MistyperGenerator.h"
#include "RulesGenerator.h"

#include <algorithm>

namespace NsLexaSDK {

// Setting both flags leaves the list empty: Walk then adds nothing, BestPercentage gives 0.0 and
// SearchesBySound gives false.
CCompositeGenerator::CCompositeGenerator(const CSpellerDB* db, int flags)
{
    if (!(flags & NO_SOUNDEX)) {
        members.push_back(std::make_unique<CRulesGenerator>(&SoundexOf(*db)));
    }
    if (!(flags & NO_MISTYPER)) {
        members.push_back(std::make_unique<CMistyperGenerator>(&MistyperOf(*db)));
    }
}

double CCompositeGenerator::BestPercentage() const
{
    double best = 0.0;
    for (const auto& member : members) {
        best = std::max(best, member->BestPercentage());
    }
    return best;
}

bool CCompositeGenerator::SearchesBySound() const
{
    return std::any_of(members.begin(), members.end(),
                       [](const auto& member) { return member->SearchesBySound(); });
}

void CCompositeGenerator::Walk(GeneratorState* state)
{
    // Checked once for the group, before a member spends work on a state that does not pass.
    if (!Passes(state, state->weight)) {
        return;
    }
    for (const auto& member : members) {
        member->Walk(state);
    }
}

} // namespace NsLexaSDK
