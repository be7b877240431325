#pragma once

#include <cstddef>
#include <string>

// The file a document is written to, every write checked. The first failure closes it and keeps
// its cause; a file that was not written whole is removed.
class OutputFile
{
public:
    // Creates the file, or empties it.
    explicit OutputFile(const std::string& name);
    // A file left open was not written whole.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    void Write(const unsigned char* bytes, std::size_t size);
    // True when every byte reached the file.
    bool Close();
    // The system's words for the first failure.
    std::string Error() const;

private:
    void Abandon();

    std::string name;
    int descriptor;
    int cause = 0;
};
