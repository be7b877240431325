#pragma once

#include "TextCipher.h"

#include <memory>
#include <string>

namespace NsLexaSDK {

// A whole text file in one buffer, read with or without deciphering, handed out line by line and
// written back with the line breaks it was read with.
class CCryptoTextFile
{
public:
    // Text files larger than this are refused rather than allocated.
    static constexpr long MaxFileSize = 256L * 1024 * 1024;

    void SetFileName(const char* name);
    void Close(bool noThrow);
    void Rewind();
    bool Load(bool decipher);
    bool Save(bool encipher);
    // Lines end at CR LF, LF CR, a lone LF or CR, or a NUL; the break is not part of the line.
    bool GetLine(char** out);
    void GetLastError(const char** out) const;

private:
    void SetUpCipher();
    void RestoreLineBreaks();
    template <class Action>
    bool Run(Action&& action);

    CTextCipher cipher;
    int size = 0;
    char* readPosition = nullptr;
    std::unique_ptr<char[]> buffer;
    std::string lastError;
    std::string fileName;
    int pairBreaks = 0;
    int lineFeedBreaks = 0;
    int carriageReturnBreaks = 0;
    bool split = false;
};

// A new, empty text file, or null when it cannot be allocated.
std::unique_ptr<CCryptoTextFile> CreateCryptoTextFile();

} // namespace NsLexaSDK
