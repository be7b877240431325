/*
 * Gathers words from many list files into one map that keeps the highest value seen for each word.
 * Read makes two passes: the first takes the main levels whole, the second admits rarer words only
 * past filters built from the first. The left-out set must be filled before Read, and AddCaseForms
 * belongs at the end, since words added later get no forms from it.
 */
#include "ScowlWordList.h"

#include "SlipFilter.h"
#include "SoundFilter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace NsLexaSDK::Tools {

const std::vector<std::string> CScowlWordList::AmericanSpellings = {"english", "american"};
const std::vector<std::string> CScowlWordList::VariantSpellings = {"british", "british_z", "canadian",
                                                                   "australian"};
const std::vector<std::string> CScowlWordList::Kinds = {"words", "upper", "proper-names", "contractions",
                                                        "abbreviations"};

namespace {

// These helpers know only the ASCII letters and ignore the locale, so an accented letter counts as
// neither case and ToUpper leaves it unchanged.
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

std::int32_t CScowlWordList::ValueOfLevel(int level, bool variant)
{
    // The floor of 1 matters for high levels: a variant at level 95 would otherwise come to 0.
    return std::max(1, 100 - level - (variant ? VariantPenalty : 0));
}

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
            // The lead byte supplies the top two bits and the next byte the lower six: 0xC3 0xA9
            // becomes 0xC0 | 0x29, which is 0xE9. After a false return the text may hold a
            // converted beginning and must not be used.
            text += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
        } else {
            return false;
        }
    }
    return true;
}

bool CScowlWordList::IsReachedInLowerCase(const std::string& word)
{
    // The first character is not looked at, so "Agee" is reached and "McAlister" is not. Words of
    // one character or none count as reached.
    return word.size() < 2 || std::none_of(word.begin() + 1, word.end(), IsUpper);
}

std::vector<std::string> CScowlWordList::WordLines(std::istream& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Without a "#" find returns npos, which erase would reject with an exception; the minimum
        // turns it into an erase of nothing.
        line.erase(std::min(line.find('#'), line.size()));
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos) {
            lines.push_back(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
        }
    }
    return lines;
}

// Entries are stored byte for byte, while ReadLists looks up words already converted by
// ToCodePage, so accented entries must stand in the code page.
void CScowlWordList::LeaveOut(std::istream& in)
{
    for (std::string& word : WordLines(in)) {
        leftOut.insert(std::move(word));
    }
}

void CScowlWordList::AddOwn(std::istream& in)
{
    for (const std::string& word : WordLines(in)) {
        Put(word, OwnValue);
    }
}

// A level without a file is skipped, and the result tells whether at least one file was opened.
// Lines that are empty, hold a blank or tab, or cannot be converted are dropped silently.
template <class Take>
bool CScowlWordList::ReadLists(const std::string& folder, const std::string& category, int from, int to,
                               Take take) const
{
    bool any = false;
    for (int level = from; level <= to; ++level) {
        std::ifstream in(std::filesystem::path(folder) / (category + "." + std::to_string(level)));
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
            if (!line.empty() && line.find_first_of(" \t") == std::string::npos && ToCodePage(line, word) &&
                !leftOut.contains(word)) {
                take(word, level);
            }
        }
    }
    return any;
}

void CScowlWordList::Put(const std::string& word, std::int32_t value)
{
    // A new entry starts at 0, below every value given here, so the first value always takes hold.
    // After that the order of the lists does not matter.
    std::int32_t& stored = words[word];
    stored = std::max(stored, value);
}

void CScowlWordList::Read(const std::string& folder, const Levels& levels)
{
    bool any = false;
    std::vector<std::string> common;
    for (const std::vector<std::string>* spellings : {&AmericanSpellings, &VariantSpellings}) {
        const bool variant = spellings == &VariantSpellings;
        for (const std::string& spelling : *spellings) {
            for (const std::string& kind : Kinds) {
                // Unlike ||, the |= runs ReadLists for every category even once a list has been
                // found.
                any |= ReadLists(folder, spelling + "-" + kind, 0, levels.main,
                                 [&](const std::string& word, int level) {
                                     Put(word, ValueOfLevel(level, variant));
                                     if (level <= levels.common) {
                                         common.push_back(word);
                                     }
                                 });
            }
        }
    }
    if (!any) {
        throw std::runtime_error("no SCOWL word lists in " + folder);
    }
    std::vector<std::string> main;
    main.reserve(words.size());
    for (const auto& [word, value] : words) {
        main.push_back(word);
    }
    // Both filters are built once, before the second pass. A rare word taken there does not block
    // another, so the outcome does not depend on the order of the lists.
    const CSlipFilter taken(main);
    const CSoundFilter sounds(common);
    for (const std::vector<std::string>* spellings : {&AmericanSpellings, &VariantSpellings}) {
        const bool variant = spellings == &VariantSpellings;
        for (const std::string& spelling : *spellings) {
            for (const std::string& kind : Kinds) {
                ReadLists(folder, spelling + "-" + kind, levels.main + 1, levels.wide,
                          [&](const std::string& word, int level) {
                              // A word with a later capital skips both filters; any other must be
                              // neither a slip of a taken word nor a sound-alike of a common one.
                              if (!IsReachedInLowerCase(word) ||
                                  (!taken.IsSlipOfListedWord(word) && !sounds.SoundsLikeCommonWord(word))) {
                                  Put(word, ValueOfLevel(level, variant));
                              }
                          });
            }
        }
    }
}

void CScowlWordList::AddCaseForms()
{
    // The forms are collected first, so the walk over the map sees only the words that were there
    // at the start. "manager" adds "MANAGER" and "Manager", "iPod" only "IPOD".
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
        Put(form, value);
    }
}

} // namespace NsLexaSDK::Tools
