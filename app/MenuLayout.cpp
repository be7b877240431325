/*
 * Describes the main window's two menus as trees of items and turns either tree into QMenu popups
 * filled with the command table's actions. Both menus take their actions from the same table, so
 * an action can carry only one menu's text at a time. Build therefore leaves the actions' texts
 * alone, and ApplyTexts walks the same tree to set them for the menu about to be shown. Commands,
 * separators, popups and the block of recent files are told apart by an item's id and text alone.
 */
#include "app/MenuLayout.h"

#include "app/CommandTable.h"
#include "framework/CommandIds.h"

#include <QAction>
#include <QMenu>

using namespace CommandId;

namespace {

using Item = CMenuLayout::Item;

// A command with the text of the command table.
Item Command(int id)
{
    return {id, nullptr, {}};
}

// A command that reads differently in this menu.
Item CommandReading(int id, const char* text)
{
    return {id, text, {}};
}

// Id 0 with a null text marks the separator; a popup also has id 0 and differs only by its text.
Item Separator()
{
    return {0, nullptr, {}};
}

// Only the pointer to the title is stored, so text must outlive the tree; the string literals
// passed here do.
Item Popup(const char* text, std::vector<Item> items)
{
    return {0, text, std::move(items)};
}

Item ToolbarsPopup()
{
    return Popup("&Toolbars", {Command(ViewStandardBar), Command(ViewShapesBar), Command(ViewFormattingBar),
                               Command(ViewActionsBar)});
}

Item HelpPopup()
{
    return Popup("&Help", {Command(HelpContents), Command(CompanyWebSite), Separator(), Command(AppAbout)});
}

// RecentFileFirst stands for the whole block of recent-file entries, which AddItems expands.
std::vector<Item> NoDocumentMenu()
{
    return {
        Popup("&File", {Command(FileNew), Command(FileOpen), Separator(), Command(ExploreSamples),
                        Separator(), Command(FilePrintSetup), Separator(), Command(RecentFileFirst),
                        Separator(), Command(AppExit)}),
        Popup("&View", {ToolbarsPopup(), Command(ViewStatusBar)}),
        HelpPopup(),
    };
}

// Explore Samples is the one command with a text of its own here; in the other menu it shows the
// command table's.
std::vector<Item> DocumentMenu()
{
    return {
        Popup("&File", {Command(FileNew),
                        Command(FileOpen),
                        Command(FileClose),
                        Separator(),
                        CommandReading(ExploreSamples, "&Explore Samples..."),
                        Separator(),
                        Command(FileSave),
                        Command(FileSaveAs),
                        Command(SaveAsImage),
                        Command(SaveAsTemplate),
                        Separator(),
                        Command(ExportAsPdf),
                        Separator(),
                        Command(FilePrint),
                        Command(FilePrintPreview),
                        Command(FilePrintSetup),
                        Separator(),
                        Command(RecentFileFirst),
                        Separator(),
                        Command(AppExit)}),
        Popup("&Edit", {Command(EditUndo), Command(EditRedo), Separator(), Command(EditCut),
                        Command(EditCopy), Command(EditPaste), Separator(), Command(AddRemoveBackSide),
                        Separator(), Command(ClearSelection), Command(DuplicateSelection), Command(SelectAll),
                        Separator(), Command(SelectBackgroundImage), Command(RemoveBackground), Separator(),
                        Command(EditMyProfile), Command(Properties)}),
        Popup("&View",
              {Popup("&Zoom", {Command(ZoomIn), Command(ZoomOut), Separator(), Command(Zoom25),
                               Command(Zoom50), Command(Zoom75), Command(Zoom100), Command(Zoom150),
                               Command(Zoom200), Command(Zoom300)}),
               Separator(), Command(ViewGrid), Separator(), ToolbarsPopup(), Command(ViewStatusBar)}),
        Popup("&Insert",
              {Command(InsertRectangle), Command(InsertRoundRectangle), Command(InsertCircle),
               Command(InsertDiamond), Command(InsertTriangle), Separator(), Command(InsertText),
               Command(InsertLine), Command(InsertFreeformLine), Separator(), Command(InsertClosedCurve),
               Command(InsertPicture), Separator(), Command(InsertBackground)}),
        Popup("&Tools",
              {Command(CheckSpelling), Separator(),
               Popup("&Rotate", {Command(RotateClockwise), Command(RotateAntiClockwise)}),
               Popup("Group &Align",
                     {Command(AlignLeft), Command(AlignRight), Command(AlignCenter), Separator(),
                      Command(AlignTop), Command(AlignBottom), Command(AlignMiddle)}),
               Popup("Group Re&size",
                     {Command(SameWidth), Command(SameHeight), Separator(), Command(SameWidthAndHeight)}),
               Separator(),
               Popup("Mo&ve To", {Command(MoveToFront), Command(MoveToBack), Separator(),
                                  Command(MoveOneStepFront), Command(MoveOneStepBack)}),
               Separator(), Command(Lock), Command(Unlock), Separator(), Command(LockAll), Command(UnlockAll),
               Separator(),
               Popup("&Text Font", {Command(TextBold), Command(TextItalic), Command(TextUnderline)}),
               Separator(), Command(ToolsOptions)}),
        Popup("&Window", {Command(WindowCascade), Command(WindowTile), Command(WindowArrangeIcons)}),
        HelpPopup(),
    };
}

// Fills the menu in item order and calls itself for nested popups, so popups may be nested to any
// depth.
void AddItems(QMenu* menu, const std::vector<Item>& items, const CCommandTable& table)
{
    for (const Item& item : items) {
        // This test comes before the one for id 0 alone; otherwise a separator would become a
        // submenu without a title.
        if (item.id == 0 && !item.text) {
            menu->addSeparator();
        } else if (item.id == 0) {
            // The submenu belongs to menu and is deleted along with it.
            QMenu* popup = menu->addMenu(QString::fromLatin1(item.text));
            AddItems(popup, item.items, table);
        } else if (item.id == RecentFileFirst) {
            // The recent-file entries share the place of the greyed "Recent File" item.
            for (int id = RecentFileFirst; id <= RecentFileLast; ++id)
                menu->addAction(table.Action(id));
        } else {
            // QMenu doesn't take ownership of an added action, so the same action can sit in both
            // menus and outlive either of them.
            menu->addAction(table.Action(item.id));
        }
    }
}

// Sets the table's text as well where an item has none of its own, because the action may still
// carry the other menu's wording: after menu 129 has set "&Explore Samples...", applying 128 puts
// the table's text back. Each command id in the trees must be known to Find, whose result is used
// without a test.
void ApplyItemTexts(const std::vector<Item>& items, const CCommandTable& table)
{
    for (const Item& item : items) {
        // Separators take this branch too, where their empty item list ends the call at once. The
        // recent-file entry is skipped below, so the texts of those actions stay as they are.
        if (item.id == 0)
            ApplyItemTexts(item.items, table);
        else if (item.id != RecentFileFirst)
            table.Action(item.id)->setText(
                QString::fromLatin1(item.text ? item.text : CCommandTable::Find(item.id)->text));
    }
}

} // namespace

// Any id other than 129 gives the menu without a document.
const std::vector<CMenuLayout::Item>& CMenuLayout::Menu(int menuId)
{
    // Both trees are built on the first call and kept until the program ends, so the returned
    // reference stays valid.
    static const std::vector<Item> noDocument = NoDocumentMenu();
    static const std::vector<Item> document = DocumentMenu();
    return menuId == documentMenu ? document : noDocument;
}

// The outermost items must all be popups, since only their text and items are used here, never an
// id.
QList<QMenu*> CMenuLayout::Build(int menuId, const CCommandTable& table, QWidget* parent)
{
    QList<QMenu*> menus;
    for (const Item& popup : Menu(menuId)) {
        auto* menu = new QMenu(QString::fromLatin1(popup.text), parent);
        AddItems(menu, popup.items, table);
        menus.append(menu);
    }
    return menus;
}

// Call this each time the other menu is shown, as the texts set for the previous one stay on the
// shared actions.
void CMenuLayout::ApplyTexts(int menuId, const CCommandTable& table)
{
    ApplyItemTexts(Menu(menuId), table);
}
