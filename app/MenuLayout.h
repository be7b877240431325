#pragma once

#include <QList>

#include <vector>

class CCommandTable;
class QMenu;
class QWidget;

// The two menus of the main frame: 128 while no document is open and 129 while one is active.
// A command item shows the command table's text unless it gives the one it has in its menu.
class CMenuLayout
{
public:
    struct Item
    {
        int id;                  // 0 for a separator or a popup
        const char* text;        // a popup's title or a command's own text; null for a separator
        std::vector<Item> items; // the popup's items
    };

    static constexpr int noDocumentMenu = 128;
    static constexpr int documentMenu = 129;

    static const std::vector<Item>& Menu(int menuId);

    // Builds the menu's popups from the table's actions; each popup is a child of parent.
    static QList<QMenu*> Build(int menuId, const CCommandTable& table, QWidget* parent);
    // Gives every action of the menu the text it has in that menu.
    static void ApplyTexts(int menuId, const CCommandTable& table);
};
