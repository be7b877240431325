#pragma once

#include "CryptoTextFile.h"

#include <memory>
#include <string>

namespace NsLexaSDK {

// Line reader of the data files: reads the enciphered twin (the name followed by "_c") when there is
// one, else the plain file.
class CCryptoStream
{
public:
    bool Open(const char* path);
    bool ReadLine(std::string& line);
    void Close();
    bool AtEnd() const { return endOfFile; }

private:
    std::unique_ptr<CCryptoTextFile> file;
    bool endOfFile = false;
};

} // namespace NsLexaSDK
