/*
 * Gives a test its own directory on disk and ties the directory's life to the object. The
 * constructor creates it, the file helpers build paths and contents below it, and the destructor
 * deletes the whole tree, so paths handed out are useful only while the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A fresh folder for one test's files, removed with everything in it at the end.
class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends
        // with them.
        std::string pattern = (std::filesystem::temp_directory_path() / "wordwarden-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        root = pattern;
    }
    ~TempFolder()
    {
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing slash.
    std::string Path() const { return root.string() + "/"; }
    std::string File(const std::string& name) const { return (root / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = root / name;
        // Creates missing parents, so a name such as "db/version.txt" works.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path root;
};
