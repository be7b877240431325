#pragma once

#include "GeneratorState.h"
#include "ICandidateGenerator.h"

namespace NsLexaSDK {

struct TypingEdit;

// The search shared by every generator: Generate sets up the state and walks the top generator;
// each generator explores its own edits in Walk.
class CCandidateGenerator : public ICandidateGenerator
{
public:
    // No chain is longer than this, whatever the configuration asks.
    static constexpr int MaxChainEdits = 4;
    // Bound on the deeper searches of one request.
    static constexpr long MaxDescents = 20000;

    void Generate(const GenerateParams* params, CCandidates* candidates) override;
    virtual void Walk(GeneratorState* state) = 0;
    // The highest percentage one edit of this generator can keep; a chain whose weight cannot pass
    // the minimum after one more edit goes no deeper.
    virtual double BestPercentage() const = 0;
    // Whether a search through this generator also looks for the words that sound like the typed
    // one (CSoundsAlikeSearch): it does where spelling rules are on.
    virtual bool SearchesBySound() const { return false; }

    // How many deeper searches the last Generate made (for measuring the bound).
    long LastDescents() const { return lastDescents; }

protected:
    // Adds the edited word when its rest completes a word from the prepared state, then searches on.
    static void TryComplete(GeneratorState* state, double weight, TypingEdit& edit, const StateT<2>& prepared,
                            int rest);
    // Whether a chain may go one edit deeper from an edit of this weight; counts the descent.
    static bool MayDescend(GeneratorState* state, double weight);
    static bool Passes(const GeneratorState* state, double weight)
    {
        return weight + 1e-6 >= state->minimumWeight;
    }
    static bool IsLive(const StateT<2>& state) { return state.ptr[0] || state.ptr[1]; }

private:
    long lastDescents = 0;
};

} // namespace NsLexaSDK
