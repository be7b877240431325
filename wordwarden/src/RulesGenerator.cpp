/*
 * Suggests words by replacing letter groups, running the pattern automaton from successive starts
 * in the lower-cased word marked "^word$". A match names a rule, and ApplyRule turns its span into
 * a span of the real word and adds the rewritten word if the dictionary completes it. While edits
 * remain, the rewritten word also goes back to the top generator, so that rules can combine with
 * other edits. Positions here count in the marked word and are one higher than the index in
 * state->word.
 */
#include "RulesGenerator.h"

#include "Candidates.h"
#include "IDictionary.h"
#include "SoundexDB.h"
#include "Wordwarden.h"

#include <algorithm>
#include <ostream>

namespace NsLexaSDK {

namespace {

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

CRulesGenerator::CRulesGenerator(const CSoundexDB* rules)
    : rules(rules)
{
    // Groups are left out because their 255 is a mark and not a percentage; their members stand in
    // the same list and count by themselves.
    for (const SoundexRule& rule : rules->Rules()) {
        if (!rule.IsGroup()) {
            bestPercentage = std::max(bestPercentage, static_cast<double>(rule.weight));
        }
    }
}

// With o "K" and n "c" the result is "C"; when o is not an ASCII letter, n stays as the rule has
// it.
char CRulesGenerator::CarryCase(char o, char n)
{
    if (o >= 'A' && o <= 'Z') {
        return AsciiUpper(n);
    }
    if (o >= 'a' && o <= 'z') {
        return AsciiLower(n);
    }
    return n;
}

void CRulesGenerator::Walk(GeneratorState* state)
{
    const int callerPosition = state->position;
    const StateT<2> callerState = state->dictionaryState;
    state->dictionaryState = state->dictionary->Begin();
    std::string marked = "^";
    for (const char c : state->word) {
        marked += AsciiLower(c);
    }
    marked += '$';
    const int length = static_cast<int>(marked.size());
    std::ostream* log = g_SpLog.stream;
    for (int i = 0; i < length && rules->StartState(); ++i) {
        state->position = i;
        // Later starts would keep the same dead prefix, so none of them can lead to a word.
        if (!IsLive(state->dictionaryState)) {
            break;
        }
        // No pattern from here ends where a rule may apply; the trace still shows every start.
        const bool reaches = i + rules->LongestRulePattern() > callerPosition || log;
        if (log) {
            *log << " Start automat \n";
        }
        const void* pattern = reaches ? rules->StartState() : nullptr;
        int sum = 0;
        for (int j = i; pattern && j < length; ++j) {
            if (log) {
                *log << " In automat " << marked[static_cast<std::size_t>(j)] << '\n';
            }
            rules->Step(pattern, marked[static_cast<std::size_t>(j)], sum);
            if (!pattern) {
                break;
            }
            // A pattern may begin before the caller's position but must end at or after it. The
            // loop goes on after a match, so longer patterns from the same start apply too.
            if (CDfaImage::IsFinal(pattern) && j >= callerPosition) {
                // The rule number is the sum gathered along the path plus the final state's value.
                // It is added unsigned so that an overflow wraps, and ApplyRule ignores a number
                // out of range.
                const auto rule = static_cast<int>(static_cast<unsigned>(sum) +
                                                   static_cast<unsigned>(CDfaImage::FinalValue(pattern)));
                if (log) {
                    *log << "\n State " << rule << '\n';
                }
                ApplyRule(state, rule, i);
            }
        }
        // At start i the dictionary state covers the first i - 1 letters of the word, so "^" and
        // "$" are never fed to it. This step must run even when the pattern loop was skipped.
        if (i >= 1 && i < length - 1) {
            state->dictionary->Next(&state->dictionaryState, state->word[static_cast<std::size_t>(i - 1)]);
        }
    }
    state->position = callerPosition;
    state->dictionaryState = callerState;
}

// Rule offsets count from the start of the pattern. For "^kn" matched at 0, a rule with start 1
// and end 2 gives the span 0 to 1, the "k" alone; equal ends replace nothing and only insert.
bool CRulesGenerator::SpanFor(const SoundexRule& rule, int position, int length, Span& span)
{
    span.start = rule.start + position - 1;
    span.end = rule.end + position - 1;
    // The rule file is checked when loaded; a word rewritten since may still be too short.
    if (span.start < 0 || span.start > span.end || span.end > length) {
        return false;
    }
    span.text = &rule.replacement;
    return true;
}

// A group passes the same position to its members and adds no weight of its own. The recursion
// ends because loading refuses groups that lead back to themselves.
void CRulesGenerator::ApplyRule(GeneratorState* state, int rule, int position) const
{
    const std::vector<SoundexRule>& records = rules->Rules();
    if (rule < 0 || static_cast<std::size_t>(rule) >= records.size()) {
        return;
    }
    const SoundexRule& record = records[static_cast<std::size_t>(rule)];
    std::ostream* log = g_SpLog.stream;
    if (record.IsGroup()) {
        if (log) {
            *log << " Start rulle " << rule << ": ";
        }
        for (const int member : record.rules) {
            ApplyRule(state, member, position);
        }
        if (log) {
            *log << " End rulle ";
        }
        return;
    }
    const double weight = state->weight * 0.01 * record.weight;
    if (!Passes(state, weight)) {
        return;
    }
    Span span;
    if (!SpanFor(record, position, static_cast<int>(state->word.size()), span)) {
        return;
    }
    auto traceWeights = [&](const char* what) {
        if (log) {
            *log << what << rule << "*" << static_cast<long>(state->weight) << "/" << 100 << "="
                 << static_cast<long>(weight) << '\n';
        }
    };
    std::string rewritten;
    if (MatchRule(state, span, position)) {
        rewritten = Rewrite(state->word, span);
        state->candidates->Add(rewritten.c_str(), weight);
        traceWeights(" added ");
    }
    // The rewritten word need not be in the dictionary to go on, since a further edit may make it
    // a word.
    if (MayDescend(state, weight)) {
        if (rewritten.empty()) {
            rewritten = Rewrite(state->word, span);
        }
        traceWeights(" waiter ");
        // The rewrite must be built before this move empties state->word. Word, weight, edit count
        // and position are put back afterwards, because the next member of a group or the next
        // match works on the same state.
        std::string savedWord = std::move(state->word);
        const double savedWeight = state->weight;
        state->word = std::move(rewritten);
        state->weight = weight;
        --state->editsLeft;
        state->position = position;
        state->topGenerator->Walk(state);
        ++state->editsLeft;
        state->weight = savedWeight;
        state->word = std::move(savedWord);
        state->position = position;
    }
}

// Checks the word Rewrite would build without building it: from the state before the match through
// the letters up to the span, the replacement and the rest. Both must carry case in the same way,
// or the word added would differ from the one checked.
bool CRulesGenerator::MatchRule(const GeneratorState* state, const Span& span, int position)
{
    const std::string& word = state->word;
    const int length = static_cast<int>(word.size());
    StateT<2> walk = state->dictionaryState;
    for (int k = std::max(0, position - 1); k < span.start; ++k) {
        state->dictionary->Next(&walk, word[static_cast<std::size_t>(k)]);
        if (!IsLive(walk)) {
            return false;
        }
    }
    const std::string& text = *span.text;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const int at = span.start + static_cast<int>(k);
        const char c = at < length ? CarryCase(word[static_cast<std::size_t>(at)], text[k]) : text[k];
        state->dictionary->Next(&walk, c);
        if (!IsLive(walk)) {
            return false;
        }
    }
    return state->dictionary->CheckEnding(walk, word.c_str() + span.end, length - span.end);
}

// Each new letter takes its case from the typed letter at the same index, even past the span:
// "Nife" with "kn" for its first letter becomes "Knife". Letters beyond the word's end keep the
// rule's case.
std::string CRulesGenerator::Rewrite(const std::string& word, const Span& span)
{
    const std::string& text = *span.text;
    std::string rewritten = word.substr(0, static_cast<std::size_t>(span.start));
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(span.start) + k;
        rewritten += at < word.size() ? CarryCase(word[at], text[k]) : text[k];
    }
    rewritten.append(word, static_cast<std::size_t>(span.end));
    return rewritten;
}

} // namespace NsLexaSDK
