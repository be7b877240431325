/*
 * Answers the one-slip question by walking an automaton instead of comparing words pairwise. The
 * constructor lowers, sorts and compiles the list into states; a query lowers its word, follows it
 * from state 0 and tries every slip at each position. Step and Accepts use -1 for a dead path, so
 * lookups can be chained without a check after each.
 */
#include "SlipFilter.h"

#include "WordListCompiler.h"

#include <algorithm>

namespace NsLexaSDK::Tools {

namespace {

// Changes only the ASCII letters A to Z; any other byte passes through as it is.
std::string Lowered(std::string word)
{
    for (char& c : word) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return word;
}

} // namespace

CSlipFilter::CSlipFilter(const std::vector<std::string>& words)
{
    std::vector<std::string> lowered;
    lowered.reserve(words.size());
    for (const std::string& word : words) {
        if (!word.empty()) {
            lowered.push_back(Lowered(word));
        }
    }
    // Lowering can break the order and create duplicates ("Polish" and "polish" become one word),
    // while the compiler throws on words that are not strictly ascending.
    std::sort(lowered.begin(), lowered.end());
    lowered.erase(std::unique(lowered.begin(), lowered.end()), lowered.end());
    CWordListCompiler compiler;
    for (const std::string& word : lowered) {
        // The same value for every word lets equal endings share states, since the value is part
        // of what makes two states equal.
        compiler.Add(word, 1);
    }
    states = compiler.Finish();
}

int CSlipFilter::Step(int state, unsigned char label) const
{
    if (state < 0) {
        return -1;
    }
    for (const DfaState::Arc& arc : states[static_cast<std::size_t>(state)].arcs) {
        if (arc.label == label) {
            return arc.target;
        }
    }
    return -1;
}

// A dead state stays -1 through the rest, so it is tested once at the end, before it could index
// states.
bool CSlipFilter::Accepts(int state, std::string_view rest) const
{
    for (const char c : rest) {
        state = Step(state, static_cast<unsigned char>(c));
    }
    return state >= 0 && states[static_cast<std::size_t>(state)].final;
}

bool CSlipFilter::IsSlipOfListedWord(const std::string& word) const
{
    const std::string typed = Lowered(word);
    const std::string_view text = typed;
    if (Accepts(0, text)) {
        return false;
    }
    // At each position, with the part before it followed in the automaton, try every slip there.
    int state = 0;
    // The position after the last letter counts too, for a letter left out at the end ("wor" for
    // "word"). Once the part before the position leaves the automaton, no later slip can mend it
    // and the loop stops.
    for (std::size_t at = 0; state >= 0 && at <= text.size(); ++at) {
        const bool inside = at < text.size();
        // An added letter: skip it and go on with the rest.
        if (inside && Accepts(state, text.substr(at + 1))) {
            return true;
        }
        // Swapped neighbours: for "hte" at 0, step by 't', then 'h', then accept "e", which finds
        // "the".
        if (at + 1 < text.size() && Accepts(Step(Step(state, static_cast<unsigned char>(text[at + 1])),
                                                 static_cast<unsigned char>(text[at])),
                                            text.substr(at + 2))) {
            return true;
        }
        // Each arc stands for a letter put in before this position or, when it differs from the
        // typed one, in its place.
        for (const DfaState::Arc& arc : states[static_cast<std::size_t>(state)].arcs) {
            if (Accepts(arc.target, text.substr(at)) ||
                (inside && arc.label != static_cast<unsigned char>(text[at]) &&
                 Accepts(arc.target, text.substr(at + 1)))) {
                return true;
            }
        }
        if (inside) {
            state = Step(state, static_cast<unsigned char>(text[at]));
        }
    }
    return false;
}

} // namespace NsLexaSDK::Tools
