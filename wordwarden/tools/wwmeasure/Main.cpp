// wwmeasure: how well a word database suggests the intended word for a list of misspellings, asked
// the way the program asks (lower case, capitalised and as typed, then the suggestions, 15 shown).
#include "Wordwarden.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Shown = 15;

std::string Lower(std::string word)
{
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return word;
}

std::string Capitalised(std::string word)
{
    word = Lower(word);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') {
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    }
    return word;
}

std::string Capitals(std::string word)
{
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return word;
}

// How the pairs of a set are written before they are measured: as they stand, capitalised (a
// misspelt title) or in capitals (a heading). Words that are not all lower case stay as they are.
std::string InCase(const std::string& word, const std::string& form)
{
    if (form == "as-listed" || Lower(word) != word) {
        return word;
    }
    return form == "capitalised" ? Capitalised(word) : Capitals(word);
}

// The suggestions for a word, or nothing when one of the three forms is known.
bool Suggest(NsLexaSDK::IDestructible* db, const std::string& word, std::vector<std::string>& suggestions)
{
    using namespace NsLexaSDK;
    ISpellCheck* checker = CreateWordwarden(db, 0);
    ICandidates* list = nullptr;
    bool known = false;
    for (const std::string& form : {Lower(word), Capitalised(word), word}) {
        known = checker->Check(form.c_str(), &list) == CHECK_KNOWN;
        if (list) {
            list->Destroy();
            list = nullptr;
        }
        if (known) {
            break;
        }
    }
    suggestions.clear();
    if (!known) {
        checker->Check(word.c_str(), &list);
        for (int n = 0; list && n < list->Count() && n < Shown; ++n) {
            suggestions.emplace_back(list->Get(static_cast<unsigned>(n), nullptr));
        }
        if (list) {
            list->Destroy();
        }
    }
    checker->Destroy();
    return !known;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string usage = "usage: wwmeasure <folder with config.dat> <pairs file> [--misses] "
                              "[--case as-listed|capitalised|capitals]\n";
    if (argc < 3) {
        std::cerr << usage;
        return 2;
    }
    bool showMisses = false;
    std::string form = "as-listed";
    for (int n = 3; n < argc; ++n) {
        const std::string option = argv[n];
        if (option == "--misses") {
            showMisses = true;
        } else if (option == "--case" && n + 1 < argc) {
            form = argv[++n];
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    if (form != "as-listed" && form != "capitalised" && form != "capitals") {
        std::cerr << usage;
        return 2;
    }
    std::ifstream pairs(argv[2]);
    if (!pairs) {
        std::cerr << "wwmeasure: cannot read " << argv[2] << '\n';
        return 2;
    }
    try {
        NsLexaSDK::IDestructible* db = NsLexaSDK::LoadWordwardenDB(argv[1]);
        int total = 0;
        int first = 0;
        int shown = 0;
        std::vector<std::string> knownWords;
        std::set<std::string> seen;
        std::vector<std::string> suggestions;
        std::string line;
        while (std::getline(pairs, line)) {
            const std::size_t tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) {
                continue;
            }
            const std::string typed = InCase(line.substr(0, tab), form);
            const std::string intended = InCase(line.substr(tab + 1), form);
            if (!seen.insert(typed).second) {
                continue;
            }
            if (!Suggest(db, typed, suggestions)) {
                knownWords.push_back(typed);
                continue;
            }
            ++total;
            std::size_t rank = 0;
            while (rank < suggestions.size() && suggestions[rank] != intended) {
                ++rank;
            }
            first += rank == 0 && !suggestions.empty();
            shown += rank < suggestions.size();
            if (showMisses && rank != 0) {
                std::cout << typed << " -> " << intended << ": "
                          << (rank < suggestions.size() ? "rank " + std::to_string(rank + 1) : "not shown")
                          << ";";
                for (std::size_t n = 0; n < suggestions.size() && n < 5; ++n) {
                    std::cout << ' ' << suggestions[n];
                }
                std::cout << '\n';
            }
        }
        db->Destroy();
        std::printf("pairs measured: %d (skipped as known words: %zu)\n", total, knownWords.size());
        std::printf("intended word first: %d (%.1f %%)\n", first, total ? 100.0 * first / total : 0.0);
        std::printf("intended word among the %d shown: %d (%.1f %%)\n", Shown, shown,
                    total ? 100.0 * shown / total : 0.0);
        if (showMisses && !knownWords.empty()) {
            std::cout << "known:";
            for (const std::string& word : knownWords) {
                std::cout << ' ' << word;
            }
            std::cout << '\n';
        }
    } catch (const NsLexaSDK::CLexaBaseException& e) {
        std::cerr << "wwmeasure: " << e.GetDescription() << '\n';
        return 1;
    }
    return 0;
}
