/*
 * Holds one trie node's children in a map that owns them, ordered by unsigned byte. Lookups
 * through Child never add nodes; only ChildOrNew does.
 */
#include "TrieNode.h"

#include <algorithm>

namespace NsLexaSDK {

const CTrieNode* CTrieNode::Child(unsigned char c) const
{
    const auto found = children.find(c);
    return found == children.end() ? nullptr : found->second;
}

CTrieNode& CTrieNode::ChildOrNew(unsigned char c)
{
    auto found = children.find(c);
    if (found == children.end()) {
        unsigned char key = c;
        // The map takes over the new node and deletes it with itself. Nodes keep their address as
        // the map grows, so returned references stay valid.
        found = children.insert(key, new CTrieNode).first;
    }
    return *found->second;
}

int CTrieNode::Labels(char* labels, int len) const
{
    if (!labels || len <= 0) {
        return 0;
    }
    const int count = std::min(len, static_cast<int>(children.size()));
    // Filling from the back turns ascending map order into descending labels: children a, b, c
    // with len 2 give "ba".
    int position = count;
    for (auto it = children.begin(); position > 0; ++it) {
        labels[--position] = static_cast<char>(it->first);
    }
    return count;
}

int CTrieNode::LabelsWithChildren(char* labels, const void** nodes, int len) const
{
    if (!labels || !nodes || len <= 0) {
        return 0;
    }
    const int count = std::min(len, static_cast<int>(children.size()));
    int position = count;
    for (auto it = children.begin(); position > 0; ++it) {
        --position;
        labels[position] = static_cast<char>(it->first);
        nodes[position] = it->second;
    }
    return count;
}

} // namespace NsLexaSDK
