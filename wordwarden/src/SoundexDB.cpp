/*
 * Loads the spelling rules and refuses files whose parts do not fit together. The constructor
 * loads the pattern automaton, then the rule records, and last runs Validate, which needs both.
 * Validate follows the automaton's paths to check that the rules they name exist and replace only
 * letters inside their patterns, and records the longest such pattern. CRulesGenerator relies on
 * these checks when it recurses through groups and skips starts that cannot reach far enough.
 */
#include "SoundexDB.h"

#include "LexaException.h"
#include "LexaFileException.h"
#include "MessageText.h"
#include "ThrowSite.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace NsLexaSDK {

namespace {

constexpr char Header[8] = {'S', 'P', 'E', 'L', 'L', 'E', 'R', '\0'};
// Start, end and weight: the least a record takes in the file.
constexpr std::streamoff SmallestRecord = 3;
// A marked word is at most this long, so no pattern is longer.
constexpr int LongestPattern = 253;
// Bound on the walk over the pattern automaton when checking spans.
constexpr long PatternWalkBudget = 1L << 20;

[[noreturn]] void Refuse(const std::string& path)
{
    throw CLexaFileException("Invalid file format", path.c_str(), -1, LEXA_SITE(Module::SpellerDB));
}

} // namespace

CSoundexDB::CSoundexDB(const char* rulesPath, const char* patternsPath)
{
    // std::string must not be built from a null pointer, so a null path becomes an empty one.
    const std::string patterns = patternsPath ? patternsPath : "";
    const std::string records = rulesPath ? rulesPath : "";
    if (!LoadFromFile(patterns.c_str())) {
        throw CLexaException("Unable to load automaton %s", patterns.c_str(), LEXA_SITE(Module::SpellerDB));
    }
    ReadRules(records);
    Validate(records, patterns);
}

// The layout is 8 header bytes, a 4-byte count and then the records, each made of three bytes and
// a text ended by a zero byte.
void CSoundexDB::ReadRules(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CLexaFileException(MsgFileOpen, path.c_str(), -1, LEXA_SITE(Module::SpellerDB));
    }
    // A read error now throws, while reaching the end of the file only ends the record loop.
    in.exceptions(std::ios::badbit);
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    char header[8] = {};
    unsigned char countBytes[4] = {};
    if (!in.read(header, sizeof header) || std::memcmp(header, Header, sizeof Header) != 0 ||
        !in.read(reinterpret_cast<char*>(countBytes), sizeof countBytes)) {
        Refuse(path);
    }
    // The count is little-endian whatever the machine: bytes 2, 1, 0, 0 give 258. With the top bit
    // set it turns negative and is refused below.
    const auto count =
        static_cast<std::int32_t>(std::uint32_t(countBytes[0]) | std::uint32_t(countBytes[1]) << 8 |
                                  std::uint32_t(countBytes[2]) << 16 | std::uint32_t(countBytes[3]) << 24);
    // The count must fit the bytes that follow before room is made for it.
    if (count <= 0 || count > (fileSize - 12) / SmallestRecord) {
        Refuse(path);
    }
    // The 12 above is the header plus the count, so a file of 42 bytes can claim at most 10
    // records, which bounds this reservation.
    rules.reserve(static_cast<std::size_t>(count));
    for (;;) {
        unsigned char fields[3];
        SoundexRule rule;
        if (!in.read(reinterpret_cast<char*>(fields), sizeof fields) || !std::getline(in, rule.text, '\0')) {
            break;
        }
        rule.start = fields[0];
        rule.end = fields[1];
        rule.weight = fields[2];
        // This views rule.text, so the result must be copied out before the rule is moved into the
        // list.
        std::string_view replacement = rule.text;
        if (replacement.starts_with('^')) {
            replacement.remove_prefix(1);
        }
        if (replacement.ends_with('$')) {
            replacement.remove_suffix(1);
        }
        rule.replacement.assign(replacement);
        // A group's text holds the indices of its members, so "4 17" gives 4 and 17. Reading stops
        // at the first thing that is not a number, and GroupsAreSound checks the range later, when
        // all records are known.
        if (rule.IsGroup()) {
            std::istringstream indices(rule.text);
            for (int index = 0; indices >> index;) {
                rule.rules.push_back(index);
            }
        }
        rules.push_back(std::move(rule));
        // One record too many is enough to make the sizes differ below, so the rest need not be
        // read.
        if (rules.size() > static_cast<std::size_t>(count)) {
            break;
        }
    }
    if (rules.size() != static_cast<std::size_t>(count)) {
        Refuse(path);
    }
}

