#pragma once

#include <cstdint>
#include <string>

namespace NsLexaSDK {

class CCandidates;
class CDictionaryTransitions;
class IDictionary;

// The sounds-alike key of an English spelling, as a writer who knows a word only by ear would keep
// it: the consonant sounds in order, the vowels after the first letter left out. Letter groups that
// spell one sound give one key letter (c, k, ck, q and the c of "cc" give K; s, z and the c before
// e, i or y give S; ph, f and v give F; sh, ch, tch and the t, c or s of "tion", "cial", "sion" give
// X; th gives 0; d and t give T; g before e, i or y, j and dg give J); silent letters give nothing
// (h, the k of "kn", the w of "wr", the g of "gh", the b of "mb", the c of "sc" before e, i or y, the
// first of a doubled consonant); the same key letter twice in a row without a vowel between counts
// once. A word that begins with a vowel keeps "A" for it. So "akomodate" and "accommodate" both give
// AKMTT, "definatly" and "definitely" TFNTL, "rythm" and "rhythm" R0M, "sissors" and "scissors" SSRS.
//
// The key is built letter by letter, one letter behind the input (two where the letter after the
// next decides, as for the t of "tion"), so that a dictionary walk can build the key of every path
// as it goes and leave a path as soon as its key goes astray.
class CSoundKeyBuilder
{
public:
    // Takes the next letter (lower case); writes the key letters that became known to out (at most
    // four) and returns how many.
    int Push(char letter, char* out);
    // Ends the word: writes the last key letters (at most six) and returns how many.
    int Finish(char* out);

    // The whole key of a word in lower case.
    static std::string KeyOf(const std::string& lowered);
    // What the builder holds, packed in 32 bits: two builders that pack alike build the same key
    // from here on.
    std::uint32_t Packed() const;

private:
    static bool NeedsFollowing(char letter, char next);
    int Drain(bool ending, char* out);
    int Emit(char letter, char next, char following, char* out);
    int Put(const char* symbols, char* out);

    char before = 0; // the letter before the two pending ones, 0 at the start
    char pending[3] = {};
    int count = 0;     // pending letters
    bool first = true; // the next letter emitted is the word's first
    char last = 0;     // the last key letter written
    bool vowelSince = false;
};

// The dictionary words whose sounds-alike key is the typed word's, found by walking the dictionary
// and building the key of each path as it goes: a path goes on only while its key is a beginning of
// the typed word's. Each is added to the list with a weight from how far its letters are from the
// typed ones (vowels, doubled letters, silent letters and letters of one sound count little), so
// that the words reached by the typing and spelling edits, which weigh their edits exactly, keep
// their place. The typed word's case decides the case of the words walked: lower case, capitalised
// or in capitals.
class CSoundsAlikeSearch
{
public:
    // Words shorter than this are not searched by sound: too many words share their keys.
    static constexpr std::size_t ShortestWord = 4;
    // Bound on the dictionary states one search visits.
    static constexpr long MaxStates = 10000;
    // The most words one search adds: the best by weight.
    static constexpr std::size_t MaxFound = 24;
    // A path goes on through at most this many letters in a row that add nothing to its key (vowels,
    // silent letters), and ends at most LongerBy letters past the typed word's length.
    static constexpr int MaxQuiet = 3;
    static constexpr std::size_t LongerBy = 3;
    // A key of this many letters or more may match with one slip (a letter of one sound for
    // another, one letter more or less); a word found so keeps this share of its weight.
    static constexpr std::size_t SlipsFrom = 4;
    static constexpr double SlipShare = 0.9;
    static constexpr std::size_t ExactLetters = 2;

    // A search whose edits already found a word this heavy (one slip: a swap, a doubled letter, a
    // vowel, a neighbouring key, a rule of one sound) does not look further by sound: that word is
    // what the writer meant far more often than one that only sounds alike.
    static constexpr double EnoughFound = 80.0;

    static void Run(const std::string& typed, const IDictionary& dictionary,
                    const CDictionaryTransitions& transitions, CCandidates& list);

    // How far a word is from the typed word, in sound-weighted letter edits (both in lower case).
    static double Distance(const std::string& typed, const std::string& word);
    // The weight a word at that distance is suggested with.
    static double WeightFor(double distance);
};

} // namespace NsLexaSDK
