#pragma once

#include <iosfwd>
#include <vector>

namespace NsLexaSDK::Configuration {

// A list of ints as an option value: read from the rest of a line, up to its first token that is not
// a whole number, never failing.
// It holds its list rather than being one, so that the option parser reads it as one value.
class CVecInt
{
public:
    std::vector<int> values;
};

std::istream& operator>>(std::istream& in, CVecInt& values);
std::ostream& operator<<(std::ostream& out, const CVecInt& values);

} // namespace NsLexaSDK::Configuration
