/*
 * Loads byte-pair weights for typing errors from a sectioned file into one flat array of tables.
 * The constructor opens the stream and lets ReadSection take one section after another; each reads
 * its header, fills its table with the default and applies its rules. Afterwards the highest value
 * of each table and of each row is worked out. The line buffer is shared between these steps,
 * because a section is known to have ended only when the next section's heading has been read.
 */
#include "MistyperDB.h"

#include "CryptoStream.h"
#include "LexaFileException.h"
#include "MessageText.h"
#include "ThrowSite.h"

#include <algorithm>
#include <sstream>

namespace NsLexaSDK {

namespace {

// The position of a name is its table number, so the order must agree with the table constants.
constexpr std::array<const char*, CMistyperDB::TableCount> SectionNames = {"skip", "swap", "change",
                                                                           "insert"};

bool IsSkipped(const std::string& line)
{
    return line.empty() || line.front() == '#';
}

// The next line that is neither empty nor a comment; false at the end of the file.
bool ReadMeaningfulLine(CCryptoStream& stream, std::string& line)
{
    while (stream.ReadLine(line)) {
        if (!IsSkipped(line)) {
            return true;
        }
    }
    return false;
}

} // namespace

CMistyperDB::CMistyperDB(const char* path)
    : tables(TableCount * CellCount, 0)
{
    // A table that the file does not describe takes no part.
    for (int table = 0; table < TableCount; ++table) {
        // The mark sits in the cell for the byte pair 0, 0, and a section that is present
        // overwrites it when filling its table.
        At(table, 0, 0) = InactiveMark;
    }
    const std::string file = path ? path : "";
    CCryptoStream stream;
    if (!stream.Open(file.c_str())) {
        throw CLexaFileException(MsgFileOpen, file.c_str(), -1, LEXA_SITE(Module::SpellerDB));
    }
    std::string line;
    bool inSection = false;
    // Whatever stands before the first line beginning with @ is passed over.
    while (!inSection && stream.ReadLine(line)) {
        inSection = line.starts_with("@");
    }
    while (inSection) {
        inSection = ReadSection(stream, line, file);
    }
    stream.Close();
    // The maxima must wait until all sections are read, since rules change single cells. Row
    // maxima lie in one array: row 97 of table 2 is at 2 * 256 + 97 = 609.
    for (int table = 0; table < TableCount; ++table) {
        const auto first = tables.begin() + static_cast<std::ptrdiff_t>(table * CellCount);
        highest[static_cast<std::size_t>(table)] =
            *std::max_element(first, first + static_cast<std::ptrdiff_t>(CellCount));
        for (std::size_t row = 0; row < 256; ++row) {
            const auto begin = first + static_cast<std::ptrdiff_t>(row * 256);
            rowHighest[static_cast<std::size_t>(table) * 256 + row] = *std::max_element(begin, begin + 256);
        }
    }
}

// On entry line holds the section heading. A result of true means line already holds the next
// heading, which the caller passes straight back in; false means the file has ended. An unknown
// section name throws.
bool CMistyperDB::ReadSection(CCryptoStream& stream, std::string& line, const std::string& path)
{
    const std::string name = line.substr(1);
    const auto* found = std::find(SectionNames.begin(), SectionNames.end(), name);
    if (found == SectionNames.end()) {
        throw CLexaFileException(MsgParsingFailed, path.c_str(), -1, LEXA_SITE(Module::SpellerDB));
    }
    const int table = static_cast<int>(found - SectionNames.begin());
    const Header header = ReadHeader(stream, line, path);
    const auto defaultValue = static_cast<unsigned char>(header.defaultValue);
    std::fill_n(tables.begin() + static_cast<std::ptrdiff_t>(table * CellCount), CellCount, defaultValue);
    // Swapping or changing a byte into itself is no edit, so the diagonal starts at 0 instead of
    // the default.
    if (table == Swap || table == Change) {
        for (int c = 0; c < 256; ++c) {
            At(table, static_cast<unsigned char>(c), static_cast<unsigned char>(c)) = 0;
        }
    }
    // The mark has to follow the fill, which would otherwise overwrite it with the default.
    if (header.inactive) {
        At(table, 0, 0) = InactiveMark;
    }
    while (ReadMeaningfulLine(stream, line)) {
        if (line.front() == '@') {
            return true;
        }
        ApplyRule(table, line, defaultValue);
    }
    return false;
}

// The header ends at the first line after which the default is not 0, unless that line's value is
// NO. So active = NO followed by default = 5 reads both lines, while default = 5 ends the header
// at once; an active line must therefore come before it. Reaching the end of the file first
// throws.
CMistyperDB::Header CMistyperDB::ReadHeader(CCryptoStream& stream, std::string& line, const std::string& path)
{
    Header header;
    for (;;) {
        if (!ReadMeaningfulLine(stream, line)) {
            throw CLexaFileException(MsgFileRead, path.c_str(), -1, LEXA_SITE(Module::SpellerDB));
        }
        std::istringstream words(line);
        std::string first;
        words >> first;
        std::string last = first;
        char separator = 0;
        if (first == "active") {
            std::string value;
            words >> separator >> value;
            last = value;
            if (value == "NO") {
                header.inactive = true;
            }
        } else if (first == "default") {
            int value = 0;
            if (words >> separator >> value) {
                header.defaultValue = value;
            }
        }
        if (header.defaultValue != 0 && last != "NO") {
            return header;
        }
    }
}

void CMistyperDB::ApplyRule(int table, const std::string& line, unsigned char defaultValue)
{
    std::istringstream items(line);
    std::string from;
    std::string to;
    char equals = 0;
    int value = 0;
    // A line that does not have the form of two byte groups, an equals sign and a number is
    // skipped without an error.
    if (!(items >> from >> to >> equals >> value) || equals != '=') {
        return;
    }
    // The rule covers every pairing of the two groups: ab xy = 40 addresses the pairs ax, ay, bx
    // and by.
    for (const char x : from) {
        for (const char y : to) {
            unsigned char& cell = At(table, static_cast<unsigned char>(x), static_cast<unsigned char>(y));
            // The higher value wins where rules overlap, but a cell still at the default also
            // takes a lower one. With default 10, a rule of 5 sets 5, a later 7 raises it to 7,
            // and a later 3 changes nothing.
            if (cell < value || cell == defaultValue) {
                cell = static_cast<unsigned char>(value);
            }
        }
    }
}

} // namespace NsLexaSDK
