/*
 * Loads a whole file into one buffer and cuts it into lines in place: GetLine overwrites each
 * break with NUL and counts its kind, and Save uses those counts to put the breaks back before
 * writing. Load and Save run inside Run, which turns exceptions into a false result and a message
 * for GetLastError. Line pointers stay valid only until the buffer is replaced by Load or released
 * by Close.
 */
#include "CryptoTextFile.h"

#include "CryptoException.h"

#include <cstdio>
#include <new>

namespace NsLexaSDK {

namespace {

// The key of the library's enciphered text files.
constexpr unsigned char TextFileKey[16] = {0x5A, 0x17, 0xC3, 0x8E, 0x21, 0x9B, 0x44, 0xF0,
                                           0x6D, 0x02, 0xB7, 0x39, 0xE5, 0x7C, 0x10, 0xA8};

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

std::unique_ptr<CCryptoTextFile> CreateCryptoTextFile()
{
    return std::unique_ptr<CCryptoTextFile>(new (std::nothrow) CCryptoTextFile);
}

void CCryptoTextFile::SetFileName(const char* name)
{
    fileName = name ? name : "";
}

void CCryptoTextFile::Close(bool /*noThrow*/)
{
    fileName.clear();
    buffer.reset();
    size = 0;
    readPosition = nullptr;
    pairBreaks = 0;
    lineFeedBreaks = 0;
    carriageReturnBreaks = 0;
}

// Lines can be read again after this: their breaks are NUL by now, which GetLine accepts as line
// ends without counting them twice.
void CCryptoTextFile::Rewind()
{
    readPosition = buffer.get();
}

void CCryptoTextFile::SetUpCipher()
{
    // Starting from a new cipher object drops whatever an earlier run left in it, so each load or
    // save begins from the same keyed state.
    cipher = CTextCipher();
    cipher.SetKey(TextFileKey, sizeof TextFileKey);
}

// Nothing thrown by the action gets past this point. A success leaves lastError as it was, so the
// message has meaning only after a false result.
template <class Action>
bool CCryptoTextFile::Run(Action&& action)
{
    try {
        action();
        return true;
    } catch (const CCryptoException& failure) {
        lastError = failure.what() + fileName;
    } catch (const std::bad_alloc&) {
        lastError = "Cant allocate buffer." + fileName;
    } catch (...) {
        lastError = "Unknown error.";
    }
    return false;
}

bool CCryptoTextFile::Load(bool decipher)
{
    return Run([&] {
        FileHandle file(std::fopen(fileName.c_str(), "rb"));
        if (!file) {
            throw CCryptoException("Cant open file.");
        }
        if (std::fseek(file.get(), 0, SEEK_END) != 0) {
            throw CCryptoException("Cant open file.");
        }
        const long length = std::ftell(file.get());
        if (length < 0 || length > MaxFileSize) {
            throw CCryptoException("Cant allocate buffer.");
        }
        std::rewind(file.get());
        // A second load replaces the buffer, so nothing may keep pointing into the old one.
        buffer.reset();
        readPosition = nullptr;
        size = 0;
        // The two extra bytes hold an optional line feed and the final NUL: a file of 10 bytes
        // gets 12, with indexes 10 and 11 lying past the data.
        buffer.reset(new char[static_cast<std::size_t>(length) + 2]);
        // The size is what was really read, so a short read leaves no uninitialised bytes inside
        // the counted data.
        size = static_cast<int>(std::fread(buffer.get(), 1, static_cast<std::size_t>(length), file.get()));
        buffer[size] = (size > 0 && buffer[size - 1] == '\n') ? '\0' : '\n';
        buffer[size + 1] = '\0';
        if (decipher) {
            SetUpCipher();
            cipher.Decipher(reinterpret_cast<unsigned char*>(buffer.get()), static_cast<std::size_t>(size));
        }
        pairBreaks = 0;
        lineFeedBreaks = 0;
        carriageReturnBreaks = 0;
        split = false;
    });
}

bool CCryptoTextFile::GetLine(char** out)
{
    // Set even when no line comes back, so the next Save goes through RestoreLineBreaks.
    split = true;
    if (!buffer) {
        return false;
    }
    if (!readPosition) {
        readPosition = buffer.get();
    }
    char* const end = buffer.get() + size;
    if (readPosition >= end) {
        return false;
    }
    char* p = readPosition;
    while (p < end && *p != '\r' && *p != '\n' && *p != '\0') {
        ++p;
    }
    char* next = p;
    if (p < end) {
        // A pair must be recognised before a single break, or CR LF would yield an extra empty
        // line. The test p + 1 < end keeps the added line feed from being taken as half of a pair.
        const bool pair = p + 1 < end && ((p[0] == '\r' && p[1] == '\n') || (p[0] == '\n' && p[1] == '\r'));
        if (pair) {
            p[0] = p[1] = '\0';
            ++pairBreaks;
            next = p + 2;
        } else if (*p == '\n' || *p == '\r') {
            (*p == '\n' ? lineFeedBreaks : carriageReturnBreaks)++;
            *p = '\0';
            next = p + 1;
        } else {
            next = p + 1;
        }
    } else if (*end == '\n') {
        // The line feed put after the data ends a last line that had no break.
        *end = '\0';
        ++lineFeedBreaks;
        // Stepping past end makes the next call return false. For "ab" the buffer is a, b, LF, NUL
        // with size 2: the LF at index 2 becomes NUL, "ab" is returned, and reading resumes at 3.
        next = end + 1;
    }
    if (out) {
        *out = readPosition;
    }
    readPosition = next;
    return true;
}

// A NUL does not tell which break it replaced, so restoring works only when exactly one of the
// three counts is above zero. Mixed breaks, or none counted, throw, and Save calls this before
// opening the file so that the refusal does not truncate it.
void CCryptoTextFile::RestoreLineBreaks()
{
    const bool onlyCarriageReturns = carriageReturnBreaks > 0 && lineFeedBreaks == 0 && pairBreaks == 0;
    const bool onlyLineFeeds = lineFeedBreaks > 0 && carriageReturnBreaks == 0 && pairBreaks == 0;
    const bool onlyPairs = pairBreaks > 0 && carriageReturnBreaks == 0 && lineFeedBreaks == 0;
    if (!onlyCarriageReturns && !onlyLineFeeds && !onlyPairs) {
        throw CCryptoException("Can't save file. Format of text breaks not recognized.");
    }
    for (int at = 0; at < size; ++at) {
        if (buffer[at] != '\0') {
            continue;
        }
        if (onlyPairs) {
            buffer[at] = '\r';
            if (at + 1 < size) {
                buffer[++at] = '\n';
            }
        } else {
            buffer[at] = onlyLineFeeds ? '\n' : '\r';
        }
    }
    split = false;
}

bool CCryptoTextFile::Save(bool encipher)
{
    return Run([&] {
        if (split) {
            RestoreLineBreaks();
        }
        FileHandle file(std::fopen(fileName.c_str(), "wb"));
        if (!file) {
            throw CCryptoException("Cant open/create file.");
        }
        if (encipher) {
            SetUpCipher();
            cipher.Encipher(reinterpret_cast<unsigned char*>(buffer.get()), static_cast<std::size_t>(size));
        }
        if (size > 0 && std::fwrite(buffer.get(), 1, static_cast<std::size_t>(size), file.get()) !=
                            static_cast<std::size_t>(size)) {
            throw CCryptoException("Cant write file.");
        }
        // Closing can report a failed flush of buffered data. The handle is released first because
        // FileCloser would ignore that result, and would otherwise close the file a second time.
        if (std::fclose(file.release()) != 0) {
            throw CCryptoException("Cant write file.");
        }
    });
}

void CCryptoTextFile::GetLastError(const char** out) const
{
    if (out) {
        *out = lastError.c_str();
    }
}

} // namespace NsLexaSDK
