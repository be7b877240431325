#include "SoundsAlike.h"

#include "Candidates.h"
#include "DictionaryTransitions.h"
#include "IDictionary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace NsLexaSDK {

namespace {

bool IsVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool IsSoftening(char c)
{
    return c == 'e' || c == 'i' || c == 'y';
}

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

char Lower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr const char* Vowel = "-";

} // namespace

int CSoundKeyBuilder::Put(const char* symbols, char* out)
{
    if (symbols == Vowel) {
        vowelSince = true;
        return 0;
    }
    int written = 0;
    for (const char* s = symbols; *s; ++s) {
        if (*s == last && !vowelSince) {
            continue;
        }
        out[written++] = *s;
        last = *s;
        vowelSince = false;
    }
    return written;
}

int CSoundKeyBuilder::Emit(char letter, char next, char following, char* out)
{
    const char previous = before;
    const bool start = first;
    first = false;
    const char* symbols = "";
    switch (letter) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        symbols = start ? "A" : Vowel;
        break;
    case 'y':
        symbols = start ? (IsVowel(next) ? "Y" : "A") : Vowel;
        break;
    case 'b':
        symbols = next == 'b' || (previous == 'm' && next == 0) ? "" : "B";
        break;
    case 'c':
        if (next == 'c') {
            symbols = IsSoftening(following) ? "K" : "";
        } else if (next == 'k') {
            symbols = "";
        } else if (next == 'h') {
            symbols = "X";
        } else if (next == 'i' && IsVowel(following)) {
            symbols = "X";
        } else if (IsSoftening(next)) {
            symbols = previous == 's' ? "" : "S";
        } else {
            symbols = "K";
        }
        break;
    case 'd':
        symbols = next == 'd' || next == 'g' ? "" : "T";
        break;
    case 'f':
        symbols = next == 'f' ? "" : "F";
        break;
    case 'g':
        if (next == 'g' || next == 'h' || (start && next == 'n')) {
            symbols = "";
        } else {
            symbols = IsSoftening(next) ? "J" : "K";
        }
        break;
    case 'j':
        symbols = "J";
        break;
    case 'k':
        symbols = next == 'k' || (start && next == 'n') ? "" : "K";
        break;
    case 'l':
        symbols = next == 'l' ? "" : "L";
        break;
    case 'm':
        symbols = next == 'm' ? "" : "M";
        break;
    case 'n':
        symbols = next == 'n' || (previous == 'm' && next == 0) ? "" : "N";
        break;
    case 'p':
        if (next == 'p' || (start && next == 's')) {
            symbols = "";
        } else {
            symbols = next == 'h' ? "F" : "P";
        }
        break;
    case 'q':
        symbols = next == 'u' ? "KW" : "K";
        break;
    case 'r':
        symbols = next == 'r' ? "" : "R";
        break;
    case 's':
        if (next == 's') {
            symbols = "";
        } else if (next == 'h' || (next == 'i' && (following == 'a' || following == 'o'))) {
            symbols = "X";
        } else {
            symbols = "S";
        }
        break;
    case 't':
        if (next == 't' || (next == 'c' && following == 'h')) {
            symbols = "";
        } else if (next == 'h') {
            symbols = "0";
        } else {
            symbols = next == 'i' && IsVowel(following) ? "X" : "T";
        }
        break;
    case 'v':
        symbols = "F";
        break;
    case 'w':
        if ((start && next == 'r') || IsVowel(previous)) {
            symbols = ""; // the w of "write", and of "aw", "ew", "ow" ("drawing", "renewed")
        } else {
            symbols = next == 'h' || IsVowel(next) || next == 'y' ? "W" : "";
        }
        break;
    case 'x':
        symbols = start ? "S" : "KS";
        break;
    case 'z':
        symbols = next == 'z' ? "" : "S";
        break;
    default: // h, and anything that is no letter
        break;
    }
    return Put(symbols, out);
}

bool CSoundKeyBuilder::NeedsFollowing(char letter, char next)
{
    return (letter == 'c' && (next == 'c' || next == 'i')) || (letter == 's' && next == 'i') ||
           (letter == 't' && (next == 'i' || next == 'c'));
}

