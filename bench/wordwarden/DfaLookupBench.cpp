// Looking up known words in an automaton of 100,000 words.
#include "DfaImage.h"
#include "DfaWriter.h"
#include "WordListCompiler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t WordCount = 100000;

// Real English words when the system has a word list, else reproducible made-up ones.
std::vector<std::string> WordList()
{
    // The set drops duplicates and keeps the words sorted, so its size is the number of different
    // words.
    std::set<std::string> words;
    std::ifstream in("/usr/share/dict/american-english");
    // The size is tested before a line is read, so reading stops at 100,000 words. If the file
    // cannot be opened, the first getline fails and the set stays empty.
    for (std::string word; words.size() < WordCount && std::getline(in, word);) {
        if (!word.empty()) {
            words.insert(word);
        }
    }
    std::mt19937 random(17);
    // Made-up words of 4 to 12 letters fill whatever the list left open. A word that is already
    // there does not raise the size, so the loop simply draws again.
    while (words.size() < WordCount) {
        std::string word(4 + random() % 9, 'a');
        for (char& c : word) {
            c = static_cast<char>('a' + random() % 26);
        }
        words.insert(word);
    }
    return {words.begin(), words.end()};
}

struct Fixture
{
    Fixture()
    {
        const std::vector<std::string> words = WordList();
        NsLexaSDK::Tools::CWordListCompiler compiler;
        int value = 0;
        for (const std::string& word : words) {
            // The values run from 1 to 7 and start over: the seventh word gets 7, the eighth 1.
            compiler.Add(word, 1 + value++ % 7);
        }
        // The image goes from writer to reader through a string in memory, without a file.
        std::istringstream in(NsLexaSDK::Tools::CDfaWriter::Image(compiler.Finish()));
        image.Load(in);
        std::mt19937 random(5);
        // The count must stay a power of two, since the benchmark wraps its index with the mask
        // 4095: index 4096 becomes 0 again.
        for (int n = 0; n < 4096; ++n) {
            probes.push_back(words[random() % words.size()]);
        }
    }
    NsLexaSDK::CDfaImage image;
    std::vector<std::string> probes;
};

const Fixture& Shared()
{
    static const Fixture fixture;
    return fixture;
}

void BM_LookupKnownWord(benchmark::State& state)
{
    // The first call compiles the whole automaton, so it has to come before the loop.
    const Fixture& fixture = Shared();
    std::size_t at = 0;
    for (auto _ : state) {
        const std::string& word = fixture.probes[at++ & 4095];
        benchmark::DoNotOptimize(fixture.image.Lookup(word.c_str(), ""));
    }
    state.counters["image_bytes"] = fixture.image.Size();
}
BENCHMARK(BM_LookupKnownWord);

} // namespace
