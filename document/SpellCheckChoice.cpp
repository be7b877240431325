/*
 * Holds the data of one dialog round; SetWord must precede AddSuggestion because it resets the
 * count that serves as the next free slot.
 */
#include "document/SpellCheckChoice.h"

void SpellCheckChoice::SetWord(const std::string& newText, const std::string& newWord)
{
    suggestions.fill(std::string());
    suggestionCount = 0;
    result.clear();
    text = newText;
    word = newWord;
}

void SpellCheckChoice::AddSuggestion(const std::string& suggestion)
{
    if (suggestionCount < maxSuggestions)
        suggestions[static_cast<std::size_t>(suggestionCount++)] = suggestion;
}
