/*
 * Feeds rule text to CRuleSetCompiler and looks at the result in two ways: directly in the pattern
 * map, and by writing the binary files and loading them with CSoundexDB. A "%twice" line stands
 * for a whole family of rules, so the tests check its size, some members, some strings it must
 * leave out, and the malformed lines it refuses.
 */
#include "RuleSetCompiler.h"

#include "SoundexDB.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

using NsLexaSDK::Tools::CRuleSetCompiler;

namespace {

CRuleSetCompiler Compiled(const std::string& text)
{
    std::istringstream in(text);
    CRuleSetCompiler compiler;
    compiler.Read(in);
    return compiler;
}

} // namespace

TEST(RuleSetCompilerTest, AFamilyOfGroupsWrittenTwice)
{
    // Leading blanks and a trailing comment are accepted. The family holds 276 patterns of two
    // letters doubled and 9576 of three, 9852 in all.
    const CRuleSetCompiler compiler = Compiled("  %twice 2 3 80  # groups of two and three letters\n");
    const auto& patterns = compiler.Patterns();
    // 26 x 26 groups of two less the 20 x 20 without a vowel ("y" counts), and so for three.
    EXPECT_EQ(26u * 26 - 20 * 20 + 26 * 26 * 26 - 20 * 20 * 20, patterns.size());
    for (const char* pattern : {"abab", "yzyz", "propro", "istist"}) {
        SCOPED_TRACE(pattern);
        const auto found = patterns.find(pattern);
        ASSERT_NE(patterns.end(), found);
        ASSERT_EQ(1u, found->second.size());
        const CRuleSetCompiler::Rule& rule = found->second.front();
        // For "propro" half is 3, so the rule replaces positions 3 to 6 with nothing and "pro"
        // remains.
        const auto half = static_cast<unsigned char>(std::string(pattern).size() / 2);
        EXPECT_EQ(half, rule.start) << "the second copy is replaced";
        EXPECT_EQ(2 * half, rule.end);
        EXPECT_EQ(80, rule.weight);
        EXPECT_EQ("", rule.replacement);
    }
    // "bcbc" and "strstr" have no vowel, "aa" repeats a group of one and "abcdabcd" a group of
    // four.
    for (const char* pattern : {"bcbc", "strstr", "aa", "abcdabcd"}) {
        EXPECT_FALSE(patterns.contains(pattern)) << pattern;
    }
}

TEST(RuleSetCompilerTest, EqualRecordsAreWrittenOnce)
{
    const TempFolder folder;
    Compiled("%twice 2 3 80\nph f 86\nf ph 86\nf v 60\n")
        .Write(folder.File("soundex.bin"), folder.File("soundex2.bin"));
    // The order of the files differs: Write takes soundex.bin first, this constructor
    // soundex2.bin.
    const NsLexaSDK::CSoundexDB rules(folder.File("soundex2.bin").c_str(),
                                      folder.File("soundex.bin").c_str());
    // One record per length of the family, "f" and "ph" both, "v", and the group of "f".
    EXPECT_EQ(6u, rules.Rules().size());
}

TEST(RuleSetCompilerTest, RefusesMalformedFamilies)
{
    // The lines fail for a missing or extra field, an unknown name, a length of 0 or 4, a reversed
    // range, or a weight of 0 or 255.
    for (const char* line : {"%twice 2 3", "%twice 2 3 80 x", "%thrice 2 3 80", "%twice 0 2 80",
                             "%twice 3 2 80", "%twice 2 4 80", "%twice 2 3 255", "%twice 2 3 0"}) {
        EXPECT_THROW(Compiled(std::string("a b 80\n") + line + "\n"), std::invalid_argument) << line;
    }
}
