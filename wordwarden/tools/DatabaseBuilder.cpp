/*
 * Builds a complete word database folder from the source lists, rules and settings in one run.
 * Words pass from CScowlWordList through CWordListCompiler to CDfaWriter, while CRuleSetCompiler
 * both reads the rules and writes its two files. A source that cannot be opened or an output that
 * cannot be written ends the build with an exception, and the files written before it stay behind.
 */
#include "DatabaseBuilder.h"

#include "DfaWriter.h"
#include "RuleSetCompiler.h"
#include "TextFileEncipher.h"
#include "WordListCompiler.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace NsLexaSDK::Tools {

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings a write error to light while it can still be thrown; the stream's
    // destructor would swallow it.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

void CDatabaseBuilder::Build(const Sources& sources, const std::string& output)
{
    const fs::path root(output);
    const fs::path folder = root / SubFolder;
    const fs::path data(sources.dataFolder);
    fs::create_directories(folder);

    CScowlWordList list;
    const auto open = [&](const char* name) {
        std::ifstream in(data / name);
        if (!in) {
            throw std::runtime_error("cannot read " + (data / name).string());
        }
        return in;
    };
    std::ifstream leftOut = open("words-left-out.txt");
    // LeaveOut has to precede Read, which tests each list word against the left-out set as it
    // goes. AddOwn precedes AddCaseForms so that the own words get their capitalised forms too.
    list.LeaveOut(leftOut);
    list.Read(sources.scowlFolder, sources.levels);
    std::ifstream own = open("card-words.txt");
    list.AddOwn(own);
    list.AddCaseForms();
    CWordListCompiler words;
    for (const auto& [word, value] : list.Words()) {
        words.Add(word, value);
    }
    CDfaWriter::WriteFile((folder / "words.bin").string(), words.Finish());

    std::ifstream rulesFile = open("spelling.rules");
    CRuleSetCompiler rules;
    rules.Read(rulesFile);
    rules.Write((folder / "soundex.bin").string(), (folder / "soundex2.bin").string());

    // The typing tables ship enciphered only.
    const fs::path errors = folder / "errorfreq.conf";
    fs::copy_file(data / "errorfreq.conf", errors, fs::copy_options::overwrite_existing);
    EncipherToTwin(errors.string());
    // The plain copy is the input of EncipherToTwin, so it can go only after that call has
    // returned.
    fs::remove(errors);

    fs::copy_file(data / "speller.cfg", folder / "speller.cfg", fs::copy_options::overwrite_existing);
    fs::copy_file(data / "version.txt", folder / "version.txt", fs::copy_options::overwrite_existing);
    if (!fs::exists(folder / "user.src")) {
        WriteText(folder / "user.src", "");
    }
    WriteText(root / "config.dat",
              std::string("# The word database lives in this sub-folder.\nWORDWARDEN_SUBDIR=./") + SubFolder +
                  "\n");
}

} // namespace NsLexaSDK::Tools
