/*
 * Exercises the spelling command at two levels: CheckWordWith on single words against a checker
 * that answers from a table, and Run on a whole document against a copy of the dictionary folder.
 * ScriptedDialog takes the place of the suggestion dialog while it lives, so it has to be
 * constructed before the check starts. Its replies are used up in the order the dialogs open.
 * Afterwards the tests compare the forms asked, the choices shown, the message boxes, the element
 * texts and the undo state.
 */
#include "document/SpellCheckCommand.h"

#include "document/PlaketsDoc.h"
#include "document/SpellCheckChoice.h"
#include "elements/Text.h"
#include "framework/CommandIds.h"
#include "framework/ModalDialog.h"
#include "framework/RecordingMessageBox.h"
#include "tests/support/CopyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace NsLexaSDK;

namespace {

// A suggestion list of fixed words.
class FixedCandidates : public ICandidates
{
public:
    explicit FixedCandidates(std::vector<std::string> words)
        : words(std::move(words))
    {}
    // RecordingChecker::Check creates the lists with new and they end here, so one must not live
    // on the stack.
    void Destroy() override { delete this; }
    int Count() const override { return static_cast<int>(words.size()); }
    // Walking with First and Next yields nothing; the words can be read only through Count and
    // Get.
    const void* Next(const void*, const char**, char*) const override { return nullptr; }
    const void* First() const override { return nullptr; }
    const char* Get(unsigned int index, char*) const override
    {
        // An index past the end gives null. The pointer leads into the stored string, so it is
        // good only until Destroy.
        return index < words.size() ? words[index].c_str() : nullptr;
    }

private:
    std::vector<std::string> words;
};

// A checker that answers from a table and records the forms it was asked.
class RecordingChecker : public ISpellCheck
{
public:
    std::map<std::string, int> answers; // missing forms are unknown
    std::vector<std::string> suggestions;
    std::vector<std::string> asked;

    // Does nothing because the tests keep the checker on the stack.
    void Destroy() override {}
    int Check(const char* word, ICandidates** candidates) override
    {
        // Recorded before the lookup, so the order and repeated questions about the same form are
        // kept.
        asked.emplace_back(word);
        const auto found = answers.find(word);
        // A form without an entry counts as unknown, and only that result carries the suggestions.
        // Any other still hands out a list, an empty one. The checker keeps no pointer to it, so
        // releasing it is up to the caller.
        const int result = found == answers.end() ? CHECK_UNKNOWN : found->second;
        *candidates = new FixedCandidates(result == CHECK_UNKNOWN ? suggestions : std::vector<std::string>{});
        return result;
    }
    void SetEditLimit(int, int) override {}
    int GetEditLimit(int*) const override { return 0; }
    void SetWeightLimit(int, char) override {}
    int GetWeightLimit(char*) const override { return 0; }
    void SetOptions(int) override {}
    int GetOptions() const override { return 0; }
    void Init(IDestructible*, int) override {}
};

// Answers the suggestion dialog from a script and records what it was shown.
class ScriptedDialog
{
public:
    // Members are initialised in declaration order, so shown, replies and next exist before
    // Install makes the handler reachable. The handler captures this, so the object must stay at
    // its address until it is destroyed.
    explicit ScriptedDialog(std::vector<std::string> replies)
        : replies(std::move(replies))
        , previous(ModalDialog<SpellCheckChoice>::Install([this](SpellCheckChoice& choice) {
            shown.push_back(choice);
            // When the script runs out the result is an empty string, so ScriptedDialog({})
            // answers every dialog that way. The member needs this-> because the constructor
            // parameter has the same name and has been moved from.
            choice.result = next < this->replies.size() ? this->replies[next++] : std::string();
            return true;
        }))
    {}
    // Puts the earlier handler back, as the installed one would otherwise point to a dead object.
    // Nested dialogs must therefore end in reverse order.
    ~ScriptedDialog() { ModalDialog<SpellCheckChoice>::Install(previous); }

