/*
 * Checks the main frame's menus, command texts, shortcuts, tool bars, status bar and accessible
 * names against fixed tables. Each test builds its own frame over a NoCommands object, which has
 * to outlive it and is therefore declared first. Commands are reached as actions named "cmd_" plus
 * their id, the same actions that fill the tool bars. Enabled and checked states come from
 * UpdateCommandStates, so tests that read them run that pass first.
 */
#include "app/MainFrame.h"

#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/PropFrame.h"
#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"
#include "tests/app/NoCommands.h"
#include "tests/support/QtPrinters.h"
#include "view/StatusBar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace CommandId;

namespace {

// Separators become "-", so a list comparison covers the grouping as well as the texts and their
// order.
QStringList Titles(const QList<QAction*>& actions)
{
    QStringList titles;
    for (QAction* action : actions)
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return titles;
}

// The title must match with its ampersand, as in "&File". A missing menu gives null, which
// VisibleItems would dereference, so a renamed menu crashes the test instead of failing an
// expectation.
QMenu* TopMenu(CMainFrame& frame, const char* title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == QLatin1String(title))
            return action->menu();
    return nullptr;
}

// Leaves out hidden actions. Positions in the result can therefore differ from positions in
// menu->actions(), which the submenu lookups below use.
QStringList VisibleItems(QMenu* menu)
{
    QList<QAction*> visible;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            visible.append(action);
    return Titles(visible);
}

} // namespace

