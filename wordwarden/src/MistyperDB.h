#pragma once

#include "IDBComponent.h"

#include <array>
#include <string>
#include <vector>

namespace NsLexaSDK {

class CCryptoStream;

// The weights of typing errors: four 256 x 256 tables of percentages read from errorfreq.conf.
class CMistyperDB : public IDBComponent
{
public:
    enum Table
    {
        Skip = 0,
        Swap = 1,
        Change = 2,
        Insert = 3,
    };
    static constexpr int TableCount = 4;
    static constexpr std::size_t CellCount = 256 * 256;
    // Cell [0][0] holding this marks a table whose edit is not tried.
    static constexpr unsigned char InactiveMark = 255;

    explicit CMistyperDB(const char* path);

    unsigned char Cell(int table, unsigned char x, unsigned char y) const
    {
        return tables[static_cast<std::size_t>(table) * CellCount + x * 256u + y];
    }
    bool IsActive(int table) const { return Cell(table, 0, 0) != InactiveMark; }
    // The highest cell of a table.
    unsigned char Highest(int table) const { return highest[static_cast<std::size_t>(table)]; }
    // The highest cell of row x of a table: no edit from x weighs more.
    unsigned char RowHighest(int table, unsigned char x) const
    {
        return rowHighest[static_cast<std::size_t>(table) * 256u + x];
    }

private:
    struct Header
    {
        int defaultValue = 0;
        bool inactive = false;
    };

    // Reads one section from its "@" line on; returns false at the end of the file, true when the
    // next "@" line is in line.
    bool ReadSection(CCryptoStream& stream, std::string& line, const std::string& path);
    static Header ReadHeader(CCryptoStream& stream, std::string& line, const std::string& path);
    void ApplyRule(int table, const std::string& line, unsigned char defaultValue);
    unsigned char& At(int table, unsigned char x, unsigned char y)
    {
        return tables[static_cast<std::size_t>(table) * CellCount + x * 256u + y];
    }

    std::vector<unsigned char> tables;
    std::array<unsigned char, TableCount> highest{};
    std::vector<unsigned char> rowHighest = std::vector<unsigned char>(TableCount * 256, 0);
};

} // namespace NsLexaSDK
