#pragma once

#include "LoaderBase.h"

#include <map>
#include <string>
#include <utility>

namespace NsLexaSDK {

// Reads the KEY=VALUE lines of a folder's config.dat and answers look-ups with a "_DEFAULT" fallback.
class LexaConfigLoader : public CLoaderBase
{
public:
    LexaConfigLoader() = default;
    ~LexaConfigLoader() override;
    LexaConfigLoader(const LexaConfigLoader&) = delete;
    LexaConfigLoader& operator=(const LexaConfigLoader&) = delete;

    void Init(const char* dir);
    // The value of KEY_SUFFIX (or KEY without a suffix), else of KEY_DEFAULT; with prefixed set, the
    // folder is put in front. Null when neither key is present.
    const char* Lookup(const char* key, const char* suffix, int prefixed) const;
    void Close(bool noThrow) override;

private:
    void Load();
    void StoreEntry(const std::string& line, const std::string& path);

    std::string folder;
    // Value as written and value with the folder in front.
    std::map<std::string, std::pair<std::string, std::string>> entries;
};

} // namespace NsLexaSDK