int CSoundKeyBuilder::Drain(bool ending, char* out)
{
    int written = 0;
    while (count > 0) {
        if (count == 1 && !ending) {
            break; // its next letter is not known yet
        }
        const char next = count > 1 ? pending[1] : 0;
        if (count == 2 && !ending && NeedsFollowing(pending[0], next)) {
            break;
        }
        const char following = count > 2 ? pending[2] : 0;
        written += Emit(pending[0], next, following, out + written);
        before = pending[0];
        pending[0] = pending[1];
        pending[1] = pending[2];
        --count;
    }
    return written;
}

int CSoundKeyBuilder::Push(char letter, char* out)
{
    pending[count++] = letter;
    return Drain(false, out);
}

int CSoundKeyBuilder::Finish(char* out)
{
    return Drain(true, out);
}

std::string CSoundKeyBuilder::KeyOf(const std::string& lowered)
{
    CSoundKeyBuilder builder;
    std::string key;
    char out[8];
    for (const char c : lowered) {
        key.append(out, static_cast<std::size_t>(builder.Push(c, out)));
    }
    key.append(out, static_cast<std::size_t>(builder.Finish(out)));
    return key;
}

namespace {

// Letters that spell one sound or sounds a writer mixes up.
bool SoundsLike(char a, char b)
{
    static const char* const pairs[] = {"ck", "cs", "sz", "kq", "fv", "dt",
                                        "gj", "mn", "xz", "ks", "cq", "iy"};
    for (const char* pair : pairs) {
        if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) {
            return true;
        }
    }
    return false;
}

bool IsVowelLetter(char c)
{
    return IsVowel(c) || c == 'y';
}

double SubstitutionCost(char a, char b)
{
    if (a == b) {
        return 0.0;
    }
    if (IsVowelLetter(a) && IsVowelLetter(b)) {
        return 0.5;
    }
    return SoundsLike(a, b) ? 0.6 : 1.0;
}

// The cost of a letter that one spelling has and the other lacks, beside the letter before it.
double GapCost(char c, char previous, char next)
{
    if (c == previous || c == next) {
        return 0.4; // a doubled letter written once, or a single one twice
    }
    if (IsVowelLetter(c) || c == 'h' || c == 'w') {
        return 0.5;
    }
    return 1.0;
}

// Key letters that stand for each other in the walk: the "ch" of "chorus" and "mechanic" is a K
// written as X.
bool SameSymbol(char a, char b)
{
    return a == b || (a == 'X' && b == 'K') || (a == 'K' && b == 'X');
}

// Key letters that one sound gives in words spelt either way ("cent" and "sent", "gem" and "jem",
// "nation" and "nashun"): one of them in place of the other is a slip of the key.
bool Confusable(char a, char b)
{
    static const char* const pairs[] = {"SK", "JK", "XT", "XS", "T0", "FP", "JX"};
    for (const char* pair : pairs) {
        if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) {
            return true;
        }
    }
    return false;
}

// Where the key may stand after a word's key letters: at most two places, each with the slips it
// took (a key goes on exactly, or with one slip: a confusable letter, a letter of the word's the
// typed key lacks, or one of the typed key's the word lacks).
struct KeyPlaces
{
    std::size_t at[8];
    int slips[8];
    int count = 0;

    void Put(std::size_t place, int slip)
    {
        for (int n = 0; n < count; ++n) {
            if (at[n] == place && slips[n] <= slip) {
                return;
            }
        }
        if (count < 8) {
            at[count] = place;
            slips[count] = slip;
            ++count;
        }
    }
};

void Match(const std::string& key, const char* symbols, int count, std::size_t at, int slips, int maxSlips,
           KeyPlaces& places)
{
    if (count == 0) {
        places.Put(at, slips);
        return;
    }
    const char symbol = symbols[0];
    if (at < key.size() && SameSymbol(key[at], symbol)) {
        Match(key, symbols + 1, count - 1, at + 1, slips, maxSlips, places);
    }
    // The first two letters of a key are kept as typed: a writer who spells by ear gets the
    // beginning of a word right far more often than the rest, and a slip there would open most
    // of the dictionary to the walk.
    if (slips >= maxSlips || at < CSoundsAlikeSearch::ExactLetters) {
        return;
    }
    if (at < key.size() && Confusable(key[at], symbol)) {
        Match(key, symbols + 1, count - 1, at + 1, slips + 1, maxSlips, places);
    }
    // the word has a key letter the typed word lacks
    Match(key, symbols + 1, count - 1, at, slips + 1, maxSlips, places);
    // the typed word has a key letter the word lacks
    if (at + 1 < key.size() && SameSymbol(key[at + 1], symbol)) {
        Match(key, symbols + 1, count - 1, at + 2, slips + 1, maxSlips, places);
    }
}