    std::vector<SpellCheckChoice> shown;

private:
    std::vector<std::string> replies;
    std::size_t next = 0;
    ModalDialog<SpellCheckChoice>::Runner previous;
};

// The forms are asked in lower case, then with a capital first letter, then as typed, until one is
// known or ignored. HELLO stops at "hello", while B2B goes through "b2b" and "B2b" first. Mangaer
// is asked twice in the same form because its second and third forms are equal. An invalid result
// does not end the search.
TEST(SpellCheckWord, FormsCheckedAndWhenTheDialogOpens)
{
    struct Case
    {
        std::string word;
        std::map<std::string, int> answers;
        std::vector<std::string> asked;
        bool dialog;
    };
    const Case cases[] = {
        {"HELLO", {{"hello", CHECK_KNOWN}}, {"hello"}, false},
        {"paris", {{"Paris", CHECK_KNOWN}}, {"paris", "Paris"}, false},
        {"B2B", {{"B2B", CHECK_IGNORED}}, {"b2b", "B2b", "B2B"}, false},
        {"iPhone", {{"iPhone", CHECK_KNOWN}}, {"iphone", "Iphone", "iPhone"}, false},
        {"Mangaer", {}, {"mangaer", "Mangaer", "Mangaer"}, true},
        {"Zzq", {{"Zzq", CHECK_INVALID}}, {"zzq", "Zzq", "Zzq"}, true},
    };
    for (const Case& c : cases) {
        RecordingChecker checker;
        checker.answers = c.answers;
        // CheckWordWith returns an empty string both for an accepted word and for this empty
        // reply, so the number of dialogs shown is what tells the two apart.
        ScriptedDialog dialog({});
        EXPECT_EQ(CSpellCheckCommand::CheckWordWith("text", c.word, checker, QString()), "") << c.word;
        EXPECT_EQ(checker.asked, c.asked) << c.word;
        EXPECT_EQ(dialog.shown.size(), c.dialog ? 1u : 0u) << c.word;
    }
}

TEST(SpellCheckWord, TheDialogGetsTheFifteenBestInRankedOrder)
{
    RecordingChecker checker;
    // Twenty suggestions are five more than the dialog takes, so word15 to word19 must drop out.
    for (int rank = 0; rank < 20; ++rank)
        checker.suggestions.push_back("word" + std::to_string(rank));
    ScriptedDialog dialog({"word3"});
    EXPECT_EQ(CSpellCheckCommand::CheckWordWith("the text", "wrod", checker, QStringLiteral("/u.src")),
              "word3");
    ASSERT_EQ(dialog.shown.size(), 1u);
    const SpellCheckChoice& shown = dialog.shown.front();
    EXPECT_EQ(shown.text, "the text");
    EXPECT_EQ(shown.word, "wrod");
    EXPECT_EQ(shown.userDictionaryPath, QStringLiteral("/u.src"));
    ASSERT_EQ(shown.suggestionCount, 15);
    EXPECT_EQ(shown.suggestions.front(), "word0");
    EXPECT_EQ(shown.suggestions.back(), "word14");
}

TEST(SpellCheckWord, AVeryLongWordIsAcceptedUnchecked)
{
    RecordingChecker checker;
    ScriptedDialog dialog({});
    // With an empty table a word that reached the checker would leave its forms in asked, so the
    // empty list shows that 251 letters are turned away before that.
    EXPECT_EQ(CSpellCheckCommand::CheckWordWith("", std::string(251, 'q'), checker, QString()), "");
    EXPECT_TRUE(checker.asked.empty());
}

// A card checked against the English database the program ships, copied so that the user word list
// can grow.
class SpellCheckCard : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest leave out the test body, so no test runs on an incomplete
    // copy.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        database = folder.filePath(QStringLiteral("LDB"));
        ASSERT_TRUE(CopyFolder(QStringLiteral(QUILL_PROGRAM_DIR "/LDB"), database));
    }

    // The reference stays good while more texts are added, since the list holds pointers to the
    // elements. It must not be used after an Undo, which can put other objects in the list.
    CElement& AddText(const std::string& text, int side = 1)
    {
        auto element = std::make_unique<CText>(Point(60, 60), Point(200, 100));
        element->text = text;
        element->side = side;
        // Has to come before the move below, which leaves element null.
        CPlaketsDoc::AssignTypeCode(element.get());
        document.elements.push_back(std::move(element));
        return *document.elements.back();
    }

    // Declared first and so destroyed last: the copied dictionary is removed after the document is
    // gone.
    QTemporaryDir folder;
    QString database;
    CPlaketsDoc document;
    RecordingMessageBox messages;
};

