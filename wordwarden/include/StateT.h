#pragma once

namespace NsLexaSDK {

// A dictionary walking state: one opaque pointer per member dictionary; null means the walk has
// left that member.
template <int N>
struct StateT
{
    const void* ptr[N] = {};
};

} // namespace NsLexaSDK
