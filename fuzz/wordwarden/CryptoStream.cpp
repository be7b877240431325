// An enciphered text file: deciphered and read line by line, then written back.
#include "CryptoStream.h"

#include "CryptoTextFile.h"
#include "FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    // The input is stored only under the name with _c; Open gets the name without it.
    const std::string plain = folder.Path() + "data.conf";
    folder.Write("data.conf_c", data, size);
    NsLexaSDK::CCryptoStream stream;
    if (stream.Open(plain.c_str())) {
        std::string line;
        while (stream.ReadLine(line)) {}
    }
    NsLexaSDK::CCryptoTextFile file;
    file.SetFileName((plain + "_c").c_str());
    // The parity of the size picks the flag: 4 bytes load with true, 5 with false.
    if (file.Load(size % 2 == 0)) {
        char* line = nullptr;
        while (file.GetLine(&line)) {}
        file.Load(false);
        // Renamed only after the second Load, which still has to find the input.
        file.SetFileName((folder.Path() + "saved").c_str());
        file.Save(true);
    }
    return 0;
}