TEST(MainFrame, ShowsMenu128WithoutADocumentAnd129WithOne)
{
    // The frame keeps this object's address, so it is declared first and destroyed last.
    NoCommands application;
    CMainFrame frame(&application);
    EXPECT_EQ(frame.ActiveMenu(), 128);
    EXPECT_EQ(Titles(frame.menuBar()->actions()), (QStringList{"&File", "&View", "&Help"}));
    EXPECT_EQ(VisibleItems(TopMenu(frame, "&File")),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "Explore Samples...", "-",
                           "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(VisibleItems(TopMenu(frame, "&Help")),
              (QStringList{"&Open Help Contents\tF1", "Korvane &Systems online", "-", "&About Quillmark"}));

    frame.show();
    frame.AddChildFrame(new CChildFrame(std::make_unique<CPlaketsDoc>()));
    // Lets the new window become active; the menu bar is expected to have changed after that.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.ActiveMenu(), 129);
    EXPECT_EQ(Titles(frame.menuBar()->actions()),
              (QStringList{"&File", "&Edit", "&View", "&Insert", "&Tools", "&Window", "&Help"}));
    EXPECT_EQ(VisibleItems(TopMenu(frame, "&File")), (QStringList{"&New\tCtrl+N",
                                                                  "&Open...\tCtrl+O",
                                                                  "&Close",
                                                                  "-",
                                                                  "&Explore Samples...",
                                                                  "-",
                                                                  "&Save\tCtrl+S",
                                                                  "Save &As...",
                                                                  "Save As &Image...\tCtrl + I",
                                                                  "Save As &Template...",
                                                                  "-",
                                                                  "Expor&t As PDF...",
                                                                  "-",
                                                                  "&Print...\tCtrl+P",
                                                                  "Print Pre&view...",
                                                                  "P&rint Setup...",
                                                                  "-",
                                                                  "Recent File",
                                                                  "-",
                                                                  "E&xit"}));
    // The back-side and background items are captioned by the card: one-sided, no background.
    EXPECT_EQ(VisibleItems(TopMenu(frame, "&Edit")),
              (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                           "&Paste\tCtrl+V", "-", "Add Back Side of Card", "-", "C&lear Selection\tDel",
                           "&Duplicate Selection", "Select &All\tCtrl+A", "-", "Select Background...",
                           "Re&move Background", "-", "Edit My Profile...", "Pr&operties..."}));
    // Looked up only after the document is open, since the menu bar then has other contents. The
    // submenu indices count separators: Zoom is 0 and Toolbars is 4, with Grid and two separators
    // between them.
    QMenu* view = TopMenu(frame, "&View");
    EXPECT_EQ(VisibleItems(view), (QStringList{"&Zoom", "-", "&Grid", "-", "&Toolbars", "&Status Bar"}));
    EXPECT_EQ(VisibleItems(view->actions()[0]->menu()),
              (QStringList{"&Zoom In\tCtrl+=", "Z&oom Out\tCtrl+ -", "-", "25%", "50%", "75%", "100%", "150%",
                           "200%", "300%"}));
    EXPECT_EQ(VisibleItems(view->actions()[4]->menu()),
              (QStringList{"&Standard", "S&hapes", "&Formatting", "&Actions"}));
    EXPECT_EQ(VisibleItems(TopMenu(frame, "&Insert")),
              (QStringList{"&Rectangle", "R&ound Rectangle", "&Circle/Ellipse", "&Diamond Shape", "Tria&ngle",
                           "-", "&Text", "&Straight Line", "&Freeform Line", "-", "C&losed Curve",
                           "Logo, &Photo or Clip-Art...", "-", "&Background..."}));
    // Indices again count separators: 2 Rotate, 3 Group Align, 4 Group Resize, 6 Move To, 14 Text
    // Font. An item or separator added above one of them shifts these numbers. In the titles "&&"
    // stands for one visible ampersand.
    QMenu* tools = TopMenu(frame, "&Tools");
    EXPECT_EQ(VisibleItems(tools),
              (QStringList{"C&heck Spelling...", "-", "&Rotate", "Group &Align", "Group Re&size", "-",
                           "Mo&ve To", "-", "&Lock", "&Unlock", "-", "Lo&ck All", "U&nlock All", "-",
                           "&Text Font", "-", "&Options..."}));
    EXPECT_EQ(VisibleItems(tools->actions()[2]->menu()), (QStringList{"Clock&wise", "&Anti-Clockwise"}));
    EXPECT_EQ(VisibleItems(tools->actions()[3]->menu()),
              (QStringList{"&Left", "&Right", "&Center", "-", "&Top", "&Bottom", "&Middle"}));
    EXPECT_EQ(VisibleItems(tools->actions()[4]->menu()),
              (QStringList{"Make Same &Width", "Make Same &Height", "-", "&Same Width && Height"}));
    EXPECT_EQ(VisibleItems(tools->actions()[6]->menu()),
              (QStringList{"&Front", "&Back", "-", "&One Step Front", "One Step Bac&k"}));
    EXPECT_EQ(VisibleItems(tools->actions()[14]->menu()), (QStringList{"&Bold", "&Italics", "&Underlined"}));
    EXPECT_EQ(VisibleItems(TopMenu(frame, "&Window")), (QStringList{"&Cascade", "&Tile", "&Arrange Icons"}));

    // Closing the last document window brings menu 128 back, with its own text for Samples.
    frame.MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.ActiveMenu(), 128);
    // Both menus share one action for this command, so the text set for menu 129, "&Explore
    // Samples...", has to be undone when the last document closes.
    EXPECT_EQ(frame.Commands().Action(ExploreSamples)->text(), QStringLiteral("Explore Samples..."));
}

