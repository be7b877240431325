#include "view/EditHistoryCommands.h"

#include "elements/Rectangle.h"
#include "framework/CmdUI.h"
#include "framework/CommandIds.h"
#include "tests/view/CardViewFixture.h"
#include "tests/view/RecordingPropertiesSheet.h"

namespace {

using EditHistoryCommands = CardViewFixture;

bool Enabled(CPlaketsView& view, int id)
{
    CCmdUI ui(id);
    EXPECT_TRUE(view.OnUpdateCommand(ui));
    return ui.IsEnabled();
}

} // namespace

TEST_F(EditHistoryCommands, UndoAndRedoAreEnabledWhileTheyHaveALevel)
{
    EXPECT_FALSE(Enabled(*view, CommandId::EditUndo));
    EXPECT_FALSE(Enabled(*view, CommandId::EditRedo));
    // A shortcut runs the command even so: without a level it changes nothing.
    EXPECT_TRUE(view->OnCommand(CommandId::EditUndo));
    EXPECT_FALSE(document.IsModified());

    document.currentTool = ElementType::Text;
    Click(QPoint(100, 100)); // the first element on the blank card
    ASSERT_EQ(1u, document.elements.size());
    EXPECT_TRUE(Enabled(*view, CommandId::EditUndo));
    document.SetModifiedFlag(false);
    EXPECT_TRUE(view->OnCommand(CommandId::EditUndo));
    EXPECT_TRUE(document.elements.empty());
    EXPECT_TRUE(document.selection.empty());
    EXPECT_TRUE(document.tracker.selected.empty());
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(Enabled(*view, CommandId::EditUndo));
    EXPECT_TRUE(Enabled(*view, CommandId::EditRedo));

    EXPECT_TRUE(view->OnCommand(CommandId::EditRedo));
    ASSERT_EQ(1u, document.elements.size());
    EXPECT_EQ(ElementType::Text, document.elements.back()->typeCode);
    EXPECT_FALSE(Enabled(*view, CommandId::EditRedo));
    EXPECT_TRUE(Enabled(*view, CommandId::EditUndo));

    document.currentTool = ElementType::Circle;
    Click(QPoint(250, 100));
    EXPECT_TRUE(view->OnCommand(CommandId::EditUndo));
    ASSERT_EQ(1u, document.elements.size());
    EXPECT_EQ(ElementType::Text, document.elements.back()->typeCode);
}

TEST_F(EditHistoryCommands, UndoAndRedoLeaveTheSheetShowingNoElement)
{
    document.currentTool = ElementType::Rectangle;
    Click(QPoint(100, 100));
    document.currentTool = ElementType::Circle;
    Click(QPoint(200, 100));
    for (int command : {CommandId::EditUndo, CommandId::EditRedo}) {
        RecordingPropertiesSheet sheet;
        Click(QPoint(110, 110)); // selects the rectangle, whose pages the sheet shows
        ASSERT_EQ(document.selection.size(), 1u);
        sheet.calls.clear();
        EXPECT_TRUE(view->OnCommand(command));
        EXPECT_EQ(sheet.calls, std::vector<std::string>{"ShowPagesFor 99"}) << command;
    }
}
