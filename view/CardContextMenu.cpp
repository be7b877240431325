/*
 * Builds a context menu from a fixed table and ties its command items to actions that already
 * exist, so no command logic is kept here. Build picks the table and AddItems walks it, calling
 * itself for a popup's own items. State flows from the command's action to the menu item, and a
 * click flows back the other way.
 */
#include "view/CardContextMenu.h"

#include "framework/CmdUI.h"
#include "framework/CommandIds.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

#include <vector>

using namespace CommandId;

namespace {

// The fields decide what an item is. A separator and a popup both have id 0, so AddItems has to
// test for the null text first.
struct Item
{
    int id;                  // 0 for a separator or a popup
    const char* text;        // a command's or a popup's text; null for a separator
    std::vector<Item> items; // the popup's items
};

Item Command(int id, const char* text)
{
    return {id, text, {}};
}

Item Separator()
{
    return {0, nullptr, {}};
}

const std::vector<Item>& ElementMenu()
{
    // Built on the first call and kept for later menus. The part of a text after the tab is shown
    // as the shortcut in its own column; "&" marks the access key.
    static const std::vector<Item> items = {
        Command(EditCut, "Cu&t\tCtrl+X"),
        Command(EditCopy, "&Copy\tCtrl+C"),
        Command(EditPaste, "Pa&ste\tCtrl+V"),
        Separator(),
        Command(EditDelete, "&Delete"),
        Separator(),
        {0,
         "&Move To",
         {Command(MoveToFront, "&Front"), Command(MoveToBack, "&Back"), Separator(),
          Command(MoveOneStepFront, "&One Step Front"), Command(MoveOneStepBack, "O&ne Step Back")}},
        Separator(),
        Command(Lock, "&Lock"),
        Command(Unlock, "&Unlock"),
        Separator(),
        Command(Properties, "&Properties..."),
    };
    return items;
}

const std::vector<Item>& CardMenu()
{
    static const std::vector<Item> items = {
        Command(EditUndo, "&Undo\tCtrl+Z"),
        Command(EditRedo, "&Redo\tCtrl+Y"),
        Command(EditPaste, "&Paste\tCtrl+V"),
        Separator(),
        Command(SelectBackgroundImage, "Select &Background..."),
        Command(RemoveBackground, "&Remove Background"),
        Separator(),
        Command(ZoomIn, "Zoom &In\tCtrl+="),
        Command(ZoomOut, "Zoom &Out\tCtrl+ -"),
        Separator(),
        Command(SelectAll, "Select &All\tCtrl+A"),
        Command(ToolsOptions, "&Options..."),
    };
    return items;
}

void AddItems(QMenu* menu, const std::vector<Item>& items, const QObject& commandOwner)
{
    for (const Item& item : items) {
        if (!item.text) {
            menu->addSeparator();
        } else if (item.id == 0) {
            AddItems(menu->addMenu(QString::fromLatin1(item.text)), item.items, commandOwner);
        } else {
            // Kept so that the item can go back to the table's text when the command no longer
            // gives a caption.
            const QString ownText = QString::fromLatin1(item.text);
            QAction* shown = menu->addAction(ownText);
            // Named differently from the command's own action, so that a search for "cmd_<id>"
            // cannot find the menu item instead.
            shown->setObjectName(QStringLiteral("menu_%1").arg(item.id));
            auto* command = commandOwner.findChild<QAction*>(QStringLiteral("cmd_%1").arg(item.id));
            shown->setEnabled(command && command->isEnabled());
            if (!command)
                continue;
            // The item follows the update pass: its enabled state and the caption it gives.
            const auto follow = [shown, command, ownText] {
                shown->setEnabled(command->isEnabled());
                const QVariant caption = command->property(CCmdUI::captionProperty);
                shown->setText(caption.isValid() ? caption.toString() : ownText);
            };
            // The signal below reports later changes only, so the present state has to be copied
            // once by hand.
            follow();
            // The item is the context object of the connection, so Qt drops it when the menu is
            // deleted; otherwise a later change would reach a destroyed item through the captured
            // pointer.
            QObject::connect(command, &QAction::changed, shown, follow);
            QObject::connect(shown, &QAction::triggered, command, &QAction::trigger);
        }
    }
}

} // namespace

QMenu* CCardContextMenu::Build(int menuId, const QObject& commandOwner, QWidget* parent)
{
    // The parent, if there is one, deletes the menu with itself; with a null parent the caller
    // owns it.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ContextMenu%1").arg(menuId));
    // Any id other than elementMenu gives the card's menu.
    AddItems(menu, menuId == elementMenu ? ElementMenu() : CardMenu(), commandOwner);
    return menu;
}
