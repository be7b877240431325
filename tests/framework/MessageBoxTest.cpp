/*
 * Checks how ShowMessageBox gets its answer from the box that is current. A RecordingMessageBox
 * installs itself while it lives and records the calls. It answers from its queue first, then with
 * the default answer if the buttons offer it, and otherwise with the first button. With no box
 * installed, the answer is cancel or no where the buttons have one, and ok for a plain note.
 */
#include "framework/RecordingMessageBox.h"

#include <gtest/gtest.h>

using Answer = IMessageBox::Answer;
using Buttons = IMessageBox::Buttons;
using Icon = IMessageBox::Icon;

TEST(RecordingMessageBox, RecordsEveryCallAndAnswersFromItsScript)
{
    RecordingMessageBox box;
    box.QueueAnswer(Answer::no);
    box.QueueAnswer(Answer::cancel);

    EXPECT_EQ(ShowMessageBox("Delete?", Buttons::yesNo, Icon::information), Answer::no);
    EXPECT_EQ(ShowMessageBox("Save?", Buttons::yesNoCancel, Icon::question, "Quillmark"), Answer::cancel);
    // With the script used up, the first button.
    EXPECT_EQ(ShowMessageBox("Done."), Answer::ok);
    EXPECT_EQ(ShowMessageBox("Again?", Buttons::yesNo), Answer::yes);

    ASSERT_EQ(box.Calls().size(), 4u);
    EXPECT_EQ(box.Calls()[0].text, "Delete?");
    EXPECT_EQ(box.Calls()[0].buttons, Buttons::yesNo);
    EXPECT_EQ(box.Calls()[0].icon, Icon::information);
    EXPECT_EQ(box.Calls()[1].caption, "Quillmark");
    // The call with a text alone shows the default arguments: an OK button and no icon.
    EXPECT_EQ(box.Calls()[2].buttons, Buttons::ok);
    EXPECT_EQ(box.Calls()[2].icon, Icon::none);
    EXPECT_EQ(box.Texts(), (std::vector<std::string>{"Delete?", "Save?", "Done.", "Again?"}));
}

TEST(RecordingMessageBox, DefaultAnswerAppliesWhereItIsOffered)
{
    RecordingMessageBox box;
    box.SetDefaultAnswer(Answer::no);
    EXPECT_EQ(ShowMessageBox("Continue?", Buttons::yesNo), Answer::no);
    // The default answer no is not among these buttons, so the first button is used.
    EXPECT_EQ(ShowMessageBox("Note.", Buttons::ok), Answer::ok);

    // A scripted answer the box cannot give is a mistake in the test.
    box.QueueAnswer(Answer::yes);
    EXPECT_THROW(ShowMessageBox("Note.", Buttons::okCancel), std::logic_error);
}

TEST(RecordingMessageBox, IsCurrentOnlyWhileItLives)
{
    IMessageBox* const before = &IMessageBox::Current();
    {
        // Boxes nest like a stack: each puts back the one it replaced, so they must be destroyed
        // in the reverse order of construction.
        RecordingMessageBox outer;
        {
            RecordingMessageBox inner;
            ShowMessageBox("inner");
            EXPECT_EQ(&IMessageBox::Current(), &inner);
            EXPECT_TRUE(outer.Calls().empty());
        }
        EXPECT_EQ(&IMessageBox::Current(), &outer);
    }
    EXPECT_EQ(&IMessageBox::Current(), before);
}

TEST(MessageBox, WithoutAnInstalledBoxTheAnswerChangesNothing)
{
    // Install returns the box it replaces, which has to be put back at the end because the setting
    // outlives this test. EXPECT checks go on after a failure, so the last line is still reached.
    IMessageBox* const installed = IMessageBox::Install(nullptr);
    EXPECT_EQ(ShowMessageBox("note", Buttons::ok), Answer::ok);
    EXPECT_EQ(ShowMessageBox("sure?", Buttons::okCancel), Answer::cancel);
    EXPECT_EQ(ShowMessageBox("delete?", Buttons::yesNo), Answer::no);
    EXPECT_EQ(ShowMessageBox("save?", Buttons::yesNoCancel), Answer::cancel);
    IMessageBox::Install(installed);
}
