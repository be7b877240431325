#include "ScowlWordList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace NsLexaSDK::Tools {

const std::vector<std::string> CScowlWordList::Categories = {
    "english-words",        "american-words",        "english-upper",
    "american-upper",       "english-proper-names",  "american-proper-names",
    "english-contractions", "english-abbreviations", "american-abbreviations",
};

bool CScowlWordList::ToCodePage(const std::string& utf8, std::string& text)
{
    text.clear();
    for (std::size_t n = 0; n < utf8.size(); ++n) {
        const auto c = static_cast<unsigned char>(utf8[n]);
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && n + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++n]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            text += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
        } else {
            return false;
        }
    }
    return true;
}

void CScowlWordList::Read(const std::string& folder, int maxLevel)
{
    bool any = false;
    for (const std::string& category : Categories) {
        for (int level = 0; level <= maxLevel; ++level) {
            const std::filesystem::path path =
                std::filesystem::path(folder) / (category + "." + std::to_string(level));
            std::ifstream in(path);
            if (!in) {
                continue;
            }
            any = true;
            std::string line;
            std::string word;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                if (line.empty() || line.find_first_of(" \t") != std::string::npos ||
                    !ToCodePage(line, word)) {
                    continue;
                }
                std::int32_t& value = words[word];
                value = std::max(value, ValueOfLevel(level));
            }
        }
    }
    if (!any) {
        throw std::runtime_error("no SCOWL word lists in " + folder);
    }
    AddCaseForms();
}

namespace {

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
char ToUpper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void CScowlWordList::AddCaseForms()
{
    std::vector<std::pair<std::string, std::int32_t>> forms;
    for (const auto& [word, value] : words) {
        std::string capitals = word;
        std::transform(capitals.begin(), capitals.end(), capitals.begin(), ToUpper);
        forms.emplace_back(capitals, value);
        // Mixed-case words ("iPod") keep their own capitalisation.
        if (!word.empty() && IsLower(word[0]) && std::none_of(word.begin(), word.end(), IsUpper)) {
            std::string capitalised = word;
            capitalised[0] = ToUpper(capitalised[0]);
            forms.emplace_back(capitalised, value);
        }
    }
    for (const auto& [form, value] : forms) {
        std::int32_t& stored = words.try_emplace(form, value).first->second;
        stored = std::max(stored, value);
    }
}

} // namespace NsLexaSDK::Tools
