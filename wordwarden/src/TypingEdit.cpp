/*
 * Applies one typing edit to a string and takes it back, using character to hold what the undo
 * needs. The position must fit the word: Swap also needs a character after it, while Insert may
 * stand at the very end.
 */
#include "TypingEdit.h"

#include <utility>

namespace NsLexaSDK {

void TypingEdit::Apply(std::string& word)
{
    const auto at = static_cast<std::size_t>(position);
    switch (kind) {
    case Skip:
        character = word[at];
        word.erase(at, 1);
        break;
    case Swap:
        std::swap(word[at], word[at + 1]);
        break;
    case Change:
        // Changing "cat" at 0 to 'b' leaves 'c' in character, ready for the way back.
        std::swap(word[at], character);
        break;
    case Insert:
        word.insert(at, 1, character);
        break;
    }
}

void TypingEdit::Undo(std::string& word)
{
    const auto at = static_cast<std::size_t>(position);
    switch (kind) {
    case Skip:
        word.insert(at, 1, character);
        break;
    case Insert:
        word.erase(at, 1);
        break;
    case Swap:
    case Change:
        // Both exchange two characters, so doing them again undoes them.
        Apply(word);
        break;
    }
}

} // namespace NsLexaSDK
