#pragma once

#include <string>

namespace NsLexaSDK {

// One typing edit of a word, applied in place and undone exactly.
struct TypingEdit
{
    enum Kind
    {
        Skip = 0,
        Swap = 1,
        Change = 2,
        Insert = 3,
    };

    Kind kind = Skip;
    int position = 0;
    char character = 0; // the removed character (skip), the new one (change, insert)

    void Apply(std::string& word);
    void Undo(std::string& word);
};

} // namespace NsLexaSDK