TEST(MainFrame, CommandsHaveTheirPromptsToolTipsAndAccelerators)
{
    struct Expected
    {
        int id;
        // Compared exactly, so trailing and double spaces in the table count. An empty text means
        // that the command must have no prompt.
        const char* status;
        const char* toolTip;
        // The order matters, as the first shortcut of an action is its primary one. An empty list
        // demands that the action has none.
        QStringList keys;
    };
    const Expected cases[] = {
        {FileNew, "Create a new design", "New", {"Ctrl+N"}},
        {FileOpen, "Open an existing design", "Open", {"Ctrl+O"}},
        {FileSave, "Save the active design", "Save", {"Ctrl+S"}},
        {FilePrint, "Print the design", "Print", {"Ctrl+P"}},
        {SaveAsImage, "Save the design as an image", "Save As Image", {"Ctrl+I"}},
        {EditCopy, "Copy the selection and put in Clipboard", "Copy", {"Ctrl+C", "Ctrl+Ins"}},
        {EditCut, "Cut the selection and put in Clipboard", "Cut", {"Shift+Del", "Ctrl+X"}},
        {EditPaste, "Insert Clipboard contents", "Paste", {"Ctrl+V", "Shift+Ins"}},
        {EditUndo, "Undo the last action", "Undo", {"Alt+Backspace", "Ctrl+Z"}},
        {EditRedo, "Redo the previous undo-action", "Redo", {"Ctrl+Y"}},
        {HelpContents, "Open help file", "Open Help Contents", {"F1"}},
        {ZoomIn, "Zoom in", "Zoom in", {"Ctrl+="}},
        {ZoomOut, "Zoom out", "Zoom out", {"Ctrl+-"}},
        // Select All has no accelerator: the card view takes Ctrl+A itself.
        {SelectAll, "Select all items", "Select All", {}},
        {ClearSelection, "Delete the selected items", "Clear Selection", {}},
        {RemoveBackground, "Remove the  background picture", "Remove Background", {}},
        {InsertCircle, "Draw a Circle or Ellipse ", "Circle, Ellipse", {}},
        {InsertExplosion, "Draw Explosion Symbol ", "Explosion", {}},
        {CenterBoth, "Center Horizontally && Vertically", "Center Horizontally & Vertically", {}},
        {ExportAsPdf, "Save as Adobe PDF File", "Save as PDF", {}},
        {AppExit, "Quit the application; prompts to save unsaved documents", "Exit", {}},
        {WindowTile, "Arrange windows horizontally as non-overlapping tiles", "Tile Windows", {}},
        {AddRemoveBackSide, "", "Add/Remove Back Side", {}},
        {EditMyProfile, "", "Edit My Profile", {}},
        {RecentFileFirst + 2, "Open this document", "Recent File", {}},
    };
    NoCommands application;
    CMainFrame frame(&application);
    for (const Expected& expected : cases) {
        // Adds the command id to each failure, as the expectations in the loop are the same for
        // every row.
        SCOPED_TRACE(expected.id);
        // findChild gives null for an unknown name, and the assertion then ends the test before
        // the pointer is used.
        auto* action = frame.findChild<QAction*>(QStringLiteral("cmd_%1").arg(expected.id));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->statusTip(), QString::fromLatin1(expected.status));
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(expected.toolTip));
        QStringList keys;
        // Portable text reads the same on every platform, while native text would follow the
        // system's own key names.
        for (const QKeySequence& key : action->shortcuts())
            keys.append(key.toString(QKeySequence::PortableText));
        EXPECT_EQ(keys, expected.keys);
    }
    // Every command has exactly one action, and every accelerator runs a known command.
    for (const CCommandTable::Command& command : CCommandTable::Commands())
        EXPECT_EQ(frame.findChildren<QAction*>(QStringLiteral("cmd_%1").arg(command.id)).size(), 1)
            << command.id;
    // An accelerator whose id is not in the command table would be a key with nothing to run.
    for (const CCommandTable::Accelerator& accelerator : CCommandTable::Accelerators())
        EXPECT_NE(CCommandTable::Find(accelerator.id), nullptr) << accelerator.id;
}

TEST(MainFrame, CommandsWithoutAHandlerAreDisabled)
{
    NoCommands application;
    CMainFrame frame(&application);
    // Without this pass the actions would still have the state they were created with, and the
    // checks would say nothing about handlers.
    frame.UpdateCommandStates();
    // The frame handles the bar toggles; nothing handles the card commands yet.
    EXPECT_TRUE(frame.Commands().Action(ViewStatusBar)->isEnabled());
    EXPECT_TRUE(frame.Commands().Action(ViewStatusBar)->isChecked());
    for (int id : {InsertRectangle, EditUndo, ZoomIn, CheckSpelling, FileSave, WindowCascade})
        EXPECT_FALSE(frame.Commands().Action(id)->isEnabled()) << id;
    // Asking for the command directly is refused as well; false tells the caller that nothing ran.
    EXPECT_FALSE(frame.RunCommand(InsertRectangle));
}

