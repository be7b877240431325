// wwbuild: compiles the word database folder from the SCOWL lists and the readable sources.
#include "DatabaseBuilder.h"

#include <boost/program_options.hpp>

#include <exception>
#include <iostream>

// Returns 0 after a build or the help text and 1 when parsing or building throws a standard
// exception, with its message on the error stream.
int main(int argc, char** argv)
{
    namespace po = boost::program_options;
    NsLexaSDK::Tools::CDatabaseBuilder::Sources sources;
    std::string output;
    po::options_description options("wwbuild options");
    // The variables bound here, defaults included, are filled by notify and not while the command
    // line is parsed, so sources and output are ready only after that call.
    options.add_options()("help", "this text")("scowl", po::value(&sources.scowlFolder)->required(),
                                               "folder of the SCOWL word lists")(
        "max-level", po::value(&sources.levels.main)->default_value(60),
        "largest SCOWL size level taken whole")(
        "wide-level", po::value(&sources.levels.wide)->default_value(70),
        "largest SCOWL size level of which words are taken that pass for no slip of a word taken")(
        "common-level", po::value(&sources.levels.common)->default_value(35),
        "largest SCOWL size level of the common words that the rarer words taken must not sound like")(
        "data", po::value(&sources.dataFolder)->required(),
        "folder of words-left-out.txt, card-words.txt, spelling.rules, errorfreq.conf, speller.cfg and "
        "version.txt")("output", po::value(&output)->required(), "the database folder to write (LDB)");
    try {
        po::variables_map values;
        po::store(po::parse_command_line(argc, argv, options), values);
        // Help is answered before notify, which throws when a required option is missing;
        // otherwise "--help" alone would end in an error about "scowl".
        if (values.count("help")) {
            std::cout << options;
            return 0;
        }
        po::notify(values);
        NsLexaSDK::Tools::CDatabaseBuilder::Build(sources, output);
    } catch (const std::exception& e) {
        std::cerr << "wwbuild: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
