#pragma once

#include "ScowlWordList.h"

#include <string>

namespace NsLexaSDK::Tools {

// Writes a word database folder ("LDB"): config.dat naming the sub-folder "Wordwarden", which holds
// words.bin, soundex.bin, soundex2.bin, the enciphered errorfreq.conf_c, speller.cfg, version.txt and
// user.src (created empty once, never overwritten: it holds the user's words).
class CDatabaseBuilder
{
public:
    static constexpr const char* SubFolder = "Wordwarden";

    struct Sources
    {
        std::string scowlFolder; // the SCOWL lists
        CScowlWordList::Levels levels;
        // words-left-out.txt, card-words.txt, spelling.rules, errorfreq.conf, speller.cfg, version.txt
        std::string dataFolder;
    };

    static void Build(const Sources& sources, const std::string& output);
};

} // namespace NsLexaSDK::Tools
