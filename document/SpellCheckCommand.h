#pragma once

#include "document/WordwardenHandles.h"

#include <QString>

#include <string>

class CElement;
class CPlaketsDoc;

// Check Spelling: every text element of both card sides, word by word, against the word database
// beside the program. An unknown word opens the suggestion dialog (ModalDialog<SpellCheckChoice>),
// where the user keeps it, replaces it, adds it to the user word list or stops the check. The
// first correction records one undo level and marks the card modified.
class CSpellCheckCommand
{
public:
    explicit CSpellCheckCommand(CPlaketsDoc& document);

    // The whole command, ended by "Spelling check is completed.", "Spelling check is canceled." or
    // the library's description of what failed. wordDatabase is the base folder (with config.dat).
    void Run(const QString& wordDatabase);

    // The dialog's decision for one word (empty to leave it, a replacement, or the cancel result),
    // with a checker of the library's own making for it.
    static std::string CheckWord(const std::string& text, const std::string& word,
                                 NsLexaSDK::IDestructible& database, const QString& userDictionaryPath);
    // The same on a given checker: the word is known when its lower-case or capitalised form is, or
    // when the checker knows or ignores it as typed; else the dialog shows its suggestions.
    static std::string CheckWordWith(const std::string& text, const std::string& word,
                                     NsLexaSDK::ISpellCheck& checker, const QString& userDictionaryPath);

    // Longer words are accepted unchecked.
    static constexpr std::size_t longestCheckedWord = 250;

private:
    // Returns false when the user stopped the check.
    bool CheckElementText(CElement& element, NsLexaSDK::IDestructible& database,
                          const QString& userDictionary);
    void Replace(CElement& element, const std::string& word, const std::string& replacement);

    CPlaketsDoc& document;
    bool changed = false;
};
