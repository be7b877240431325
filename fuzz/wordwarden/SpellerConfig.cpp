// speller.cfg as it comes: the database refuses it with a library exception, or the checker it
// configures checks words within its bounds.
#include "FixtureDatabaseFolder.h"
#include "LoadAndCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FixtureDatabaseFolder folder;
    folder.Write("speller.cfg", data, size);
    folder.Write("config.dat", nullptr, 0);
    LoadAndCheck(folder.Path(), {"teh", "recieve"});
    return 0;
}
