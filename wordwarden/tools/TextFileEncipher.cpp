/*
 * Loads the plain text into one object, then renames that object to the twin and saves it, turning
 * a failure of either step into an exception.
 */
#include "TextFileEncipher.h"

#include "CryptoTextFile.h"

#include <stdexcept>

namespace NsLexaSDK::Tools {

void EncipherToTwin(const std::string& plainPath)
{
    CCryptoTextFile file;
    file.SetFileName(plainPath.c_str());
    const char* error = nullptr;
    if (!file.Load(false)) {
        file.GetLastError(&error);
        throw std::runtime_error(error);
    }
    file.SetFileName((plainPath + "_c").c_str());
    if (!file.Save(true)) {
        file.GetLastError(&error);
        throw std::runtime_error(error);
    }
}

} // namespace NsLexaSDK::Tools
