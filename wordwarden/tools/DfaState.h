#pragma once

#include <cstdint>
#include <vector>

namespace NsLexaSDK::Tools {

// One state of an automaton to be written as a CDFA image; state 0 is the start state.
struct DfaState
{
    struct Arc
    {
        unsigned char label = 0;
        int target = 0; // index of the target state
        std::int32_t addend = 0;
    };
    enum class Layout
    {
        Smallest,
        List,
        Range,
    };

    bool final = false;
    std::int32_t finalValue = 0;
    std::vector<Arc> arcs;
    Layout layout = Layout::Smallest;
};

} // namespace NsLexaSDK::Tools
