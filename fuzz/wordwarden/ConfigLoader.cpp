// config.dat as it comes: every look-up either answers or throws the library's file exception.
#include "FuzzFile.h"
#include "LexaBaseException.h"
#include "LexaConfigLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    folder.Write("config.dat", data, size);
    try {
        NsLexaSDK::LexaConfigLoader loader;
        loader.Init(folder.Path().c_str());
        for (const char* key : {"WORDWARDEN_SUBDIR", "K", ""}) {
            loader.Lookup(key, nullptr, 1);
            loader.Lookup(key, "EN", 0);
        }
    } catch (const NsLexaSDK::CLexaBaseException&) {}
    return 0;
}
