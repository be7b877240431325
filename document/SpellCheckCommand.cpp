/*
 * Takes the words of each text element through trimming, cleaning and the special-word filter
 * before a checker sees them. Run opens the database once and hands it down through
 * CheckElementText to CheckWord, which makes a new checker for each word. CheckWordWith settles
 * the word or asks the user, and its string travels back up as leave, replace or stop. Replace
 * writes a correction into the element, and the member changed joins the corrections of one
 * command object into a single undo level.
 */
#include "document/SpellCheckCommand.h"

#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "document/SpellCheckChoice.h"
#include "document/SpellingWords.h"
#include "document/WordDatabaseFolder.h"
#include "elements/ElementType.h"
#include "framework/MessageBox.h"
#include "framework/ModalDialog.h"
#include "framework/TextHelpers.h"
#include "framework/WaitCursor.h"

#include <QDir>

using namespace NsLexaSDK;

namespace {

// Folds A to Z only. Bytes from 128 up, such as accented letters, pass through unchanged whatever
// the locale is.
std::string Lower(std::string word)
{
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

std::string Capitalised(const std::string& word)
{
    std::string result = Lower(word);
    if (!result.empty() && result.front() >= 'a' && result.front() <= 'z')
        result.front() = static_cast<char>(result.front() - 'a' + 'A');
    return result;
}

// Checks one form; the list the checker hands out is released unless the caller keeps it.
int Check(ISpellCheck& checker, const std::string& form, CandidatesPtr* kept = nullptr)
{
    ICandidates* candidates = nullptr;
    const int result = checker.Check(form.c_str(), &candidates);
    // Owning the list at once releases it on return when kept is null. A null list is fine too, as
    // unique_ptr then skips its deleter.
    CandidatesPtr list(candidates);
    if (kept)
        *kept = std::move(list);
    return result;
}

} // namespace

CSpellCheckCommand::CSpellCheckCommand(CPlaketsDoc& document)
    : document(document)
{}

void CSpellCheckCommand::Run(const QString& wordDatabase)
{
    try {
        // Declared before the loop so that it outlives every checker made on it. The temporary
        // path bytes last until the end of this full expression, long enough for the load call.
        const WordDatabasePtr database(
            LoadWordwardenDB(QDir::toNativeSeparators(wordDatabase).toLocal8Bit().constData()));
        const QString userDictionary =
            QDir(WordDatabaseFolder(wordDatabase)).filePath(QStringLiteral("user.src"));
        for (const auto& element : document.elements) {
            if (element->typeCode == ElementType::Text &&
                !CheckElementText(*element, *database, userDictionary)) {
                ShowMessageBox("Spelling check is canceled.", IMessageBox::Buttons::ok,
                               IMessageBox::Icon::warning);
                // Corrections made before the cancel stay in the document; the undo level takes
                // them back.
                return;
            }
        }
        ShowMessageBox("Spelling check is completed.", IMessageBox::Buttons::ok,
                       IMessageBox::Icon::information);
    } catch (const CLexaBaseException& error) {
        ShowMessageBox(std::string(error.GetDescription()) +
                       "\n\nUnexpected Dictionary Error: You may close the program and try again.");
    }
}

bool CSpellCheckCommand::CheckElementText(CElement& element, IDestructible& database,
                                          const QString& userDictionary)
{
    // The words are taken once: corrections made on the way do not change what is checked.
    const std::vector<std::string> words = SpellingWords::WordsOf(element.text);
    const CWaitCursor wait;
    for (const std::string& typed : words) {
        const std::string word =
            SpellingWords::SkipSpecialWord(SpellingWords::CleanWord(std::string(TrimWhiteSpace(typed))));
        // A single blank is the mark of both CleanWord and SkipSpecialWord for nothing to check,
        // as for "--", "2024" or "21st".
        if (word == " ")
            continue;
        const std::string result = CheckWord(element.text, word, database, userDictionary);
        if (result == SpellCheckChoice::cancelResult)
            return false;
        if (!result.empty())
            Replace(element, word, result);
    }
    return true;
}

void CSpellCheckCommand::Replace(CElement& element, const std::string& word, const std::string& replacement)
{
    const std::string corrected = SpellingWords::ReplaceWholeWord(element.text, word, replacement);
    // Nothing is recorded when the word no longer occurs, for instance because an earlier
    // correction already replaced all its occurrences, or when the replacement equals the word.
    if (corrected == element.text)
        return;
    // One undo level, recorded before the first, takes back every correction of the run; each is
    // shown at once.
    CDocumentEdit edit(document, changed ? CDocumentEdit::Undo::none : CDocumentEdit::Undo::level);
    edit.Change();
    element.text = corrected;
    edit.Commit();
    changed = true;
}

std::string CSpellCheckCommand::CheckWord(const std::string& text, const std::string& word,
                                          IDestructible& database, const QString& userDictionaryPath)
{
    const SpellCheckerPtr checker(CreateWordwarden(&database, 0));
    return CheckWordWith(text, word, *checker, userDictionaryPath);
}

std::string CSpellCheckCommand::CheckWordWith(const std::string& text, const std::string& word,
                                              ISpellCheck& checker, const QString& userDictionaryPath)
{
    if (word.size() > longestCheckedWord)
        return std::string();
    // These two forms come first so that capitals alone do not make a word unknown: "HOUSE" passes
    // as "house" and "PARIS" as "Paris". Neither call keeps its candidates, so the suggestions
    // shown later belong to the word as typed.
    if (Check(checker, Lower(word)) == CHECK_KNOWN || Check(checker, Capitalised(word)) == CHECK_KNOWN)
        return std::string();
    CandidatesPtr candidates;
    const int asTyped = Check(checker, word, &candidates);
    if (asTyped == CHECK_KNOWN || asTyped == CHECK_IGNORED)
        return std::string();

    SpellCheckChoice choice;
    choice.SetWord(text, word);
    choice.userDictionaryPath = userDictionaryPath;
    const int count = candidates ? candidates->Count() : 0;
    for (int index = 0; index < count; ++index) {
        // A null entry is skipped and takes no suggestion slot.
        if (const char* suggestion = candidates->Get(static_cast<unsigned int>(index), nullptr))
            choice.AddSuggestion(suggestion);
    }
    // The suggestions are now copies in choice, so the library's list need not stay alive while
    // the dialog is open.
    candidates.reset();
    ModalDialog<SpellCheckChoice>::Run(choice);
    return choice.result;
}
