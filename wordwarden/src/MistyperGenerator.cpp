/*
 * Finds words one typing error away by moving through the typed word from left to right, holding
 * the dictionary state its earlier letters lead to. At each position the active edits scale the
 * state's weight by a percentage from their table. An edit that passes hands TryComplete the
 * dictionary state after the edit and the index where the unchanged rest of the word begins. The
 * tables are borrowed, so they must not be null and must outlive the generator.
 */
#include "MistyperGenerator.h"

#include "IDictionary.h"
#include "MistyperDB.h"
#include "Wordwarden.h"

#include <algorithm>
#include <ostream>

namespace NsLexaSDK {

namespace {

// The cast keeps bytes above 127 from turning into negative table indices where char is signed.
unsigned char At(const std::string& word, int index)
{
    return static_cast<unsigned char>(word[static_cast<std::size_t>(index)]);
}

} // namespace

CMistyperGenerator::CMistyperGenerator(const CMistyperDB* tables)
    : tables(tables)
{
    // The order here is the order in which the edits are tried at each position.
    const std::pair<int, EditOperation> kinds[] = {
        {CMistyperDB::Swap, &CMistyperGenerator::EditSwap},
        {CMistyperDB::Insert, &CMistyperGenerator::EditInsert},
        {CMistyperDB::Skip, &CMistyperGenerator::EditSkip},
        {CMistyperDB::Change, &CMistyperGenerator::EditChange},
    };
    for (const auto& [table, operation] : kinds) {
        if (tables->IsActive(table)) {
            operations.push_back(operation);
            inserts |= table == CMistyperDB::Insert;
            changes |= table == CMistyperDB::Change;
            bestPercentage = std::max(bestPercentage, static_cast<double>(tables->Highest(table)));
        }
    }
}

void CMistyperGenerator::Walk(GeneratorState* state)
{
    const int callerPosition = state->position;
    const StateT<2> callerState = state->dictionaryState;
    // The state is rebuilt from the first letter, because the caller's state need not match the
    // word up to start. A rules rewrite leaves a position counted in the marked "^word$", so 3
    // there means index 2 here.
    state->dictionaryState = state->dictionary->Begin();
    // A rule rewrite may have shortened the word behind the position it left.
    const int start = std::clamp(callerPosition - 1, 0, static_cast<int>(state->word.size()));
    state->position = start;
    for (int k = 0; k < start; ++k) {
        state->dictionary->Next(&state->dictionaryState, state->word[static_cast<std::size_t>(k)]);
    }
    // The transitions belong to one dictionary and are replaced only when the walk uses another.
    if (state->transitions.Dictionary() != state->dictionary) {
        state->transitions = CDictionaryTransitions(state->dictionary);
    }
    Labels labels;
    // The loop also runs once with the position at the word's end, where a letter can still be
    // inserted; the break then comes before the word is read past its last letter.
    while (IsLive(state->dictionaryState)) {
        labels.count = MayEditWithLabels(state)
                           ? state->transitions.Read(state->dictionaryState, labels.text, labels.targets, 256)
                           : 0;
        for (const EditOperation operation : operations) {
            (this->*operation)(state, labels);
        }
        if (state->position >= static_cast<int>(state->word.size())) {
            break;
        }
        state->dictionary->Next(&state->dictionaryState,
                                state->word[static_cast<std::size_t>(state->position)]);
        ++state->position;
    }
    state->position = callerPosition;
    state->dictionaryState = callerState;
}

// Tests the highest cell of each row that EditInsert and EditChange would use, so a false result
// means that no single label could pass. The row letters must stay the same as in those two
// methods, or edits would be lost.
bool CMistyperGenerator::MayEditWithLabels(const GeneratorState* state) const
{
    const int p = state->position;
    const int length = static_cast<int>(state->word.size());
    if (inserts && p <= length) {
        const unsigned char before = p == length ? '$' : At(state->word, p);
        if (Passes(state, state->weight * 0.01 * tables->RowHighest(CMistyperDB::Insert, before))) {
            return true;
        }
    }
    return changes && p < length &&
           Passes(state, state->weight * 0.01 * tables->RowHighest(CMistyperDB::Change, At(state->word, p)));
}

// Percentages multiply along a chain of edits: a weight of 80 with a cell of 50 gives 40.
double CMistyperGenerator::EditWeight(const GeneratorState* state, int table, unsigned char a,
                                      unsigned char b) const
{
    return state->weight * 0.01 * tables->Cell(table, a, b);
}

void CMistyperGenerator::Trace(const char* edit, const GeneratorState* state) const
{
    if (g_SpLog.stream) {
        *g_SpLog.stream << edit << " :\n Make " << state->word << " -> ...";
    }
}

// In "teh" at position 1 the dictionary is stepped with "h", then "e", and the rest begins at 3,
// past both letters.
void CMistyperGenerator::EditSwap(GeneratorState* state, const Labels&) const
{
    const int p = state->position;
    if (p + 1 >= static_cast<int>(state->word.size())) {
        return;
    }
    const double weight = EditWeight(state, CMistyperDB::Swap, At(state->word, p), At(state->word, p + 1));
    if (!Passes(state, weight)) {
        return;
    }
    Trace("swap", state);
    StateT<2> prepared = state->dictionaryState;
    state->dictionary->Next(&prepared, state->word[static_cast<std::size_t>(p + 1)]);
    if (IsLive(prepared)) {
        state->dictionary->Next(&prepared, state->word[static_cast<std::size_t>(p)]);
    }
    TypingEdit edit{TypingEdit::Swap, p, 0};
    TryComplete(state, weight, edit, prepared, p + 2);
}

// Inserts in front of the letter at the position, and that letter, or "$" at the end, picks the
// table row. In "helo" at 3, row "o" with label "l" gives "hello"; the rest begins at 3 because no
// typed letter is used up.
void CMistyperGenerator::EditInsert(GeneratorState* state, const Labels& labels) const
{
    const int p = state->position;
    const int length = static_cast<int>(state->word.size());
    if (p > length) {
        return;
    }
    const unsigned char before = p == length ? '$' : At(state->word, p);
    EditWithEachLabel(state, labels, CMistyperDB::Insert, before, TypingEdit::Insert, p, "insert");
}

void CMistyperGenerator::EditWithEachLabel(GeneratorState* state, const Labels& labels, int table,
                                           unsigned char from, TypingEdit::Kind kind, int rest,
                                           const char* name) const
{
    // The target read with each label is already the state after the new letter, so no further
    // dictionary step is needed.
    for (int n = 0; n < labels.count; ++n) {
        const double weight = EditWeight(state, table, from, static_cast<unsigned char>(labels.text[n]));
        if (!Passes(state, weight)) {
            continue;
        }
        Trace(name, state);
        TypingEdit edit{kind, state->position, labels.text[n]};
        TryComplete(state, weight, edit, labels.targets[n], rest);
    }
}

// Drops the letter at the position. The extra letter may come from either neighbour, so the higher
// of two cells counts: for the first "l" of "hello" these are [l][l] and [e][l]. The dictionary
// state is passed on unstepped, as the dropped letter is not part of the suggestion.
void CMistyperGenerator::EditSkip(GeneratorState* state, const Labels&) const
{
    const int p = state->position;
    const int length = static_cast<int>(state->word.size());
    if (p >= length) {
        return;
    }
    const unsigned char current = At(state->word, p);
    const unsigned char next = p + 1 == length ? '$' : At(state->word, p + 1);
    const unsigned char previous = p == 0 ? '^' : At(state->word, p - 1);
    const double weight = std::max(EditWeight(state, CMistyperDB::Skip, current, next),
                                   EditWeight(state, CMistyperDB::Skip, previous, current));
    if (!Passes(state, weight)) {
        return;
    }
    Trace("skip", state);
    TypingEdit edit{TypingEdit::Skip, p, 0};
    TryComplete(state, weight, edit, state->dictionaryState, p + 1);
}

void CMistyperGenerator::EditChange(GeneratorState* state, const Labels& labels) const
{
    const int p = state->position;
    if (p >= static_cast<int>(state->word.size())) {
        return;
    }
    EditWithEachLabel(state, labels, CMistyperDB::Change, At(state->word, p), TypingEdit::Change, p + 1,
                      "change");
}

} // namespace NsLexaSDK
