#pragma once

#include <boost/ptr_container/ptr_map.hpp>

namespace NsLexaSDK {

// One node of the user word list's trie; its value is above 0 when the path to it is a word.
class CTrieNode
{
public:
    const CTrieNode* Child(unsigned char c) const;
    // The child for c, created with value 0 when missing.
    CTrieNode& ChildOrNew(unsigned char c);
    // Writes up to len of the smallest child characters, in descending order; returns how many.
    int Labels(char* labels, int len) const;
    // The same labels in the same order, each with its child node.
    int LabelsWithChildren(char* labels, const void** nodes, int len) const;

    int value = 0;

private:
    boost::ptr_map<unsigned char, CTrieNode> children;
};

} // namespace NsLexaSDK
