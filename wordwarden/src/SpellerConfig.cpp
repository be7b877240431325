/*
 * Reads the speller's options from a text file into a Boost variables_map and hands them out by
 * name. All parsing happens in the constructor; the getters only look up and convert what it
 * stored. A file that does not open leaves the map empty, while one that opens, even with nothing
 * in it, gives the map the declared defaults.
 */
#include "SpellerConfig.h"

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace NsLexaSDK {

namespace po = boost::program_options;

CSpellerConfig::CSpellerConfig(const char* path)
{
    std::ifstream in(path ? path : "");
    if (!in) {
        return;
    }
    po::options_description options;
    // Each default stands in for a missing line, which is what IsDefaulted reports. ERROR is read
    // as one list, so "ERROR=252 2" gives {252, 2}.
    options.add_options()("ERROR", po::value<Configuration::CVecInt>()->multitoken()->default_value(
                                       Configuration::CVecInt{{252, 2}}, "252 2"))(
        "MISTYPER", po::value<std::string>()->default_value("YES"))(
        "SOUNDEX", po::value<std::string>()->default_value("YES"))(
        "USERDICTIONARY", po::value<std::string>()->default_value("YES"))(
        "LDB", po::value<std::string>()->default_value("./LDB"))("SUGGEST",
                                                                 po::value<int>()->default_value(50));
    // The text is kept in a string because the catch block has to search it for '%' after parsing
    // has failed.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::istringstream source(text);
    po::variables_map parsed;
    try {
        // With false, an option name not declared above ends in an exception.
        po::store(po::parse_config_file(source, options, false), parsed);
        po::notify(parsed);
    } catch (const po::error_with_option_name& error) {
        // Boost's message puts the file's own text in for placeholders such as "%value%" and
        // never ends when that text holds a placeholder again; such a file gets a plain message.
        if (text.find('%') == std::string::npos)
            throw;
        const std::string option = error.get_option_name();
        throw std::runtime_error("the configuration file holds an invalid line" +
                                 (option.empty() ? std::string() : " at option '" + option + "'"));
    }
    // Reached only after a full parse, so values never holds half a file.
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
