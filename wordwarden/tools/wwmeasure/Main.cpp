// wwmeasure: how well a word database suggests the intended word for a list of misspellings, asked
// the way the program asks (lower case, capitalised and as typed, then the suggestions, 15 shown).
#include "ProgramRequest.h"
#include "Wordwarden.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using NsLexaSDK::Tools::Capitalised;
using NsLexaSDK::Tools::LowerCase;

constexpr std::size_t Shown = 15;

// Raises only ASCII a to z and leaves other bytes alone, on its own copy of the word.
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
    if (form == "as-listed" || LowerCase(word) != word) {
        return word;
    }
    return form == "capitalised" ? Capitalised(word) : Capitals(word);
}

// Whether two of the shown suggestions are one word in two cases ("absorb", "Absorb").
bool HasCaseTwins(const std::vector<std::string>& shown)
{
    std::set<std::string> lowered;
    for (const std::string& word : shown) {
        // The insert reports false when the lowered form is already in the set, which means an
        // earlier suggestion differs at most in case.
        if (!lowered.insert(LowerCase(word)).second) {
            return true;
        }
    }
    return false;
}

// A percentage, for example 3 of 8 gives 37.5. A whole of 0 gives 0.0, so an empty pairs file
// prints zeros instead of dividing by zero.
double Share(int part, int whole)
{
    return whole ? 100.0 * part / whole : 0.0;
}

} // namespace

// Checks the arguments, asks the database about each distinct misspelling and prints the totals.
// Returns 2 for bad usage or an unreadable pairs file, 1 when the library throws its own
// exception, and 0 after a finished measurement.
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
            // Needs a following argument, which it consumes; as the last argument "--case" falls
            // through to the usage text.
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
        int offered = 0;
        int withTwins = 0;
        std::vector<std::string> accepted;
        std::set<std::string> seen;
        std::string line;
        while (std::getline(pairs, line)) {
            const std::size_t tab = line.find('\t');
            // Blank lines, lines starting with '#' and lines without a tab are not pairs and do
            // not enter the totals.
            if (line.empty() || line[0] == '#' || tab == std::string::npos) {
                continue;
            }
            const std::string typed = InCase(line.substr(0, tab), form);
            // Both sides take the same form because the suggestions are compared with the intended
            // word exactly: in capitals, "teh" and "the" become "TEH" and "THE", and a suggestion
            // "the" would not count.
            const std::string intended = InCase(line.substr(tab + 1), form);
            // Duplicates are judged by the misspelling after its case is changed; the first pair
            // with it counts, even if a later one intends another word.
            if (!seen.insert(typed).second) {
                continue;
            }
            ++total;
            const NsLexaSDK::Tools::RequestAnswer answer =
                NsLexaSDK::Tools::RequestAsTheProgramDoes(db, typed);
            // Already counted in total but never in first or shown, so the pair lowers both rates.
            // Its suggestions are not looked at.
            if (answer.known) {
                accepted.push_back(typed);
                continue;
            }
            std::vector<std::string> suggestions = answer.suggestions;
            // Cut before anything is counted, so the average, the case twins and the rank all
            // concern only what is shown.
            if (suggestions.size() > Shown) {
                suggestions.resize(Shown);
            }
            offered += static_cast<int>(suggestions.size());
            withTwins += HasCaseTwins(suggestions);
            std::size_t rank = 0;
            // The rank starts at 0 and equals the size of the list when the intended word is not
            // in it.
            while (rank < suggestions.size() && suggestions[rank] != intended) {
                ++rank;
            }
            // An empty list also ends with rank 0, so it must be ruled out here and in the test
            // for misses below.
            first += rank == 0 && !suggestions.empty();
            shown += rank < suggestions.size();
            // A miss here is anything but first place: an intended word in second place is printed
            // as "rank 2", with up to five suggestions after it.
            if (showMisses && (rank != 0 || suggestions.empty())) {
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
        // Only misspellings not taken for words got suggestions, so the average divides by these:
        // 200 pairs with 10 accepted and 950 offered give 5.0.
        const int unknown = total - static_cast<int>(accepted.size());
        // Rates are of every pair: a misspelling taken for a word counts as a miss.
        std::printf("pairs measured: %d\n", total);
        std::printf("misspellings accepted as words: %zu (%.1f %%)\n", accepted.size(),
                    Share(static_cast<int>(accepted.size()), total));
        std::printf("intended word first: %d (%.1f %%)\n", first, Share(first, total));
        std::printf("intended word among the %zu shown: %d (%.1f %%)\n", Shown, shown, Share(shown, total));
        std::printf("suggestions shown on average: %.1f\n",
                    unknown ? static_cast<double>(offered) / unknown : 0.0);
        std::printf("lists showing a word twice in two cases: %d\n", withTwins);
        if (showMisses && !accepted.empty()) {
            std::cout << "accepted:";
            for (const std::string& word : accepted) {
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
