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

TEST_F(EditHistoryCommands, UndoAndRedoAreEnabledWhileTheirLevelHoldsElements)
{
    EXPECT_FALSE(Enabled(*view, CommandId::EditUndo));
    EXPECT_FALSE(Enabled(*view, CommandId::EditRedo));

    document.currentTool = ElementType::Rectangle;
    Click(QPoint(100, 100)); // the first element: its level holds nothing
    EXPECT_FALSE(Enabled(*view, CommandId::EditUndo));
    document.SetModifiedFlag(false);
    // A shortcut runs the command even so: it must not empty the card.
    EXPECT_TRUE(view->OnCommand(CommandId::EditUndo));
    EXPECT_EQ(1u, document.elements.size());
    EXPECT_FALSE(document.IsModified());

    document.currentTool = ElementType::Circle;
    Click(QPoint(200, 100));
    EXPECT_TRUE(Enabled(*view, CommandId::EditUndo));
    Click(QPoint(220, 120)); // selects the circle
    ASSERT_FALSE(document.selection.empty());
    document.SetModifiedFlag(false);

    EXPECT_TRUE(view->OnCommand(CommandId::EditUndo));
    EXPECT_EQ(1u, document.elements.size());
    EXPECT_TRUE(document.selection.empty());
    EXPECT_TRUE(document.tracker.selected.empty());
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(Enabled(*view, CommandId::EditUndo));
    EXPECT_TRUE(Enabled(*view, CommandId::EditRedo));

    EXPECT_TRUE(view->OnCommand(CommandId::EditRedo));
    ASSERT_EQ(2u, document.elements.size());
    EXPECT_EQ(ElementType::Circle, document.elements.back()->typeCode);
    EXPECT_FALSE(Enabled(*view, CommandId::EditRedo));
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
