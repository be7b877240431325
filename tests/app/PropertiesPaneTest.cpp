/*
 * Checks the properties pane from the main frame's side, with no user input beyond commands,
 * actions and window switches. The sheet inside the pane is also the one returned by
 * IPropertiesSheet::Current(), which is how other code reaches it. The later tests build on that:
 * a closed pane must come back, and the sheet must follow whichever card is active.
 */
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/PropFrame.h"
#include "dialogs/ModelessPropSheet.h"
#include "dialogs/PropBlank.h"
#include "dialogs/PropShape.h"
#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "framework/CommandIds.h"
#include "tests/app/NoCommands.h"
#include "view/PlaketsView.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

using namespace CommandId;

TEST(PropertiesPane, HostsTheSheetTheViewAndTheDocumentReach)
{
    NoCommands application;
    CMainFrame frame(&application);
    CModelessPropSheet* sheet = frame.PropertiesPane()->Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(frame.PropertiesPane()->widget(), sheet);
    // The cast compares both sides as the same base type, whose address may differ from the
    // sheet's own.
    EXPECT_EQ(&IPropertiesSheet::Current(), static_cast<IPropertiesSheet*>(sheet));
    EXPECT_EQ(sheet->ActivePage(), &sheet->BlankPage());
}

TEST(PropertiesPane, ThePropertiesCommandAndTheBarsMenuShowItAgainAfterItWasClosed)
{
    NoCommands application;
    CMainFrame frame(&application);
    frame.show();
    CPropFrame* pane = frame.PropertiesPane();
    pane->close();
    ASSERT_TRUE(pane->isHidden());
    // Refreshes the action by hand so that the check below does not depend on the event loop.
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.Commands().Action(Properties)->isEnabled());
    EXPECT_TRUE(frame.RunCommand(Properties));
    EXPECT_FALSE(pane->isHidden());

    pane->close();
    // createPopupMenu hands the menu to its caller, so the test has to delete it.
    const std::unique_ptr<QMenu> menu(static_cast<QMainWindow&>(frame).createPopupMenu());
    QAction* toggle = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Properties"))
            toggle = action;
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(pane->isHidden());
}

TEST(PropertiesPane, ActivatingAnotherCardShowsItsSelectionNotTheLastOne)
{
    NoCommands application;
    CMainFrame frame(&application);
    frame.show();
    CModelessPropSheet* sheet = frame.PropertiesPane()->Sheet();
    auto first = std::make_unique<CPlaketsDoc>();
    auto rectangle = std::make_unique<CRectangle>(Point(60, 60), Point(160, 110));
    // Selected before the move, which leaves rectangle null; the element itself keeps its address.
    first->AddToSelection(rectangle.get());
    first->elements.push_back(std::move(rectangle));
    auto* firstFrame = new CChildFrame(std::move(first));
    frame.AddChildFrame(firstFrame);
    EXPECT_EQ(sheet->ActivePage(), &sheet->StylePage());
    frame.AddChildFrame(new CChildFrame(std::make_unique<CPlaketsDoc>()));
    EXPECT_EQ(sheet->ActivePage(), &sheet->BlankPage());
    frame.MdiArea()->setActiveSubWindow(firstFrame);
    EXPECT_EQ(sheet->ActivePage(), &sheet->StylePage());
}