// Follows group members with a stack of its own, so long chains of groups do not deepen the call
// stack. A member in colour 1 is still open on the current path and closes a cycle; one in colour
// 2 is merely shared by several groups, which is allowed.
bool CSoundexDB::GroupsAreSound() const
{
    // Depth-first colouring: 0 unvisited, 1 on the current path, 2 done.
    std::vector<unsigned char> colour(rules.size(), 0);
    std::vector<std::pair<int, std::size_t>> stack;
    for (std::size_t first = 0; first < rules.size(); ++first) {
        if (colour[first] != 0) {
            continue;
        }
        stack.push_back({static_cast<int>(first), 0});
        colour[first] = 1;
        while (!stack.empty()) {
            auto& [rule, next] = stack.back();
            const SoundexRule& record = rules[static_cast<std::size_t>(rule)];
            if (!record.IsGroup() || next == record.rules.size()) {
                colour[static_cast<std::size_t>(rule)] = 2;
                stack.pop_back();
                continue;
            }
            // The index moves on before the push below, which may reallocate the stack and leave
            // rule and next dangling; neither is used after it.
            const int member = record.rules[next++];
            if (member < 0 || static_cast<std::size_t>(member) >= rules.size()) {
                return false;
            }
            if (colour[static_cast<std::size_t>(member)] == 1) {
                return false;
            }
            if (colour[static_cast<std::size_t>(member)] == 0) {
                colour[static_cast<std::size_t>(member)] = 1;
                stack.push_back({member, 0});
            }
        }
    }
    return true;
}

// Every member of a group must fit the pattern, since all are applied at its place. Without
// cycles, depth stays below the number of rules, so the limit does not refuse a sound group.
bool CSoundexDB::SpansFit(int rule, int patternLength, bool anchoredStart, bool anchoredEnd, int depth) const
{
    if (rule < 0 || static_cast<std::size_t>(rule) >= rules.size() ||
        depth > static_cast<int>(rules.size())) {
        return false;
    }
    const SoundexRule& record = rules[static_cast<std::size_t>(rule)];
    if (record.IsGroup()) {
        for (const int member : record.rules) {
            if (!SpansFit(member, patternLength, anchoredStart, anchoredEnd, depth + 1)) {
                return false;
            }
        }
        return true;
    }
    // The replaced span must lie inside the pattern and never cover its "^" or "$".
    const int first = anchoredStart ? 1 : 0;
    // The end is exclusive: in "^ab$", of length 4, a span may run from 1 to 3, which covers "a"
    // and "b" only.
    const int last = anchoredEnd ? patternLength - 1 : patternLength;
    return record.start >= first && record.start <= record.end && record.end <= last;
}

void CSoundexDB::Validate(const std::string& rulesPath, const std::string& patternsPath)
{
    // This comes first, because SpansFit recurses through the groups.
    if (!GroupsAreSound()) {
        Refuse(rulesPath);
    }
    if (!StartState()) {
        return;
    }
    // One path from the start state. States are not marked as visited, because the rule number,
    // length and anchors depend on the path and not on the state alone.
    struct Frame
    {
        const void* state;
        int sum;
        int length;
        bool anchoredStart;
        bool anchoredEnd;
    };
    std::vector<Frame> pending{{StartState(), 0, 0, false, false}};
    long budget = PatternWalkBudget;
    while (!pending.empty()) {
        // Paths can multiply quickly where branches join again, so an automaton that needs more
        // steps than the budget is refused.
        if (--budget < 0) {
            Refuse(patternsPath);
        }
        const Frame frame = pending.back();
        pending.pop_back();
        if (frame.length > 0 && IsFinal(frame.state) &&
            !SpansFit(static_cast<int>(static_cast<std::uint32_t>(frame.sum) +
                                       static_cast<std::uint32_t>(FinalValue(frame.state))),
                      frame.length, frame.anchoredStart, frame.anchoredEnd, 0)) {
            Refuse(rulesPath);
        }
        if (frame.length > 0 && IsFinal(frame.state)) {
            longestPattern = std::max(longestPattern, frame.length);
        }
        // A path of the full length has been checked above and is just not extended, which also
        // ends walks through loops.
        if (frame.length == LongestPattern) {
            continue;
        }
        char labels[256];
        const int count = GetTransitions(frame.state, labels, 256);
        for (int n = 0; n < count; ++n) {
            Frame next = frame;
            Step(next.state, labels[n], next.sum);
            if (next.state) {
                next.length = frame.length + 1;
                // The first letter settles the start anchor for the whole path, while the end
                // anchor follows the latest letter.
                next.anchoredStart = frame.length == 0 ? labels[n] == '^' : frame.anchoredStart;
                next.anchoredEnd = labels[n] == '$';
                pending.push_back(next);
            }
        }
    }
}

} // namespace NsLexaSDK
