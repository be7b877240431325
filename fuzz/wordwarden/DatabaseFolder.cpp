// A whole database folder with one of its files replaced by the input (the first byte picks which):
// loading and checking either works or ends in the library's own exception.
#include "FixtureDatabaseFolder.h"
#include "Wordwarden.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace NsLexaSDK;
    static const char* const files[] = {"words.bin",      "user.src",    "soundex.bin", "soundex2.bin",
                                        "errorfreq.conf", "speller.cfg", "config.dat"};
    if (size == 0) {
        return 0;
    }
    const FixtureDatabaseFolder folder;
    const char* file = files[data[0] % (sizeof files / sizeof *files)];
    if (std::string(file) == "errorfreq.conf") {
        std::filesystem::remove(folder.Path() + "errorfreq.conf_c");
    }
    folder.Write(file, data + 1, size - 1);
    IDestructible* db = nullptr;
    try {
        db = LoadWordwardenDB(folder.Path().c_str());
        for (const char* word : {"teh", "Fone", "the", "recieve"}) {
            ISpellCheck* checker = CreateWordwarden(db, 0);
            ICandidates* list = nullptr;
            checker->Check(word, &list);
            list->Destroy();
            checker->Destroy();
        }
    } catch (const CLexaBaseException&) {}
    if (db) {
        db->Destroy();
    }
    return 0;
}
