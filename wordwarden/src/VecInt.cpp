#include "VecInt.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace NsLexaSDK::Configuration {

std::istream& operator>>(std::istream& in, CVecInt& values)
{
    std::string line;
    std::getline(in, line);
    std::istringstream tokens(line);
    for (int value = 0; tokens >> value;) {
        values.values.push_back(value);
    }
    // Whatever followed, the value is read: the stream ends without an error.
    in.clear(std::ios::eofbit);
    return in;
}

std::ostream& operator<<(std::ostream& out, const CVecInt& values)
{
    for (const int value : values.values) {
        out << value << ' ';
    }
    return out;
}

} // namespace NsLexaSDK::Configuration
