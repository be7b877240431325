#include "app/MenuLayout.h"

#include "app/CommandTable.h"
#include "framework/CommandIds.h"

#include <QAction>
#include <QMenu>

using namespace CommandId;

namespace {

using Item = CMenuLayout::Item;

Item Command(int id, const char* text)
{
    return {id, text, {}};
}

Item Separator()
{
    return {0, nullptr, {}};
}

Item Popup(const char* text, std::vector<Item> items)
{
    return {0, text, std::move(items)};
}

Item ToolbarsPopup()
{
    return Popup("&Toolbars",
                 {Command(ViewStandardBar, "&Standard"), Command(ViewShapesBar, "S&hapes"),
                  Command(ViewFormattingBar, "&Formatting"), Command(ViewActionsBar, "&Actions")});
}

Item HelpPopup()
{
    return Popup("&Help", {Command(HelpContents, "&Open Help Contents\tF1"),
                           Command(CompanyWebSite, "Korvane &Systems online"), Separator(),
                           Command(AppAbout, "&About Quillmark")});
}

std::vector<Item> NoDocumentMenu()
{
    return {
        Popup("&File", {Command(FileNew, "&New\tCtrl+N"), Command(FileOpen, "&Open...\tCtrl+O"), Separator(),
                        Command(ExploreSamples, "Explore Samples..."), Separator(),
                        Command(FilePrintSetup, "P&rint Setup..."), Separator(),
                        Command(RecentFileFirst, "Recent File"), Separator(), Command(AppExit, "E&xit")}),
        Popup("&View", {ToolbarsPopup(), Command(ViewStatusBar, "&Status Bar")}),
        HelpPopup(),
    };
}

std::vector<Item> DocumentMenu()
{
    return {
        Popup("&File", {Command(FileNew, "&New\tCtrl+N"),
                        Command(FileOpen, "&Open...\tCtrl+O"),
                        Command(FileClose, "&Close"),
                        Separator(),
                        Command(ExploreSamples, "&Explore Samples..."),
                        Separator(),
                        Command(FileSave, "&Save\tCtrl+S"),
                        Command(FileSaveAs, "Save &As..."),
                        Command(SaveAsImage, "Save As &Image...\tCtrl + I"),
                        Command(SaveAsTemplate, "Save As &Template..."),
                        Separator(),
                        Command(ExportAsPdf, "Expor&t As PDF..."),
                        Separator(),
                        Command(FilePrint, "&Print...\tCtrl+P"),
                        Command(FilePrintPreview, "Print Pre&view..."),
                        Command(FilePrintSetup, "P&rint Setup..."),
                        Separator(),
                        Command(RecentFileFirst, "Recent File"),
                        Separator(),
                        Command(AppExit, "E&xit")}),
        Popup("&Edit",
              {Command(EditUndo, "&Undo\tCtrl+Z"), Command(EditRedo, "&Redo\tCtrl+Y"), Separator(),
               Command(EditCut, "Cu&t\tCtrl+X"), Command(EditCopy, "&Copy\tCtrl+C"),
               Command(EditPaste, "&Paste\tCtrl+V"), Separator(),
               Command(AddRemoveBackSide, "Add/Remove Back Side"), Separator(),
               Command(ClearSelection, "C&lear Selection\tDel"),
               Command(DuplicateSelection, "&Duplicate Selection"), Command(SelectAll, "Select &All\tCtrl+A"),
               Separator(), Command(SelectBackgroundImage, "Select &Background Image..."),
               Command(RemoveBackground, "Re&move Background"), Separator(),
               Command(EditMyProfile, "Edit My Profile..."), Command(Properties, "Pr&operties...")}),
        Popup("&View",
              {Popup("&Zoom", {Command(ZoomIn, "&Zoom In\tCtrl+="), Command(ZoomOut, "Z&oom Out\tCtrl+ -"),
                               Separator(), Command(Zoom25, "25%"), Command(Zoom50, "50%"),
                               Command(Zoom75, "75%"), Command(Zoom100, "100%"), Command(Zoom150, "150%"),
                               Command(Zoom200, "200%"), Command(Zoom300, "300%")}),
               Separator(), Command(ViewGrid, "&Grid"), Separator(), ToolbarsPopup(),
               Command(ViewStatusBar, "&Status Bar")}),
        Popup("&Insert",
              {Command(InsertRectangle, "&Rectangle"), Command(InsertRoundRectangle, "R&ound Rectangle"),
               Command(InsertCircle, "&Circle/Ellipse"), Command(InsertDiamond, "&Diamond Shape"),
               Command(InsertTriangle, "Tria&ngle"), Separator(), Command(InsertText, "&Text"),
               Command(InsertLine, "&Straight Line"), Command(InsertFreeformLine, "&Freeform Line"),
               Separator(), Command(InsertClosedCurve, "C&losed Curve"),
               Command(InsertPicture, "Logo, &Photo or Clip-Art..."), Separator(),
               Command(InsertBackground, "&Background...")}),
        Popup("&Tools",
              {Command(CheckSpelling, "C&heck Spelling..."), Separator(),
               Popup("&Rotate", {Command(RotateClockwise, "Clock&wise"),
                                 Command(RotateAntiClockwise, "&Anti-Clockwise")}),
               Popup("Group &Align", {Command(AlignLeft, "&Left"), Command(AlignRight, "&Right"),
                                      Command(AlignCenter, "&Center"), Separator(), Command(AlignTop, "&Top"),
                                      Command(AlignBottom, "&Bottom"), Command(AlignMiddle, "&Middle")}),
               Popup("Group Re&size",
                     {Command(SameWidth, "Make Same &Width"), Command(SameHeight, "Make Same &Height"),
                      Separator(), Command(SameWidthAndHeight, "&Same Width && Height")}),
               Separator(),
               Popup("Mo&ve To", {Command(MoveToFront, "&Front"), Command(MoveToBack, "&Back"), Separator(),
                                  Command(MoveOneStepFront, "&One Step Front"),
                                  Command(MoveOneStepBack, "One Step Bac&k")}),
               Separator(), Command(Lock, "&Lock"), Command(Unlock, "&Unlock"), Separator(),
               Command(LockAll, "Lo&ck All"), Command(UnlockAll, "U&nlock All"), Separator(),
               Popup("&Text Font", {Command(TextBold, "&Bold"), Command(TextItalic, "&Italics"),
                                    Command(TextUnderline, "&Underlined")}),
               Separator(), Command(ToolsOptions, "&Options...")}),
        Popup("&Window", {Command(WindowCascade, "&Cascade"), Command(WindowTile, "&Tile"),
                          Command(WindowArrangeIcons, "&Arrange Icons")}),
        HelpPopup(),
    };
}

void AddItems(QMenu* menu, const std::vector<Item>& items, const CCommandTable& table)
{
    for (const Item& item : items) {
        if (!item.text) {
            menu->addSeparator();
        } else if (item.id == 0) {
            QMenu* popup = menu->addMenu(QString::fromLatin1(item.text));
            AddItems(popup, item.items, table);
        } else if (item.id == RecentFileFirst) {
            // The recent-file entries share the place of the greyed "Recent File" item.
            for (int id = RecentFileFirst; id <= RecentFileLast; ++id)
                menu->addAction(table.Action(id));
        } else {
            menu->addAction(table.Action(item.id));
        }
    }
}

void ApplyItemTexts(const std::vector<Item>& items, const CCommandTable& table)
{
    for (const Item& item : items) {
        if (item.id == 0)
            ApplyItemTexts(item.items, table);
        else if (item.id != RecentFileFirst)
            table.Action(item.id)->setText(QString::fromLatin1(item.text));
    }
}

} // namespace

const std::vector<CMenuLayout::Item>& CMenuLayout::Menu(int menuId)
{
    static const std::vector<Item> noDocument = NoDocumentMenu();
    static const std::vector<Item> document = DocumentMenu();
    return menuId == documentMenu ? document : noDocument;
}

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

void CMenuLayout::ApplyTexts(int menuId, const CCommandTable& table)
{
    ApplyItemTexts(Menu(menuId), table);
}
