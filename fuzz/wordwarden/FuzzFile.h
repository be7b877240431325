/*
 * Gives a fuzz target real files to read: each input is written under a chosen name in a temporary
 * folder, which goes with the object.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A private folder of this fuzzing process into which each input is written as a real file.
class FuzzFolder
{
public:
    FuzzFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "wwfuzz-XXXXXX").string();
        // mkdtemp puts the unique name into pattern itself; the added slash lets file names be
        // appended directly.
        root = mkdtemp(pattern.data()) ? pattern + "/" : std::string("./");
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const
    {
        const std::string path = root + name;
        // Truncating keeps the tail of a longer earlier input out of a shorter one.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }
    std::string Path() const { return root; }

private:
    std::string root;
};
