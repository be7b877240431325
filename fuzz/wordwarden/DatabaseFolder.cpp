// A whole database folder with one of its files replaced by the input (the first byte picks which):
// loading and checking either works or ends in the library's own exception.
#include "FixtureDatabaseFolder.h"
#include "LoadAndCheck.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const files[] = {"words.bin",      "user.src",    "soundex.bin", "soundex2.bin",
                                        "errorfreq.conf", "speller.cfg", "config.dat"};
    if (size == 0) {
        return 0;
    }
    const FixtureDatabaseFolder folder;
    const std::string file = files[data[0] % (sizeof files / sizeof *files)];
    if (file == "errorfreq.conf") {
        std::filesystem::remove(folder.Path() + "errorfreq.conf_c");
    }
    if (file != "config.dat") {
        folder.Write("config.dat", nullptr, 0);
    }
    folder.Write(file, data + 1, size - 1);
    LoadAndCheck(folder.Path(), {"teh", "Fone", "the", "recieve"});
    return 0;
}
