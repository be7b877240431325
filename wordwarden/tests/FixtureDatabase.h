/*
 * Writes a small but complete database folder that a test can open with CSpellerDB. A test adjusts
 * a FixtureParts, and the constructor compiles the words and rules into binary files and writes
 * the remaining parts as plain text. Everything is on disk once the constructor returns.
 */
#pragma once

#include "DfaWriter.h"
#include "RuleSetCompiler.h"
#include "TempFolder.h"
#include "WordListCompiler.h"

#include <map>
#include <optional>
#include <sstream>
#include <string>

// A small database folder written for one test: a handful of words, one spelling rule and typing
// tables with only swaps and an "e" or "s" added at the end.
struct FixtureParts
{
    // The map hands its words over in byte order, capitals before small letters, whatever order a
    // test adds them in.
    std::map<std::string, int> words = {{"PHONE", 60}, {"business", 70}, {"card", 55}, {"cards", 50},
                                        {"phone", 60}, {"tea", 30},      {"ten", 35},  {"than", 45},
                                        {"the", 50},   {"then", 40}};
    std::string rules = "f ph 85\n";
    // "$ es = 80" lets an "e" or "s" be added at the end, so "th" reaches "the" at 80; other
    // inserts weigh 10.
    std::string errorfreq = "@swap\ndefault = 90\n@insert\ndefault = 10\n$ es = 80\n";
    std::string user = "";
    // No value means that speller.cfg is not written, while an empty string writes an empty file.
    // The default row allows one edit and a weight of 50 or more.
    std::optional<std::string> config = std::string("ERROR = 251 1 50\n");
};

class FixtureDatabase
{
public:
    explicit FixtureDatabase(const FixtureParts& parts = FixtureParts())
    {
        NsLexaSDK::Tools::CWordListCompiler words;
        for (const auto& [word, value] : parts.words) {
            words.Add(word, value);
        }
        NsLexaSDK::Tools::CDfaWriter::WriteFile(folder.File("words.bin"), words.Finish());
        std::istringstream rules(parts.rules);
        NsLexaSDK::Tools::CRuleSetCompiler compiler;
        compiler.Read(rules);
        compiler.Write(folder.File("soundex.bin"), folder.File("soundex2.bin"));
        folder.Write("errorfreq.conf", parts.errorfreq);
        folder.Write("user.src", parts.user);
        if (parts.config) {
            folder.Write("speller.cfg", *parts.config);
        }
    }

    std::string Folder() const { return folder.Path(); }
    std::string File(const std::string& name) const { return folder.File(name); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        return folder.Write(name, bytes);
    }

private:
    TempFolder folder;
};
