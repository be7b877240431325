#pragma once

#include "FuzzFile.h"

#include <filesystem>

// A small English database (the shipped rules and tables over the commonest words) copied into a
// private folder, so that a target can replace one of its files.
class FixtureDatabaseFolder : public FuzzFolder
{
public:
    FixtureDatabaseFolder()
    {
        const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path() / "database";
        std::filesystem::copy(source, Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
};
