#pragma once

#include "IDBComponent.h"
#include "VecInt.h"

#include <boost/program_options/variables_map.hpp>

#include <string>

namespace NsLexaSDK {

// The options of speller.cfg; empty when the file did not open.
class CSpellerConfig : public IDBComponent
{
public:
    explicit CSpellerConfig(const char* path);

    bool HasOptions() const { return !values.empty(); }
    // Throw the standard bad-cast exception for an option the file did not give nor default.
    std::string GetString(const char* name) const;
    Configuration::CVecInt GetIntList(const char* name) const;
    // True when the option took its declared default.
    bool IsDefaulted(const char* name) const;

private:
    boost::program_options::variables_map values;
};

} // namespace NsLexaSDK