TEST_F(SpellCheckCard, CorrectsBothSidesInPlaceWithOneUndoLevel)
{
    CElement& front = AddText("Sales Mangaer\r\nteh cat");
    CElement& back = AddText("Call teh office", 2);
    // One reply for each misspelling in the order met: Mangaer and teh on side 1, then teh on side
    // 2.
    ScriptedDialog dialog({"Manager", "the", "the"});
    CSpellCheckCommand(document).Run(database);

    ASSERT_EQ(dialog.shown.size(), 3u);
    EXPECT_EQ(dialog.shown[0].word, "Mangaer");
    EXPECT_EQ(dialog.shown[0].suggestions.front(), "Manager");
    EXPECT_EQ(dialog.shown[1].word, "teh");
    EXPECT_EQ(dialog.shown[1].suggestions.front(), "the");
    // The second dialog already shows the first correction, so each replacement is written to the
    // text before the next word is checked.
    EXPECT_EQ(dialog.shown[1].text, "Sales Manager\r\nteh cat");
    EXPECT_EQ(front.text, "Sales Manager\r\nthe cat");
    EXPECT_EQ(back.text, "Call the office");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Spelling check is completed."});
    EXPECT_TRUE(document.IsModified());

    // A single step brings back the texts of both sides and leaves no further level.
    document.Undo();
    ASSERT_EQ(document.elements.size(), 2u);
    EXPECT_EQ(document.elements[0]->text, "Sales Mangaer\r\nteh cat");
    EXPECT_EQ(document.elements[1]->text, "Call teh office");
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(SpellCheckCard, CancellingStopsTheWholeCheck)
{
    AddText("teh wrld");
    AddText("anothr");
    // The reply to teh ends everything: neither wrld in the same text nor anothr in the next
    // element opens a dialog.
    ScriptedDialog dialog({std::string(SpellCheckChoice::cancelResult)});
    CSpellCheckCommand(document).Run(database);
    EXPECT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Spelling check is canceled."});
    EXPECT_EQ(messages.Calls().front().icon, IMessageBox::Icon::warning);
    // Cancelled before any replacement, the check leaves neither a changed document nor an undo
    // level.
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(SpellCheckCard, AMissingDatabaseIsReportedAndChangesNothing)
{
    CElement& text = AddText("teh");
    ScriptedDialog dialog({"the"});
    CSpellCheckCommand(document).Run(folder.filePath(QStringLiteral("nowhere")));
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(text.text, "teh");
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Only the closing part of the message is compared; the text in front of it is left open.
    EXPECT_NE(messages.Texts().front().find(
                  "\n\nUnexpected Dictionary Error: You may close the program and try again."),
              std::string::npos);
}

TEST_F(SpellCheckCard, ACardWithoutTextsStillLoadsTheDatabase)
{
    // No dialog is scripted because there is no word to ask about, yet the completion message must
    // still appear.
    CSpellCheckCommand(document).Run(database);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Spelling check is completed."});
}

} // namespace

namespace {

TEST(SpellCheckCommand, RunsFromTheDocumentsCommandWithTheDatabaseBesideTheProgram)
{
    // The test programs have no word database beside them: the command reports it and goes no
    // further.
    CPlaketsDoc document;
    RecordingMessageBox messages;
    CCmdUI ui(CommandId::CheckSpelling);
    // The document is empty here, so the command has to be enabled without any text on the card.
    ASSERT_TRUE(document.OnUpdateCommand(ui));
    EXPECT_TRUE(ui.IsEnabled());
    ASSERT_TRUE(document.OnCommand(CommandId::CheckSpelling));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts().front().find("Unexpected Dictionary Error"), std::string::npos);
}

} // namespace
