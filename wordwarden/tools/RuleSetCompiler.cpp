/*
 * Turns rule lines into a map from pattern to rewrites, then into two files that belong together.
 * Read fills the map through AddLine and AddFamily, and repeated calls add to it. Write numbers
 * the distinct rewrite records and stores each pattern in the automaton with the number of its
 * record, so the files are only usable as a pair from the same call.
 */
#include "RuleSetCompiler.h"

#include "DfaWriter.h"
#include "WordListCompiler.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace NsLexaSDK::Tools {

namespace {

[[noreturn]] void Malformed(int number, const std::string& why)
{
    throw std::invalid_argument("spelling rules, line " + std::to_string(number) + ": " + why);
}

// The text has no length field and ends at the zero byte. For a single rule it is the replacement,
// for a group the list of its members' record numbers.
void PutRecord(std::string& out, unsigned char start, unsigned char end, unsigned char weight,
               const std::string& text)
{
    out += static_cast<char>(start);
    out += static_cast<char>(end);
    out += static_cast<char>(weight);
    out += text;
    out += '\0';
}

} // namespace

void CRuleSetCompiler::Read(std::istream& in)
{
    std::string line;
    // Blank and comment lines are counted too, so the number in an error message is the line's
    // place in the input.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) {
            line.resize(comment);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '%') {
            AddFamily(line.substr(first + 1), number);
        } else if (first != std::string::npos) {
            AddLine(line, number);
        }
    }
}

void CRuleSetCompiler::AddLine(const std::string& line, int number)
{
    std::istringstream items(line);
    std::string written;
    std::string replacement;
    int weight = 0;
    std::string rest;
    // The extra read into rest must fail; a fourth item on the line makes the rule malformed.
    if (!(items >> written >> replacement >> weight) || items >> rest) {
        Malformed(number, "expected a pattern, a replacement and a weight");
    }
    // The weight 255 is kept free because Write uses it to mark group records.
    if (weight < 1 || weight > 254) {
        Malformed(number, "the weight must be 1 to 254");
    }
    std::string pattern;
    int open = -1;
    int close = -1;
    // Brackets are dropped and remembered as positions in the pattern built so far. "[c]e" gives
    // the pattern "ce" with open 0 and close 1, so only the "c" is replaced.
    for (const char c : written) {
        if (c == '[' && open < 0) {
            open = static_cast<int>(pattern.size());
        } else if (c == ']' && open >= 0 && close < 0) {
            close = static_cast<int>(pattern.size());
        } else if ((c >= 'a' && c <= 'z') || c == '\'' || (c == '^' && pattern.empty()) || c == '$') {
            pattern += c;
        } else {
            Malformed(number, "unexpected character in the pattern " + written);
        }
    }
    const bool anchoredStart = pattern.starts_with('^');
    const bool anchoredEnd = pattern.ends_with('$');
    // Positions count the anchors, which stay in the pattern but may not be replaced. "^kn"
    // without brackets has first 1 and last 3, so the rule covers "kn".
    const int first = anchoredStart ? 1 : 0;
    const int last = static_cast<int>(pattern.size()) - (anchoredEnd ? 1 : 0);
    if ((open >= 0) != (close >= 0)) {
        Malformed(number, "unbalanced brackets in " + written);
    }
    Rule rule;
    rule.start = static_cast<unsigned char>(open >= 0 ? open : first);
    rule.end = static_cast<unsigned char>(close >= 0 ? close : last);
    // Equal start and end are allowed: empty brackets, as in "a[]b", replace nothing and so insert
    // text. A pattern made of anchors alone fails because last does not exceed first.
    if (rule.start < first || rule.end > last || rule.start > rule.end || last <= first) {
        Malformed(number, "the replaced part must lie inside the anchors of " + written);
    }
    rule.weight = static_cast<unsigned char>(weight);
    // Items are split at white space, so an empty replacement could not be written without a sign
    // of its own.
    rule.replacement = replacement == "-" ? "" : replacement;
    patterns[pattern].push_back(rule);
}

