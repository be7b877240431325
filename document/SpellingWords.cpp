/*
 * Cuts text into words, filters out those not worth checking and puts corrections back. WordsOf
 * splits at blanks, CleanWord strips surrounding punctuation and possessives, and SkipSpecialWord
 * drops ordinals and addresses; the last two answer " " for nothing to check. ReplaceWholeWord
 * uses the same letter-or-digit test as CleanWord, so a cleaned word is found again in the full
 * text and the punctuation around it survives.
 */
#include "document/SpellingWords.h"

#include "framework/TextHelpers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiLetterOrDigit(unsigned char c)
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty, since an empty one matches at every position.
void ReplaceEvery(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// An address ending counts only where its first occurrence lies: at the very end, or for ".co."
// with exactly two characters (a country code) after it.
struct AddressEnding
{
    std::string_view text;
    std::size_t charactersAfter;
};
constexpr std::array<AddressEnding, 10> addressEndings = {{
    {".com", 0},
    {".net", 0},
    {".org", 0},
    {".gov", 0},
    {".edu", 0},
    {".co.", 2},
    {".biz", 0},
    {".info", 0},
    {".ca", 0},
    {".us", 0},
}};

bool HasAddressEnding(std::string_view word)
{
    return std::any_of(addressEndings.begin(), addressEndings.end(), [word](const AddressEnding& ending) {
        // In "site.co.uk", ".co." lies at 4, and 4 + 4 + 2 equals the length 10, so the ending
        // counts.
        const std::size_t at = word.find(ending.text);
        return at != std::string_view::npos &&
               at + ending.text.size() + ending.charactersAfter == word.size();
    });
}

// Removes the ending and then the digits, and accepts the word if nothing is left: "21st" gives
// "21" and then "", while "north" leaves "nor". The size test keeps the substr position from
// wrapping below zero.
bool IsOrdinal(const std::string& lower)
{
    if (lower.size() < 2)
        return false;
    const std::string ending = lower.substr(lower.size() - 2);
    if (ending != "st" && ending != "nd" && ending != "rd" && ending != "th")
        return false;
    std::string rest = lower;
    ReplaceEvery(rest, ending, "");
    std::erase_if(rest, [](char c) { return c >= '0' && c <= '9'; });
    return TrimWhiteSpace(rest).empty();
}

bool IsMailAddress(const std::string& lower)
{
    const std::size_t at = lower.find('@');
    const std::size_t dot = lower.find('.');
    return lower.size() >= 7 && at != std::string::npos && at != 0 && dot != std::string::npos && dot >= 2 &&
           HasAddressEnding(lower);
}

// Needs both a known beginning and a known ending, and expects the lower-case copy that
// SkipSpecialWord makes.
bool IsWebAddress(const std::string& lower)
{
    constexpr std::array<std::string_view, 4> schemes = {"www.", "ftp://", "http://", "https://"};
    return std::any_of(schemes.begin(), schemes.end(),
                       [&lower](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           HasAddressEnding(lower);
}

} // namespace

namespace SpellingWords {

std::vector<std::string> WordsOf(const std::string& text)
{
    std::string spaced = text;
    ReplaceEvery(spaced, "\r\n", " ");
    std::replace(spaced.begin(), spaced.end(), '\t', ' ');
    std::replace(spaced.begin(), spaced.end(), '\r', ' ');
    std::replace(spaced.begin(), spaced.end(), '\n', ' ');
    return SplitWords(spaced, " ");
}

std::vector<std::string> SplitWords(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces = SplitString(text, delimiter, -1);
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    return pieces;
}

std::string CleanWord(const std::string& word)
{
    const auto letter = [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); };
    // Past this test at least one letter exists, so both searches below succeed and the span
    // cannot be empty.
    if (std::none_of(word.begin(), word.end(), letter))
        return " ";
    const auto letterOrDigit = [](char c) { return IsAsciiLetterOrDigit(static_cast<unsigned char>(c)); };
    const auto first = std::find_if(word.begin(), word.end(), letterOrDigit);
    // base() of a reverse iterator points one past the character found, which is the exclusive end
    // the span needs: "(John's)," gives "John's", then "John".
    const auto last = std::find_if(word.rbegin(), word.rend(), letterOrDigit).base();
    std::string span(first, last);
    if (span.size() >= 2) {
        const std::string ending = AsciiLower(span.substr(span.size() - 2));
        // The span starts with a letter or digit, never with the apostrophe, so at least one
        // character remains after the cut.
        if (ending == "'s" || ending == "\x92s")
            span.resize(span.size() - 2);
    }
    return span;
}

std::string SkipSpecialWord(const std::string& word)
{
    // The lower-case copy serves the tests only; the word goes back in its own case, which the
    // later replacement must match.
    const std::string lower = AsciiLower(word);
    if (IsOrdinal(lower) || IsMailAddress(lower) || IsWebAddress(lower))
        return " ";
    return word;
}

// Matches case exactly. Replacing "art" by "craft" in "cart art" rejects the match at 1, because
// "c" stands before it, accepts the one at 5 and gives "cart craft".
std::string ReplaceWholeWord(const std::string& text, const std::string& word, const std::string& replacement)
{
    if (word.empty())
        return text;
    const auto wordCharacter = [](char c) { return IsAsciiLetterOrDigit(static_cast<unsigned char>(c)); };
    std::string result = text;
    for (std::size_t at = result.find(word); at != std::string::npos;) {
        const std::size_t end = at + word.size();
        const bool whole = (at == 0 || !wordCharacter(result[at - 1])) &&
                           (end == result.size() || !wordCharacter(result[end]));
        if (whole) {
            result.replace(at, word.size(), replacement);
            // Continuing behind the replacement keeps a correction that contains the word, such as
            // "art" to "art work", from being replaced again.
            at = result.find(word, at + replacement.size());
        } else {
            at = result.find(word, at + 1);
        }
    }
    return result;
}

} // namespace SpellingWords