struct Walk
{
    const std::string& key;
    const std::string& typed;
    const IDictionary& dictionary;
    const CDictionaryTransitions& transitions;
    CCandidates& list;
    int caseForm; // 0 lower case, 1 capitalised, 2 capitals
    std::size_t longest;
    int maxSlips;
    std::vector<std::pair<double, std::string>> found;
    long statesLeft = CSoundsAlikeSearch::MaxStates;
    std::string path;

    bool CaseFits(char label, std::size_t at) const
    {
        const bool upper = caseForm == 2 || (caseForm == 1 && at == 0);
        return upper ? IsUpper(label) : IsLower(label);
    }

    void Visit(const StateT<2>& state, const CSoundKeyBuilder& builder, std::size_t keyAt, int slips,
               int quiet)
    {
        if (--statesLeft < 0) {
            return;
        }
        if (!path.empty() && transitions.IsFinal(state)) {
            CSoundKeyBuilder ending = builder;
            char out[8];
            const int n = ending.Finish(out);
            KeyPlaces places;
            Match(key, out, n, keyAt, slips, maxSlips, places);
            bool ends = false;
            int fewest = maxSlips + 1;
            for (int k = 0; k < places.count; ++k) {
                // the typed key may end in one letter the word lacks
                const int slip = places.slips[k] + (places.at[k] == key.size() ? 0 : 1);
                if ((places.at[k] == key.size() || places.at[k] + 1 == key.size()) && slip <= maxSlips) {
                    ends = true;
                    fewest = std::min(fewest, slip);
                }
            }
            if (ends) {
                std::string lowered = path;
                std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
                const double weight =
                    CSoundsAlikeSearch::WeightFor(CSoundsAlikeSearch::Distance(typed, lowered));
                found.push_back({fewest > 0 ? weight * CSoundsAlikeSearch::SlipShare : weight, path});
            }
        }
        if (path.size() >= longest) {
            return;
        }
        struct Level
        {
            Level() {}
            char labels[256];
            const void* found[256];
            union
            {
                StateT<2> targets[256];
            };
        } level;
        std::size_t member = 0;
        int count = transitions.ReadLiveMember(state, level.labels, level.found, 256, member);
        const bool single = count >= 0;
        if (!single) {
            count = transitions.Read(state, level.labels, level.targets, 256);
        }
        const std::size_t at = path.size();
        for (int n = 0; n < count && statesLeft >= 0; ++n) {
            const char label = level.labels[n];
            if (!CaseFits(label, at)) {
                continue;
            }
            CSoundKeyBuilder next = builder;
            char out[8];
            const int written = next.Push(Lower(label), out);
            const int nowQuiet = written > 0 ? 0 : quiet + 1;
            if (nowQuiet > CSoundsAlikeSearch::MaxQuiet) {
                continue;
            }
            KeyPlaces places;
            if (written == 0) {
                places.Put(keyAt, slips);
            } else if (slips >= maxSlips ||
                       keyAt + static_cast<std::size_t>(written) <= CSoundsAlikeSearch::ExactLetters) {
                // no slip may be taken here: the key goes on exactly or not at all
                if (keyAt + static_cast<std::size_t>(written) > key.size()) {
                    continue;
                }
                bool same = true;
                for (int k = 0; k < written && same; ++k) {
                    same = SameSymbol(key[keyAt + static_cast<std::size_t>(k)], out[k]);
                }
                if (!same) {
                    continue;
                }
                places.Put(keyAt + static_cast<std::size_t>(written), slips);
            } else {
                Match(key, out, written, keyAt, slips, maxSlips, places);
                if (places.count == 0) {
                    continue;
                }
            }
            StateT<2> target;
            if (single) {
                target.ptr[member] = level.found[n];
            } else {
                target = level.targets[n];
            }
            path.push_back(label);
            for (int k = 0; k < places.count; ++k) {
                Visit(target, next, places.at[k], places.slips[k], nowQuiet);
            }
            path.pop_back();
        }
    }
};

} // namespace

