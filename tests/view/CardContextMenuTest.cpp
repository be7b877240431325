/*
 * Right-clicks on the card's surface and checks which popup menu opens, with which items, and what
 * they trigger. The menu's items are tied to the main window's command actions, which the tests
 * create under the name "cmd_" plus the command number before they click. A command without such
 * an action appears disabled. The last test checks that the same click during a drag cancels the
 * drag instead.
 */
#include "view/CardContextMenu.h"

#include "elements/Rectangle.h"
#include "framework/CommandIds.h"
#include "tests/view/CardViewFixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

namespace {

class CardContextMenuTest : public CardViewFixture
{
protected:
    // The command table's actions as the main frame holds them, some of them enabled.
    QAction* CommandAction(int id, bool enabled)
    {
        // The window owns the action. Its text differs from the menu captions, so the text checks
        // also show that the menu brings its own wording.
        auto* action = new QAction(QStringLiteral("table text"), &window);
        action->setObjectName(QStringLiteral("cmd_%1").arg(id));
        action->setEnabled(enabled);
        return action;
    }

    QMenu* RightClick(const QPoint& at)
    {
        // QTest sends only the mouse press and release; the context menu event that normally comes
        // from the window system has to be sent by hand afterwards.
        QTest::mouseClick(Surface(), Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Surface()->mapToGlobal(at));
        QApplication::sendEvent(Surface(), &event);
        // Null when no popup is open, which the drag test relies on.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static QStringList Texts(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
};

} // namespace

TEST_F(CardContextMenuTest, ARightClickOnAnElementSelectsItAndOffersTheElementMenu)
{
    QAction* cut = CommandAction(CommandId::EditCut, true);
    CommandAction(CommandId::EditCopy, false);
    CElement& element = Add<CRectangle>(Rect(100, 100, 150, 150));

    QMenu* menu = RightClick(QPoint(120, 120));
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(QStringLiteral("ContextMenu133"), menu->objectName());
    EXPECT_EQ(std::vector<CElement*>{&element}, document.selection);
    EXPECT_EQ((QStringList{"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "Pa&ste\tCtrl+V", "-", "&Delete", "-", "&Move To",
                           "-", "&Lock", "&Unlock", "-", "&Properties..."}),
              Texts(*menu));
    const QList<QAction*> items = menu->actions();
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled()); // no action for it: disabled
    ASSERT_NE(nullptr, items[6]->menu());
    EXPECT_EQ((QStringList{"&Front", "&Back", "-", "&One Step Front", "O&ne Step Back"}),
              Texts(*items[6]->menu()));

    // An update pass that changes the table's action shows in the menu, and the item runs it.
    cut->setEnabled(false);
    // The menu is still open here, so the item follows the action live and is not a snapshot from
    // when it opened.
    EXPECT_FALSE(items[0]->isEnabled());
    cut->setEnabled(true);
    QSignalSpy triggered(cut, &QAction::triggered);
    items[0]->trigger();
    EXPECT_EQ(1, triggered.count());
    // Left open, it would remain the application's active popup.
    menu->close();
}

TEST_F(CardContextMenuTest, ARightClickOnTheCardOffersTheCardMenu)
{
    CommandAction(CommandId::EditUndo, true);
    // The click at (300, 200) misses this rectangle, so nothing gets selected.
    Add<CRectangle>(Rect(100, 100, 150, 150));
    QMenu* menu = RightClick(QPoint(300, 200));
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(QStringLiteral("ContextMenu138"), menu->objectName());
    EXPECT_TRUE(document.selection.empty());
    EXPECT_EQ((QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "&Paste\tCtrl+V", "-", "Select &Background...",
                           "&Remove Background", "-", "Zoom &In\tCtrl+=", "Zoom &Out\tCtrl+ -", "-",
                           "Select &All\tCtrl+A", "&Options..."}),
              Texts(*menu));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    menu->close();
}

TEST_F(CardContextMenuTest, ARightPressDuringADragCancelsItAndShowsNoMenu)
{
    CElement& element = Add<CRectangle>(Rect(100, 100, 150, 150));
    // The element must be selected first, as the next press is meant to hit one of its handles.
    Click(QPoint(120, 120));
    Press(QPoint(152, 152)); // the bottom-right handle
    MoveTo(QPoint(180, 180));
    EXPECT_EQ(nullptr, RightClick(QPoint(180, 180)));
    // The late release of the left button must not apply the cancelled resize: the rectangle keeps
    // its place and no undo level is added.
    Release(QPoint(180, 180));
    EXPECT_EQ(Rect(100, 100, 150, 150), element.GetRect());
    EXPECT_EQ(0, UndoLevels());
}
