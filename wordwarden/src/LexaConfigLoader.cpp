/*
 * Loads the key and value lines of a folder's config.dat into a map and answers look-ups from it.
 * Init fixes the folder and reads the file through Load and StoreEntry, Lookup then serves from
 * memory, and Close empties everything. Each value is stored in two forms, bare and with the
 * folder in front, so that Lookup can return a pointer without building a string.
 */
#include "LexaConfigLoader.h"

#include "LexaException.h"
#include "LexaFileException.h"
#include "MessageText.h"
#include "ThrowSite.h"

#include <fstream>

namespace NsLexaSDK {

LexaConfigLoader::~LexaConfigLoader()
{
    Close(true);
}

void LexaConfigLoader::Init(const char* dir)
{
    if (!dir) {
        throw CLexaException(MsgInvalidArgument, LEXA_SITE(Module::LexaConfigLoader));
    }
    // An empty folder name means the current directory. The separator is added only if missing,
    // since paths are built by plain joining.
    folder = *dir ? dir : "./";
    if (folder.back() != '\\' && folder.back() != '/') {
        folder += '/';
    }
    Load();
    // Set only after Load returns, so a load that throws does not mark the loader as Loaded.
    state = Loaded;
}

void LexaConfigLoader::Load()
{
    const std::string path = folder + "config.dat";
    std::ifstream in(path);
    if (!in) {
        throw CLexaFileException(MsgFileOpen, path.c_str(), -1, LEXA_SITE(Module::LexaConfigLoader));
    }
    std::string line;
    while (std::getline(in, line)) {
        // Files written on Windows read the same here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        StoreEntry(line, path);
    }
    // A normal end of file sets only the eof and fail bits, so bad means that reading itself broke
    // off.
    if (in.bad()) {
        throw CLexaFileException(MsgFileRead, path.c_str(), static_cast<int>(entries.size()),
                                 LEXA_SITE(Module::LexaConfigLoader));
    }
}

void LexaConfigLoader::StoreEntry(const std::string& line, const std::string& path)
{
    // A line needs an equals sign with at least one character before it; an empty value is
    // accepted.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw CLexaFileException(MsgLineFormat, line.c_str(), path.c_str(),
                                 static_cast<int>(entries.size()) + 1, LEXA_SITE(Module::LexaConfigLoader));
    }
    std::string value = line.substr(equals + 1);
    const std::size_t last = value.find_last_not_of("\r\n");
    value.resize(last == std::string::npos ? 0 : last + 1);
    // With folder data/ the value ./a.dat is stored as a.dat and data/a.dat. For a repeated key,
    // try_emplace keeps the first value.
    if (value.starts_with("./")) {
        value.erase(0, 2);
    }
    entries.try_emplace(line.substr(0, equals), value, folder + value);
}

const char* LexaConfigLoader::Lookup(const char* key, const char* suffix, int prefixed) const
{
    if (!key) {
        throw CLexaException(MsgInvalidArgument, LEXA_SITE(Module::LexaConfigLoader));
    }
    // Key DICT with suffix EN tries DICT_EN and then DICT_DEFAULT, but not plain DICT. The
    // returned pointer belongs to the map and ends with Close.
    auto found = entries.find(suffix ? std::string(key) + "_" + suffix : std::string(key));
    if (found == entries.end()) {
        found = entries.find(std::string(key) + "_DEFAULT");
    }
    if (found == entries.end()) {
        return nullptr;
    }
    return prefixed ? found->second.second.c_str() : found->second.first.c_str();
}

void LexaConfigLoader::Close(bool /*noThrow*/)
{
    if (state == Closed) {
        return;
    }
    state = Closing;
    folder.clear();
    entries.clear();
    state = Closed;
}

} // namespace NsLexaSDK