namespace {

// SubstitutionCost for every pair of bytes, worked out once: each pair's cost as an index into the
// few costs there are.
struct SubstitutionTable
{
    SubstitutionTable()
    {
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                const double c = SubstitutionCost(static_cast<char>(a), static_cast<char>(b));
                code[a][b] = static_cast<unsigned char>(c == 0.0 ? 0 : c == 0.5 ? 1 : c == 0.6 ? 2 : 3);
            }
        }
    }
    double Cost(unsigned char a, unsigned char b) const
    {
        static constexpr double costs[] = {0.0, 0.5, 0.6, 1.0};
        return costs[code[a][b]];
    }
    unsigned char code[256][256];
};

// The gap cost of each letter of a word, beside its neighbours.
void GapCosts(const std::string& word, double* gaps)
{
    for (std::size_t k = 0; k < word.size(); ++k) {
        gaps[k] = GapCost(word[k], k > 0 ? word[k - 1] : 0, k + 1 < word.size() ? word[k + 1] : 0);
    }
}

} // namespace

double CSoundsAlikeSearch::Distance(const std::string& typed, const std::string& word)
{
    static const SubstitutionTable substitution;
    const std::size_t n = typed.size();
    const std::size_t m = word.size();
    constexpr std::size_t Small = 48;
    double smallTable[(Small + 1) * (Small + 1)];
    double smallGaps[2 * Small];
    std::vector<double> large;
    double* table = smallTable;
    double* typedGaps = smallGaps;
    double* wordGaps = smallGaps + Small;
    if (n > Small || m > Small) {
        large.resize((n + 1) * (m + 1) + n + m);
        table = large.data();
        typedGaps = table + (n + 1) * (m + 1);
        wordGaps = typedGaps + n;
    }
    GapCosts(typed, typedGaps);
    GapCosts(word, wordGaps);
    const auto at = [&](std::size_t i, std::size_t j) -> double& { return table[i * (m + 1) + j]; };
    at(0, 0) = 0.0;
    for (std::size_t j = 1; j <= m; ++j) {
        at(0, j) = at(0, j - 1) + wordGaps[j - 1];
    }
    for (std::size_t i = 1; i <= n; ++i) {
        const auto t = static_cast<unsigned char>(typed[i - 1]);
        at(i, 0) = at(i - 1, 0) + typedGaps[i - 1];
        for (std::size_t j = 1; j <= m; ++j) {
            const auto w = static_cast<unsigned char>(word[j - 1]);
            double best = std::min(at(i - 1, j) + typedGaps[i - 1], at(i, j - 1) + wordGaps[j - 1]);
            best = std::min(best, at(i - 1, j - 1) + substitution.Cost(t, w));
            if (i > 1 && j > 1 && typed[i - 1] == word[j - 2] && typed[i - 2] == word[j - 1]) {
                best = std::min(best, at(i - 2, j - 2) + 0.8);
            }
            at(i, j) = best;
        }
    }
    return at(n, m);
}

double CSoundsAlikeSearch::WeightFor(double distance)
{
    return 78.0 * std::pow(0.88, distance);
}

void CSoundsAlikeSearch::Run(const std::string& typed, const IDictionary& dictionary,
                             const CDictionaryTransitions& transitions, CCandidates& list)
{
    if (typed.size() < ShortestWord) {
        return;
    }
    int caseForm = 0;
    if (std::all_of(typed.begin(), typed.end(), IsUpper)) {
        caseForm = 2;
    } else if (IsUpper(typed[0]) && std::all_of(typed.begin() + 1, typed.end(), IsLower)) {
        caseForm = 1;
    } else if (!std::all_of(typed.begin(), typed.end(), IsLower)) {
        return; // mixed case, digits or signs: no sound to go by
    }
    std::string lowered = typed;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    const std::string key = CSoundKeyBuilder::KeyOf(lowered);
    if (key.size() < 2) {
        return;
    }
    const int slips = key.size() >= SlipsFrom ? 1 : 0;
    Walk walk{key, lowered, dictionary, transitions, list, caseForm, typed.size() + LongerBy, slips};
    walk.Visit(dictionary.Begin(), CSoundKeyBuilder(), 0, 0, 0);
    // Only the best go into the list: the program shows fifteen suggestions.
    std::vector<std::pair<double, std::string>>& found = walk.found;
    const auto better = [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    };
    if (found.size() > MaxFound) {
        std::partial_sort(found.begin(), found.begin() + MaxFound, found.end(), better);
        found.resize(MaxFound);
    }
    for (const auto& [weight, word] : found) {
        list.Add(word.c_str(), weight);
    }
}

} // namespace NsLexaSDK
