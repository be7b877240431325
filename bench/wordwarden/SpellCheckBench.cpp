// The checker on the shipped database, asked as the program asks, and Debian's hunspell with its
// en_US dictionary on the same words in the same run.
#include "ProgramRequest.h"
#include "Wordwarden.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <hunspell.hxx>
#include <string>
#include <vector>

namespace {

using namespace NsLexaSDK;
using Clock = std::chrono::steady_clock;

const std::string Database = QUILL_PROGRAM_DIR "/LDB";
const std::string HunspellAffix = "/usr/share/hunspell/en_US.aff";
const std::string HunspellWords = "/usr/share/hunspell/en_US.dic";

// The misspelt words of one of the project's sets of misspellings.
std::vector<std::string> Misspellings(const char* set = "misspellings")
{
    // A file that cannot be opened gives an empty list and no error, so callers have to cope with
    // no words.
    std::vector<std::string> words;
    std::ifstream in(QUILL_SOURCE_DIR "/data/wordwarden/" + std::string(set) + ".txt");
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        // Comment lines, empty lines and lines without a tab are passed over; of the others the
        // part before the first tab is kept.
        if (!line.empty() && line[0] != '#' && tab != std::string::npos) {
            words.push_back(line.substr(0, tab));
        }
    }
    return words;
}

// One request of the program: a checker, the three case forms, the suggestions of the last.
std::size_t Request(IDestructible* db, const std::string& word)
{
    return Tools::RequestAsTheProgramDoes(db, word).suggestions.size();
}

// Takes the values by copy, so sorting leaves the caller's order alone. The share must lie between
// 0 and 1 and the index is rounded down: with 10 values, 0.95 gives 0.95 * 9 = 8.55, so index 8,
// the ninth smallest, and 1.0 gives the largest. The test for empty comes first because size() - 1
// would wrap around.
double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0
                          : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_LoadDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        // Loading and freeing the database are measured together.
        LoadWordwardenDB(Database.c_str())->Destroy();
    }
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

void BM_CheckKnownWord(benchmark::State& state)
{
    IDestructible* db = LoadWordwardenDB(Database.c_str());
    // One checker serves all iterations, so its creation is not in the time, unlike in the
    // suggestion requests.
    ISpellCheck* checker = CreateWordwarden(db, 0);
    const char* words[] = {"business",     "card",   "telephone", "the",
                           "professional", "street", "design",    "quality"};
    std::size_t at = 0;
    for (auto _ : state) {
        ICandidates* list = nullptr;
        // The 8 is the number of words above and has to change with it.
        benchmark::DoNotOptimize(checker->Check(words[at++ % 8], &list));
        // The list belongs to the caller and is freed after each check, known word or not; the
        // freeing is part of the measured time.
        list->Destroy();
    }
    // The checker was created from the database, so it goes first.
    checker->Destroy();
    db->Destroy();
}
BENCHMARK(BM_CheckKnownWord);

// The sets of misspellings the benchmarks run on: the development and held-out sets written by
// hand, and the two halves of the set made from sound (data/wordwarden/sound).
const char* const Sets[] = {"misspellings", "misspellings-heldout", "misspellings-sound",
                            "misspellings-sound-heldout"};

