#include "SpellerConfig.h"

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <fstream>

namespace NsLexaSDK {

namespace po = boost::program_options;

CSpellerConfig::CSpellerConfig(const char* path)
{
    std::ifstream in(path ? path : "");
    if (!in) {
        return;
    }
    po::options_description options;
    options.add_options()("ERROR", po::value<Configuration::CVecInt>()->multitoken()->default_value(
                                       Configuration::CVecInt{{252, 2}}, "252 2"))(
        "MISTYPER", po::value<std::string>()->default_value("YES"))(
        "SOUNDEX", po::value<std::string>()->default_value("YES"))(
        "USERDICTIONARY", po::value<std::string>()->default_value("YES"))(
        "LDB", po::value<std::string>()->default_value("./LDB"))("SUGGEST",
                                                                 po::value<int>()->default_value(50));
    po::variables_map parsed;
    po::store(po::parse_config_file(in, options, false), parsed);
    po::notify(parsed);
    values = std::move(parsed);
}

std::string CSpellerConfig::GetString(const char* name) const
{
    return values[name].as<std::string>();
}

Configuration::CVecInt CSpellerConfig::GetIntList(const char* name) const
{
    return values[name].as<Configuration::CVecInt>();
}

bool CSpellerConfig::IsDefaulted(const char* name) const
{
    return values[name].defaulted();
}

} // namespace NsLexaSDK
