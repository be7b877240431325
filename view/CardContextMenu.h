#pragma once

class QMenu;
class QObject;
class QWidget;

// The card view's two context menus: 133 over a selected element, 138 over the card.
class CCardContextMenu
{
public:
    static constexpr int elementMenu = 133;
    static constexpr int cardMenu = 138;

    // The menu with this menu's texts; each item runs the command table's action of its command,
    // found among the children of commandOwner by its object name "cmd_<id>", is enabled as that
    // action is and shows the caption its update pass gives (CCmdUI::captionProperty), if any. An
    // item whose command has no action shows disabled.
    static QMenu* Build(int menuId, const QObject& commandOwner, QWidget* parent);
};