// A modal dialog keeps the mouse and the keys from the menus and tool bars; an assistive tool's
// press of one of their buttons must not run a command past it either.
TEST(MainFrame, NoCommandRunsFromTheBarsWhileAModalDialogIsOpen)
{
    NoCommands application;
    CMainFrame frame(&application);
    // Sets the states first, because a disabled action ignores trigger() too and the check behind
    // the dialog would then prove nothing.
    frame.UpdateCommandStates();
    std::vector<int> run;
    QObject::connect(&frame.Commands(), &CCommandTable::commandTriggered,
                     [&run](int id) { run.push_back(id); });
    QDialog dialog(&frame);
    dialog.setModal(true);
    dialog.show();
    // trigger() goes past the mouse and the keyboard, which the dialog already blocks, as an
    // assistive tool's press does. What remains to stop it is the check made for the command
    // itself.
    frame.Commands().Action(ViewStatusBar)->trigger();
    EXPECT_TRUE(run.empty());
    dialog.hide();
    frame.Commands().Action(ViewStatusBar)->trigger();
    // Exactly one entry for two triggers: the blocked one was dropped and not run once the dialog
    // had gone.
    EXPECT_EQ(run, std::vector<int>{ViewStatusBar});
}

TEST(MainFrame, ToolBarsHaveTheirButtonsInOrderAndTheDefaultArrangement)
{
    NoCommands application;
    CMainFrame frame(&application);
    frame.show();
    struct Expected
    {
        // The id that ToolBar() looks the bar up by.
        int windowId;
        const char* caption;
        Qt::ToolBarArea area;
        // Command ids from first to last button, with 0 for a separator.
        std::vector<int> buttons;
    };
    const Expected bars[] = {
        {59392, "Standard", Qt::TopToolBarArea, {57600, 57601, 57603, 32846, 0,     57635, 57634, 57637,
                                                 0,     156,   0,     57643, 57644, 57607, 57609, 0,
                                                 137,   294,   0,     250,   251,   147,   221}},
        {130,
         "Shapebar",
         Qt::LeftToolBarArea,
         {32785, 32771, 32776, 32772, 32774, 32777, 32796, 0, 32786, 32789, 32783, 32787}},
        {302,
         "More Shapebar",
         Qt::LeftToolBarArea,
         {32832, 32834, 32830, 32831, 32833, 0, 32835, 32836, 32838, 32837}},
        {248, "Actions", Qt::BottomToolBarArea, {240, 241, 242, 243, 0, 143, 144}},
        {255,
         "Formatting",
         Qt::TopToolBarArea,
         {32851, 0, 245, 246, 247, 0, 198, 199, 201, 202, 0, 288, 289, 32839, 32840, 32841}},
    };
    for (const Expected& expected : bars) {
        SCOPED_TRACE(expected.caption);
        // A bar that is missing ends the test here, before its title and area are read.
        QToolBar* bar = frame.ToolBar(expected.windowId);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->windowTitle(), QString::fromLatin1(expected.caption));
        EXPECT_EQ(frame.toolBarArea(bar), expected.area);
        std::vector<int> buttons;
        for (QAction* action : bar->actions()) {
            // Cuts the four characters of "cmd_" from the object name, so "cmd_57600" gives 57600.
            // A name that is not of this form would also give 0 and look like a separator in the
            // comparison.
            buttons.push_back(action->isSeparator() ? 0 : action->objectName().mid(4).toInt());
            if (!action->isSeparator()) {
                // Icons are tested at 20 by 20 pixels; an action without a picture yields a null
                // pixmap and would show as a blank button.
                EXPECT_FALSE(action->icon().pixmap(20, 20).isNull()) << action->objectName().toStdString();
            }
        }
        EXPECT_EQ(buttons, expected.buttons);
    }
    // Formatting shares Standard's row; More Shapebar has a column of its own.
    EXPECT_FALSE(frame.toolBarBreak(frame.ToolBar(255)));
    // A break before a bar starts a new row, or in the left area a new column. Standard and
    // Formatting are both at the top without a break between them, so they stay side by side.
    EXPECT_TRUE(frame.toolBarBreak(frame.ToolBar(302)));
    EXPECT_EQ(frame.dockWidgetArea(frame.PropertiesPane()), Qt::RightDockWidgetArea);
    EXPECT_EQ(frame.PropertiesPane()->windowTitle(), QStringLiteral("Properties"));
}

