// speller.cfg as it comes: the database refuses it with a library or standard exception, or the
// checker it configures checks words within its bounds.
#include "FixtureDatabaseFolder.h"
#include "Wordwarden.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace NsLexaSDK;
    static const FixtureDatabaseFolder folder;
    folder.Write("speller.cfg", data, size);
    folder.Write("config.dat", nullptr, 0);
    IDestructible* db = nullptr;
    try {
        db = LoadWordwardenDB(folder.Path().c_str());
        ISpellCheck* checker = CreateWordwarden(db, 0);
        ICandidates* list = nullptr;
        checker->Check("teh", &list);
        list->Destroy();
        checker->Destroy();
    } catch (const CLexaBaseException&) {}
    if (db) {
        db->Destroy();
    }
    return 0;
}
