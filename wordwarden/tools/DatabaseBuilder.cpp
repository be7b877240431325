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
    std::ifstream leftOut(data / "words-left-out.txt");
    if (!leftOut) {
        throw std::runtime_error("cannot read " + (data / "words-left-out.txt").string());
    }
    list.LeaveOut(leftOut);
    list.Read(sources.scowlFolder, sources.levels);
    CWordListCompiler words;
    for (const auto& [word, value] : list.Words()) {
        words.Add(word, value);
    }
    CDfaWriter::WriteFile((folder / "words.bin").string(), words.Finish());

    std::ifstream rulesFile(data / "spelling.rules");
    if (!rulesFile) {
        throw std::runtime_error("cannot read " + (data / "spelling.rules").string());
    }
    CRuleSetCompiler rules;
    rules.Read(rulesFile);
    rules.Write((folder / "soundex.bin").string(), (folder / "soundex2.bin").string());

    // The typing tables ship enciphered only.
    const fs::path errors = folder / "errorfreq.conf";
    fs::copy_file(data / "errorfreq.conf", errors, fs::copy_options::overwrite_existing);
    EncipherToTwin(errors.string());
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