TEST(MainFrame, BarTogglesKeepTheDefaultArrangement)
{
    NoCommands application;
    CMainFrame frame(&application);
    frame.show();
    QToolBar* formatting = frame.ToolBar(255);
    QToolBar* shapes = frame.ToolBar(130);
    // A bar moved elsewhere comes back when another bar is toggled.
    frame.addToolBar(Qt::RightToolBarArea, shapes);
    // Toggling the Formatting bar lays out the default arrangement again, which brings Shapes back
    // from the right to the left. The return value is asserted since the rest of the test depends
    // on the command having run.
    ASSERT_TRUE(frame.RunCommand(ViewFormattingBar));
    EXPECT_TRUE(formatting->isHidden());
    EXPECT_EQ(frame.toolBarArea(shapes), Qt::LeftToolBarArea);
    // The toggle changes the bar but the check marks are read from the actions, which follow at
    // the next update pass.
    frame.UpdateCommandStates();
    EXPECT_FALSE(frame.Commands().Action(ViewFormattingBar)->isChecked());
    // Two commands toggle the same bar, so both have to show its state, whichever one was used.
    EXPECT_FALSE(frame.Commands().Action(ToggleFormattingBar)->isChecked());

    // The second command undoes what the first one did, which shows that they act on the bar's
    // actual state and keep none of their own.
    ASSERT_TRUE(frame.RunCommand(ToggleFormattingBar));
    EXPECT_FALSE(formatting->isHidden());
    EXPECT_EQ(frame.toolBarArea(formatting), Qt::TopToolBarArea);

    // The View menu's Standard and Status Bar items only show or hide their bar.
    frame.addToolBar(Qt::RightToolBarArea, shapes);
    // Unlike the Formatting toggles, this one leaves the arrangement alone: Shapes was moved to
    // the right just before and has to stay there.
    ASSERT_TRUE(frame.RunCommand(ViewStandardBar));
    EXPECT_TRUE(frame.ToolBar(59392)->isHidden());
    EXPECT_EQ(frame.toolBarArea(shapes), Qt::RightToolBarArea);
    ASSERT_TRUE(frame.RunCommand(ViewStatusBar));
    // isHidden() tells whether the bar itself was hidden, independent of whether the frame is on
    // screen.
    EXPECT_TRUE(frame.StatusPanes()->isHidden());
}

TEST(MainFrame, StatusBarPanesAndPrompts)
{
    NoCommands application;
    CMainFrame frame(&application);
    frame.show();
    CStatusBar* panes = frame.StatusPanes();
    // Asserted, because the loops below index seven panes.
    ASSERT_EQ(panes->PaneCount(), 7);
    const int ids[] = {0, 165, 130, 259, 59141, 59137, 59138};
    // The first entry is a filler: the check starts at pane 1, as pane 0 has no expected width
    // here. Panes 5 and 6 are left out too.
    const int widths[] = {0, 150, 150, 80, 200};
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(panes->PaneId(index), ids[index]);
    for (int index = 1; index < 5; ++index)
        EXPECT_EQ(panes->PaneRect(index).width(), widths[index]);
    // Until the card view writes them, the panes show their indicators' texts.
    EXPECT_EQ(panes->PaneText(0), QStringLiteral("Ready"));
    // These start-up texts do not describe what an open card writes into the same pane; pane 1,
    // for one, then shows the card size.
    EXPECT_EQ(panes->PaneText(1), QStringLiteral("x,y"));
    EXPECT_EQ(panes->PaneText(4), QStringLiteral("Zoom"));

    // A highlighted item's prompt shows in pane 0; leaving it shows "Ready" again.
    QStatusTipEvent highlighted(frame.Commands().Action(FileNew)->statusTip());
    QApplication::sendEvent(&frame, &highlighted);
    EXPECT_EQ(panes->PaneText(0), QStringLiteral("Create a new design"));
    // An empty tip is how Qt reports that the item was left. The braces matter: with round
    // brackets around QString() this line would declare a function instead of an event.
    QStatusTipEvent left{QString()};
    QApplication::sendEvent(&frame, &left);
    EXPECT_EQ(panes->PaneText(0), QStringLiteral("Ready"));
}

TEST(MainFrame, EveryToolBarButtonHasANameAScreenReaderCanRead)
{
    NoCommands application;
    CMainFrame frame(&application);
    for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
        // The search covers every tool button below the bar, including the one Qt adds itself for
        // items that do not fit, so that button needs a name as well.
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(accessible, nullptr);
            // The buttons show pictures, so without an accessible name a screen reader would have
            // nothing to say for them. The message names the bar and the button, since the loops
            // run over many of both.
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << bar->windowTitle().toStdString() << " " << button->objectName().toStdString();
        }
    }
}
