// Arbitrary words given to Check, under options picked by the first byte.
#include "FixtureDatabaseFolder.h"
#include "Wordwarden.h"

#include <string>

// The first byte serves twice, for the creation flags and the options, and the rest is the word.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace NsLexaSDK;
    static const FixtureDatabaseFolder folder;
    // The initializer runs on the first input alone, so config.dat is emptied before the one load
    // whose database later inputs share.
    static IDestructible* const db = [] {
        folder.Write("config.dat", nullptr, 0);
        return LoadWordwardenDB(folder.Path().c_str());
    }();
    if (size == 0 || size > 300) {
        return 0;
    }
    // A size of 1 leaves an empty word, and Check sees a word only up to its first zero byte.
    const std::string word(reinterpret_cast<const char*>(data + 1), size - 1);
    ISpellCheck* checker = CreateWordwarden(db, data[0] & (NO_SOUNDEX | NO_USERDICTIONARY));
    checker->SetOptions(data[0] >> 3);
    ICandidates* list = nullptr;
    checker->Check(word.c_str(), &list);
    if (list) {
        for (const void* cursor = list->First(); cursor;) {
            const char* text = nullptr;
            char weight = 0;
            cursor = list->Next(cursor, &text, &weight);
        }
        list->Destroy();
    }
    checker->Destroy();
    return 0;
}
