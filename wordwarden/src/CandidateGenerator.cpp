/*
 * Searches for words reachable from the typed one by a bounded chain of edits. Generate fills one
 * GeneratorState and starts the top generator's Walk; TryComplete adds a finished word and
 * re-enters that Walk while MayDescend allows. Every level works on the same state and word
 * buffer, so TryComplete puts back what it changed before returning. Only descentsLeft is not
 * restored, as it bounds the whole request.
 */
#include "CandidateGenerator.h"

#include "Candidates.h"
#include "GenerateParams.h"
#include "IDictionary.h"
#include "Log.h"
#include "SoundsAlike.h"
#include "TypingEdit.h"
#include "Wordwarden.h"

#include <algorithm>
#include <ostream>

namespace NsLexaSDK {

void CCandidateGenerator::Generate(const GenerateParams* params, CCandidates* candidates)
{
    if (!params || !params->word || !params->dictionary || !candidates) {
        return;
    }
    if (g_SpLog.stream) {
        *g_SpLog.stream << "----- Start -------\n" << params->word << '\n';
    }
    GeneratorState state;
    state.minimumWeight = params->minimumWeight;
    state.position = 0;
    state.editsLeft = std::min(params->maximumEdits, MaxChainEdits);
    state.weight = 100.0;
    state.dictionaryState = params->dictionary->Begin();
    state.candidates = candidates;
    state.word = params->word;
    state.dictionary = params->dictionary;
    state.transitions = CDictionaryTransitions(params->dictionary);
    // A null generator, or one that is not a CCandidateGenerator, leaves this object as the top of
    // the search.
    auto* top = dynamic_cast<CCandidateGenerator*>(params->generator);
    state.topGenerator = top ? top : this;
    state.descentsLeft = MaxDescents;
    state.bestPercentage = state.topGenerator->BestPercentage();
    state.topGenerator->Walk(&state);
    // The search by sound is skipped once the edits have produced an entry weighing EnoughFound or
    // more.
    if (state.topGenerator->SearchesBySound() &&
        !candidates->HasWeightFrom(CSoundsAlikeSearch::EnoughFound)) {
        CSoundsAlikeSearch::Run(params->word, *params->dictionary, state.transitions, *candidates);
    }
    lastDescents = MaxDescents - state.descentsLeft;
    if (g_SpLog.stream) {
        *g_SpLog.stream << "----- End -------\n";
    }
}

bool CCandidateGenerator::MayDescend(GeneratorState* state, double weight)
{
    // editsLeft still counts the edit being tried, so 1 means that no further edit may follow. The
    // last test looks one edit ahead: weight 80 with a best percentage of 90 can keep at most 72,
    // so a minimum of 75 stops the chain here.
    if (state->editsLeft <= 1 || !(weight > state->minimumWeight) || state->descentsLeft <= 0 ||
        !Passes(state, weight * 0.01 * state->bestPercentage)) {
        return false;
    }
    --state->descentsLeft;
    return true;
}

void CCandidateGenerator::TryComplete(GeneratorState* state, double weight, TypingEdit& edit,
                                      const StateT<2>& prepared, int rest)
{
    std::string& word = state->word;
    const int length = static_cast<int>(word.size());
    bool applied = false;
    // This runs before Apply because rest is an offset into the word as it stands without this
    // edit.
    if (state->dictionary->CheckEnding(prepared, word.c_str() + rest, length - rest)) {
        edit.Apply(word);
        applied = true;
        state->candidates->Add(word.c_str(), weight);
    }
    if (MayDescend(state, weight)) {
        if (!applied) {
            edit.Apply(word);
            applied = true;
        }
        const double savedWeight = state->weight;
        state->weight = weight;
        --state->editsLeft;
        state->topGenerator->Walk(state);
        ++state->editsLeft;
        state->weight = savedWeight;
    }
    // The edit is applied at most once, whether for Add or for the descent, and so undone at most
    // once.
    if (applied) {
        edit.Undo(word);
    }
}

} // namespace NsLexaSDK