void CRuleSetCompiler::AddFamily(const std::string& line, int number)
{
    std::istringstream items(line);
    std::string name;
    int shortest = 0;
    int longest = 0;
    int weight = 0;
    std::string rest;
    if (!(items >> name >> shortest >> longest >> weight) || items >> rest || name != "twice") {
        Malformed(number, "expected \"%twice\", the shortest and longest group and a weight");
    }
    // The limit keeps the enumeration small: three letters give 17576 groups, of which the 9576
    // with a vowel become patterns.
    if (shortest < 1 || longest < shortest || longest > MaxTwiceGroup) {
        Malformed(number, "the groups must be 1 to " + std::to_string(MaxTwiceGroup) + " letters long");
    }
    if (weight < 1 || weight > 254) {
        Malformed(number, "the weight must be 1 to 254");
    }
    static const std::string vowels = "aeiouy";
    for (int length = shortest; length <= longest; ++length) {
        std::string group(static_cast<std::size_t>(length), 'a');
        for (;;) {
            if (group.find_first_of(vowels) != std::string::npos) {
                // The second copy goes: every pattern of one length has the same rewrite.
                Rule rule;
                // For "pro" the pattern is "propro" and the rule covers positions 3 to 6 with an
                // empty replacement.
                rule.start = static_cast<unsigned char>(length);
                rule.end = static_cast<unsigned char>(2 * length);
                rule.weight = static_cast<unsigned char>(weight);
                patterns[group + group].push_back(rule);
            }
            // The next group in alphabetical order, or the end.
            int at = length - 1;
            // Counts like an odometer: each trailing "z" turns back to "a" and the letter before
            // it moves on, so "azz" is followed by "baa". When all letters were "z", at ends at -1
            // and the length is finished.
            while (at >= 0 && group[static_cast<std::size_t>(at)] == 'z') {
                group[static_cast<std::size_t>(at--)] = 'a';
            }
            if (at < 0) {
                break;
            }
            ++group[static_cast<std::size_t>(at)];
        }
    }
}

void CRuleSetCompiler::Write(const std::string& patternsPath, const std::string& recordsPath) const
{
    // Simple rules first, in pattern order; then one group for each pattern with several rules.
    // Equal records are written once: a family of patterns that share one rewrite ("%twice") then
    // shares its record and most of its automaton.
    std::string records;
    int count = 0;
    std::map<std::string, int> indexOfRecord;
    const auto recordIndex = [&](unsigned char start, unsigned char end, unsigned char weight,
                                 const std::string& text) {
        std::string record;
        PutRecord(record, start, end, weight, text);
        // The count is the next free number and grows only when the record is new, so a number is
        // always the record's position in the file. An equal record gets the number it had the
        // first time.
        const auto [known, added] = indexOfRecord.try_emplace(record, count);
        if (added) {
            records += record;
            ++count;
        }
        return known->second;
    };
    std::map<std::string, std::string> groups;
    std::map<std::string, int> indexOfPattern;
    for (const auto& [pattern, rules] : patterns) {
        std::string members;
        for (const Rule& rule : rules) {
            const int index = recordIndex(rule.start, rule.end, rule.weight, rule.replacement);
            members += (members.empty() ? "" : " ") + std::to_string(index);
            // Final for a pattern with one rule; for a pattern with several, the loop over the
            // groups replaces it with the group's number.
            indexOfPattern[pattern] = index;
        }
        if (rules.size() > 1) {
            groups[pattern] = members;
        }
    }
    for (const auto& [pattern, members] : groups) {
        // A group is a record with start and end 0, weight 255 and its members as text: rules
        // numbered 3 and 7 give "3 7". Groups come after all simple rules, so the numbers they
        // list are already assigned.
        indexOfPattern[pattern] = recordIndex(0, 0, 255, members);
    }
    CWordListCompiler compiler;
    for (const auto& [pattern, index] : indexOfPattern) {
        compiler.Add(pattern, index);
    }
    CDfaWriter::WriteFile(patternsPath, compiler.Finish());

    // The length 8 takes in the literal's terminating zero as part of the signature. The record
    // count follows in four bytes, low byte first.
    std::string file("SPELLER", 8);
    for (int n = 0; n < 4; ++n) {
        file += static_cast<char>((static_cast<unsigned>(count) >> (8 * n)) & 0xFF);
    }
    file += records;
    std::ofstream out(recordsPath, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + recordsPath);
    }
}

} // namespace NsLexaSDK::Tools
