/*
 * Builds the automaton word by word, merging equal states as it goes. Because words arrive in
 * ascending order, only the path of the previous word can still grow; Add registers the part of it
 * that the new word leaves behind, and Finish registers the last path, numbers the states and
 * resets the compiler. With equal values, "tap" and "top" end as 4 states instead of 6, sharing
 * everything after the second letter.
 */
#include "WordListCompiler.h"

#include <stdexcept>

namespace NsLexaSDK::Tools {

CWordListCompiler::CWordListCompiler()
    : nodes(1)
{}

void CWordListCompiler::Add(std::string_view word, std::int32_t value)
{
    if (word.empty()) {
        throw std::invalid_argument("empty word");
    }
    // string_view compares chars as unsigned bytes, the order this method relies on; a repeated
    // word is refused as well.
    if (!previous.empty() && word <= std::string_view(previous)) {
        throw std::invalid_argument("words out of order: " + std::string(word));
    }
    std::size_t common = 0;
    while (common < word.size() && common < previous.size() && word[common] == previous[common]) {
        ++common;
    }
    int state = 0;
    for (std::size_t n = 0; n < common; ++n) {
        // The last arc of each state lies on the path of the previous word, so the common prefix
        // is followed without a search.
        state = nodes[static_cast<std::size_t>(state)].arcs.back().second;
    }
    // The states below here can no longer change and may be merged. There are none when the word
    // only extends the previous one, as "taps" does "tap".
    if (!nodes[static_cast<std::size_t>(state)].arcs.empty()) {
        ReplaceOrRegister(state);
    }
    for (std::size_t n = common; n < word.size(); ++n) {
        nodes.emplace_back();
        // States are kept as indexes because emplace_back may move the nodes.
        const int added = static_cast<int>(nodes.size() - 1);
        nodes[static_cast<std::size_t>(state)].arcs.emplace_back(static_cast<unsigned char>(word[n]), added);
        state = added;
    }
    nodes[static_cast<std::size_t>(state)].final = true;
    nodes[static_cast<std::size_t>(state)].value = value;
    previous.assign(word);
}

// Works from the end of the path upwards: a signature names its targets by index, so the children
// must be merged before two parents can compare equal.
void CWordListCompiler::ReplaceOrRegister(int state)
{
    const int child = nodes[static_cast<std::size_t>(state)].arcs.back().second;
    if (!nodes[static_cast<std::size_t>(child)].arcs.empty()) {
        ReplaceOrRegister(child);
    }
    const auto [known, added] =
        registry.try_emplace(Signature(nodes[static_cast<std::size_t>(child)]), child);
    if (!added) {
        // The duplicate stays in nodes but is no longer reached through this arc.
        nodes[static_cast<std::size_t>(state)].arcs.back().second = known->second;
    }
}

std::string CWordListCompiler::Signature(const Node& node) const
{
    std::string key;
    key.reserve(5 + node.arcs.size() * 5);
    key += node.final ? '\1' : '\0';
    key.append(reinterpret_cast<const char*>(&node.value), sizeof node.value);
    for (const auto& [label, target] : node.arcs) {
        key += static_cast<char>(label);
        key.append(reinterpret_cast<const char*>(&target), sizeof target);
    }
    return key;
}

std::vector<DfaState> CWordListCompiler::Finish()
{
    if (!nodes.front().arcs.empty()) {
        ReplaceOrRegister(0);
    }
    // Number the reachable states breadth first, the start state as 0.
    std::vector<int> number(nodes.size(), -1);
    std::vector<int> order{0};
    number[0] = 0;
    // The order list is also the queue and grows during the walk. A number of -1 means not reached
    // yet, so a shared state is entered once and merged duplicates get no number.
    for (std::size_t at = 0; at < order.size(); ++at) {
        for (const auto& arc : nodes[static_cast<std::size_t>(order[at])].arcs) {
            if (number[static_cast<std::size_t>(arc.second)] < 0) {
                number[static_cast<std::size_t>(arc.second)] = static_cast<int>(order.size());
                order.push_back(arc.second);
            }
        }
    }
    std::vector<DfaState> states(order.size());
    for (std::size_t n = 0; n < order.size(); ++n) {
        const Node& node = nodes[static_cast<std::size_t>(order[n])];
        states[n].final = node.final;
        states[n].finalValue = node.value;
        for (const auto& [label, target] : node.arcs) {
            states[n].arcs.push_back({label, number[static_cast<std::size_t>(target)], 0});
        }
    }
    // Back to a single start state, as after construction.
    nodes.assign(1, Node{});
    registry.clear();
    previous.clear();
    return states;
}

} // namespace NsLexaSDK::Tools
