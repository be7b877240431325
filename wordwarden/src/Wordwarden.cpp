/*
 * Holds the library's entry points: loading a database, creating a spell checker on it and
 * reporting versions. Loading and the version report both resolve the folder through config.dat
 * first, so they look in the same place.
 */
#include "Wordwarden.h"

#include "ExceptionBoundary.h"
#include "LexaConfigLoader.h"
#include "SpellCheck.h"
#include "SpellerDB.h"
#include "ThrowSite.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace NsLexaSDK {

CLog g_SpLog;

namespace {

constexpr const char* LibraryVersion = "Wordwarden: 3.0.0.17";
constexpr const char* BaseComponentVersion = "Dunmar: 2.0.0.13";

void GetBaseComponentVersion(char* buffer, int len)
{
    if (!buffer || len < 1) {
        return;
    }
    // One byte is set aside for the terminator; a longer text is cut to fit.
    const std::size_t room = static_cast<std::size_t>(len) - 1;
    const std::size_t count = std::min(room, std::strlen(BaseComponentVersion));
    std::memcpy(buffer, BaseComponentVersion, count);
    buffer[count] = '\0';
}

// The database folder: config.dat's WORDWARDEN_SUBDIR under path, else path itself.
std::string ResolveDatabaseDir(const char* path)
{
    LexaConfigLoader loader;
    loader.Init(path);
    const char* subdir = loader.Lookup("WORDWARDEN_SUBDIR", nullptr, 1);
    // The result is a string of its own, made before the loader goes out of scope.
    return subdir ? subdir : path;
}

} // namespace

IDestructible* LoadWordwardenDB(const char* path)
{
    return RunInBoundary(Module::Wordwarden, __LINE__, [&]() -> IDestructible* {
        const std::string folder = ResolveDatabaseDir(path);
        // The caller owns the database and ends it with Destroy.
        return new CSpellerDB(folder.c_str());
    });
}

ISpellCheck* CreateWordwarden(IDestructible* db, int flags)
{
    return RunInBoundary(Module::Wordwarden, __LINE__,
                         [&]() -> ISpellCheck* { return new CSpellCheck(db, flags); });
}

bool GetWordwardenVersion(char* buffer, int length, const char* path)
{
    std::string text = LibraryVersion;
    text += '\n';
    char base[256] = {};
    GetBaseComponentVersion(base, sizeof base);
    text += base;
    text += '\n';
    std::ifstream version(ResolveDatabaseDir(path) + "/version.txt");
    if (version) {
        std::string line;
        std::getline(version, line);
        // getline stops at '\n' only, so a file with CRLF lines leaves a '\r' to drop.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        text += line + '\n';
    }
    // Text is copied whole or not at all. Without version.txt it has 38 characters, so the buffer
    // needs at least 39.
    if (buffer && length > 0 && static_cast<std::size_t>(length) > text.size()) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    return true;
}

} // namespace NsLexaSDK
