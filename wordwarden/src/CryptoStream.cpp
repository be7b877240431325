/*
 * Reads a data file line by line through a CCryptoTextFile, which Open creates and loads and Close
 * drops. For "words" Open tries "words_c" with deciphering, then "words" as it is.
 */
#include "CryptoStream.h"

#include "LexaException.h"
#include "MessageText.h"
#include "ThrowSite.h"

namespace NsLexaSDK {

bool CCryptoStream::Open(const char* path)
{
    if (!path) {
        throw CLexaException(MsgInvalidArgument, LEXA_SITE(Module::CryptoStream));
    }
    file.reset();
    endOfFile = false;
    file = CreateCryptoTextFile();
    if (!file) {
        return false;
    }
    file->SetFileName((std::string(path) + "_c").c_str());
    if (file->Load(true)) {
        return true;
    }
    file->SetFileName(path);
    if (file->Load(false)) {
        return true;
    }
    file.reset();
    return false;
}

bool CCryptoStream::ReadLine(std::string& line)
{
    if (!file) {
        return false;
    }
    char* text = nullptr;
    // The text points into the file's buffer, so it is copied into line before Close can release
    // it.
    if (file->GetLine(&text)) {
        line = text;
        endOfFile = false;
        return true;
    }
    line.clear();
    endOfFile = true;
    return false;
}

void CCryptoStream::Close()
{
    file.reset();
}

} // namespace NsLexaSDK