// Every misspelling of a set once per iteration (the index of Sets); the counters give the mean
// and the spread of single requests.
void BM_SuggestionRequest(benchmark::State& state)
{
    IDestructible* db = LoadWordwardenDB(Database.c_str());
    const std::vector<std::string> words = Misspellings(Sets[state.range(0)]);
    std::vector<double> micros;
    for (auto _ : state) {
        for (const std::string& word : words) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(Request(db, word));
            // The clock is read before push_back runs, so growth of the vector does not enter the
            // single sample, though it does count in the iteration's time.
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    db->Destroy();
    double sum = 0;
    for (const double micro : micros) {
        sum += micro;
    }
    // An empty set of words reports 0 and avoids a division by zero.
    state.counters["mean_us"] = micros.empty() ? 0.0 : sum / static_cast<double>(micros.size());
    state.counters["p50_us"] = Percentile(micros, 0.50);
    state.counters["p95_us"] = Percentile(micros, 0.95);
    state.counters["max_us"] = Percentile(micros, 1.0);
    state.counters["words"] = static_cast<double>(words.size());
}
// The range includes both ends and covers the indexes 0 to 3 of Sets; a set added there needs a
// larger end here.
BENCHMARK(BM_SuggestionRequest)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Both engines on the same words in the same run: known-word checks and suggestion requests.
void BM_CompareWithHunspell(benchmark::State& state)
{
    IDestructible* db = LoadWordwardenDB(Database.c_str());
    // Both dictionaries are loaded once, before the loop, so neither engine's loading enters the
    // figures.
    Hunspell hunspell(HunspellAffix.c_str(), HunspellWords.c_str());
    const std::vector<std::string> misspelt = Misspellings();
    const std::vector<std::string> known = {"business", "card", "telephone", "the", "professional", "street"};
    std::vector<double> ours;
    std::vector<double> theirs;
    double oursKnown = 0;
    double theirsKnown = 0;
    for (auto _ : state) {
        ISpellCheck* checker = CreateWordwarden(db, 0);
        // The clock starts after the checker is made and is read before it is destroyed, so the
        // known-word figure holds the checks and the freeing of their lists.
        auto start = Clock::now();
        for (int round = 0; round < 100; ++round) {
            for (const std::string& word : known) {
                ICandidates* list = nullptr;
                checker->Check(word.c_str(), &list);
                list->Destroy();
            }
        }
        // The 6 is the number of known words: 100 rounds make 600 checks, so 60,000 ns in total
        // add 100 ns per check. A change to the list must change it here and in the Hunspell
        // figure below.
        oursKnown += std::chrono::duration<double, std::nano>(Clock::now() - start).count() / (100.0 * 6);
        checker->Destroy();
        start = Clock::now();
        for (int round = 0; round < 100; ++round) {
            for (const std::string& word : known) {
                benchmark::DoNotOptimize(hunspell.spell(word));
            }
        }
        theirsKnown += std::chrono::duration<double, std::nano>(Clock::now() - start).count() / (100.0 * 6);
        // Both engines take a word one right after the other, so ours[n] and theirs[n] belong to
        // the same word.
        for (const std::string& word : misspelt) {
            start = Clock::now();
            benchmark::DoNotOptimize(Request(db, word));
            ours.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            start = Clock::now();
            // Suggestions are asked for just when Hunspell rejects the word; for one that it
            // accepts, the sample is the time of the spell call alone.
            if (!hunspell.spell(word)) {
                benchmark::DoNotOptimize(hunspell.suggest(word));
            }
            theirs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    db->Destroy();
    const double iterations = static_cast<double>(state.iterations());
    // The known-word sums gained one per-check mean in each iteration, so dividing by the
    // iterations gives the overall mean.
    state.counters["known_ns_ww"] = oursKnown / iterations;
    state.counters["known_ns_hunspell"] = theirsKnown / iterations;
    state.counters["suggest_p50_us_ww"] = Percentile(ours, 0.5);
    state.counters["suggest_p50_us_hunspell"] = Percentile(theirs, 0.5);
    state.counters["suggest_p95_us_ww"] = Percentile(ours, 0.95);
    state.counters["suggest_p95_us_hunspell"] = Percentile(theirs, 0.95);
    double sumOurs = 0;
    double sumTheirs = 0;
    // One index serves both vectors because each pass above adds one sample to each.
    for (std::size_t n = 0; n < ours.size(); ++n) {
        sumOurs += ours[n];
        sumTheirs += theirs[n];
    }
    // A ratio above 1 means that Hunspell took longer: 300 us against 100 us gives 3. Without
    // samples the sum is 0 and the ratio is reported as 0.
    state.counters["suggest_ratio_hunspell_over_ww"] = sumOurs > 0 ? sumTheirs / sumOurs : 0;
    state.counters["known_ratio_hunspell_over_ww"] = oursKnown > 0 ? theirsKnown / oursKnown : 0;
}
// One iteration is enough, as the repetition is inside it: 600 known-word checks per engine and
// one sample for each misspelling.
BENCHMARK(BM_CompareWithHunspell)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
