#pragma once

#include "DfaState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace NsLexaSDK::Tools {

// Builds the minimal acyclic automaton of a word list given in ascending byte order, each word with
// its value as the final value of its last state. The start state is never final.
class CWordListCompiler
{
public:
    CWordListCompiler();

    // Words must be non-empty and strictly ascending (unsigned byte order).
    void Add(std::string_view word, std::int32_t value);
    // The automaton, start state first; the compiler is spent afterwards.
    std::vector<DfaState> Finish();

private:
    struct Node
    {
        bool final = false;
        std::int32_t value = 0;
        std::vector<std::pair<unsigned char, int>> arcs;
    };

    void ReplaceOrRegister(int state);
    std::string Signature(const Node& node) const;

    std::vector<Node> nodes;
    std::unordered_map<std::string, int> registry;
    std::string previous;
};

} // namespace NsLexaSDK::Tools
