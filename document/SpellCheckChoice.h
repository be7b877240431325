#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>

// What the suggestion dialog is given and gives back (ModalDialog<SpellCheckChoice>): the text of
// the element for reference, the word in question, the best suggestions in ranked order, and the
// decision: an empty result leaves the word, a replacement replaces it, cancelResult stops the
// whole check.
struct SpellCheckChoice
{
    static constexpr int maxSuggestions = 15;
    static constexpr std::string_view cancelResult = "Cancel_Spell_Chk";

    // Forgets every suggestion and the result, then keeps the text and the word.
    void SetWord(const std::string& newText, const std::string& newWord);
    // Stored while fewer than maxSuggestions are held; later ones are dropped.
    void AddSuggestion(const std::string& suggestion);

    std::string text;
    std::string word;
    std::array<std::string, maxSuggestions> suggestions;
    int suggestionCount = 0;
    std::string result;
    // The user word list that "Add to Dictionary" appends to.
    QString userDictionaryPath;
};
