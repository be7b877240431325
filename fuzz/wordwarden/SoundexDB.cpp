// soundex2.bin as it comes, beside a valid pattern automaton: refused with the library's file
// exception or loaded with every index and span inside its bounds.
#include "SoundexDB.h"

#include "FixtureDatabaseFolder.h"
#include "LexaBaseException.h"

// Walking what was loaded lets the sanitizers catch an unsound record.
static volatile std::size_t sink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FixtureDatabaseFolder folder;
    const std::string path = folder.Write("fuzzed-soundex2.bin", data, size);
    try {
        const NsLexaSDK::CSoundexDB rules(path.c_str(), (folder.Path() + "soundex.bin").c_str());
        std::size_t members = 0;
        for (const auto& rule : rules.Rules()) {
            members += rule.rules.size();
        }
        sink = members;
    } catch (const NsLexaSDK::CLexaBaseException&) {}
    return 0;
}
