#pragma once

#include "DfaState.h"

#include <string>
#include <vector>

namespace NsLexaSDK::Tools {

// Serialises automaton states into the CDFA image format: magic, size, then the states with the
// start state at offset 0. States whose arcs all add 0 are written without addends.
class CDfaWriter
{
public:
    static std::string Image(const std::vector<DfaState>& states);
    static void WriteFile(const std::string& path, const std::vector<DfaState>& states);
};

} // namespace NsLexaSDK::Tools
