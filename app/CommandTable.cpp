/*
 * Holds the static list of commands and keys and turns it into live actions. The constructor makes
 * one action per row, and a triggered action emits commandTriggered with its id. The receiver then
 * calls Execute with a route of targets, and UpdateStates asks the same kind of route how each
 * action should look. Both take the first target whose OnUpdateCommand returns true as the one
 * that decides, so what is shown enabled is also what may run.
 */
#include "app/CommandTable.h"

#include "framework/CmdUI.h"
#include "framework/CommandIds.h"
#include "framework/CommandTarget.h"
#include "framework/Windows1252.h"
#include "view/ModalBlock.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>

using namespace CommandId;

// An id used elsewhere needs a row here: the constructor makes actions from these rows alone, and
// Action returns null for other ids. The main frame uses the result unchecked for each id from
// RecentFileFirst to RecentFileLast and for the tool bar buttons.
const std::vector<CCommandTable::Command>& CCommandTable::Commands()
{
    // Built on the first call and kept until the program ends, so the references and pointers
    // given out by Commands and Find stay valid.
    static const std::vector<Command> commands = {
        {FileNew, "&New\tCtrl+N", "Create a new design\nNew"},
        {FileOpen, "&Open...\tCtrl+O", "Open an existing design\nOpen"},
        {FileClose, "&Close", "Close the active design\nClose"},
        {ExploreSamples, "Explore Samples...", "View Some Good Examples"},
        {FileSave, "&Save\tCtrl+S", "Save the active design\nSave"},
        {FileSaveAs, "Save &As...", "Save the active design with a new name\nSave As"},
        {SaveAsImage, "Save As &Image...\tCtrl + I", "Save the design as an image"},
        {SaveAsTemplate, "Save As &Template...", "Save the design as a template"},
        {ExportAsPdf, "Expor&t As PDF...", "Save as Adobe PDF File\nSave as PDF"},
        {FilePrint, "&Print...\tCtrl+P", "Print the design\nPrint"},
        {FilePrintPreview, "Print Pre&view...", "Preview before printing\nPrint Preview"},
        {FilePrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup"},
        {RecentFileFirst, "Recent File", "Open this document"},
        {RecentFileFirst + 1, "Recent File", "Open this document"},
        {RecentFileFirst + 2, "Recent File", "Open this document"},
        {RecentFileLast, "Recent File", "Open this document"},
        {AppExit, "E&xit", "Quit the application; prompts to save unsaved documents\nExit"},

        {EditUndo, "&Undo\tCtrl+Z", "Undo the last action\nUndo"},
        {EditRedo, "&Redo\tCtrl+Y", "Redo the previous undo-action\nRedo"},
        {EditCut, "Cu&t\tCtrl+X", "Cut the selection and put in Clipboard\nCut"},
        {EditCopy, "&Copy\tCtrl+C", "Copy the selection and put in Clipboard\nCopy"},
        {EditPaste, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste"},
        {EditDelete, "&Delete", "Erase the selection\nDelete"},
        {AddRemoveBackSide, "Add/Remove Back Side", ""},
        {ClearSelection, "C&lear Selection\tDel", "Delete the selected items"},
        {DuplicateSelection, "&Duplicate Selection", "Duplicate the selected items"},
        {SelectAll, "Select &All\tCtrl+A", "Select all items"},
        {SelectBackgroundImage, "Select &Background Image...", "Select a background picture"},
        {RemoveBackground, "Re&move Background", "Remove the  background picture"},
        {EditMyProfile, "Edit My Profile...", ""},
        {Properties, "Pr&operties...", "Open the properties window"},

        {ZoomIn, "&Zoom In\tCtrl+=", "Zoom in\nZoom in"},
        {ZoomOut, "Z&oom Out\tCtrl+ -", "Zoom out\nZoom out"},
        {Zoom25, "25%", "Zoom to 25%"},
        {Zoom50, "50%", "Zoom to 50%"},
        {Zoom75, "75%", "Zoom to 75%"},
        {Zoom100, "100%", "Zoom to 100%"},
        {Zoom150, "150%", "Zoom to 150%"},
        {Zoom200, "200%", "Zoom to 200%"},
        {Zoom300, "300%", "Zoom to 300%"},
        {ViewGrid, "&Grid", "Show/Hide Grid\nShow/Hide Grid"},
        {ViewStandardBar, "&Standard", "Show or hide standard toolbar"},
        {ViewShapesBar, "S&hapes", "Show or hide shapes toolbar"},
        {ViewFormattingBar, "&Formatting", "Show or hide format toolbar"},
        {ViewActionsBar, "&Actions", "Show or hide actions toolbar"},
        {ViewStatusBar, "&Status Bar", "Show or hide the status bar"},
        {ToggleStandardBar, "Standard", "Show or hide standard toolbar"},
        {ToggleShapesBar, "Shapebar", "Show or hide shapes toolbar"},
        {ToggleFormattingBar, "Formatting", "Show or hide format toolbar"},
        {ToggleActionsBar, "Actions", "Show or hide actions toolbar"},

        {ToolPointer, "Mouse Pointer", "Get Mouse Pointer\nMouse Pointer"},
        {InsertRectangle, "&Rectangle", "Draw a Rectangle\nRectangle"},
        {InsertRoundRectangle, "R&ound Rectangle", "Draw a Round Rectangle\nRound Rectangle"},
        {InsertCircle, "&Circle/Ellipse", "Draw a Circle or Ellipse \nCircle, Ellipse"},
        {InsertDiamond, "&Diamond Shape", "Draw a Diamond\nDiamond"},
        {InsertTriangle, "Tria&ngle", "Draw a Triangle\nTriangle"},
        {InsertText, "&Text", "Insert Text\nText"},
        {InsertLine, "&Straight Line", "Draw a Line\nLine"},
        {InsertFreeformLine, "&Freeform Line", "Draw a Freeform Line\nFreeform Line"},
        {InsertClosedCurve, "C&losed Curve", "Draw a Closed Curve\nClosed Curve"},
        {InsertPicture, "Logo, &Photo or Clip-Art...", "Insert a Picture\nInsert Picture"},
        {InsertBackground, "&Background...", "Select a Background\nSelect a Background"},
        {InsertLeftCallout, "Left Callout", "Insert Left Callout"},
        {InsertRightCallout, "Right Callout", "Insert Right Callout"},
        {InsertRightArrow, "Right Arrow", "Insert Right Arrow"},
        {InsertSkewedRectangle, "Skewed Rectangle", "Draw a Skewed Rectangle"},
        {InsertLeftArrow, "Left Arrow", "Insert Left Arrow"},
        {InsertExplosion, "Explosion", "Draw Explosion Symbol "},
        {InsertStar, "Star", "Draw a Star"},
        {InsertMoon, "Moon", "Draw Moon"},
        {InsertSun, "Sun", "Draw Sun"},

        {CheckSpelling, "C&heck Spelling...", "Check spelling of all your text\nCheck spelling"},
        {RotateClockwise, "Clock&wise", "Rotate 45 Degrees clockwise\nRotate clockwise"},
        {RotateAntiClockwise, "&Anti-Clockwise", "Rotate 45 Degrees anti-clockwise\nRotate anti-clockwise"},
        {AlignLeft, "&Left", "Align selected items to left\nAlign Left"},
        {AlignRight, "&Right", "Align selected items to right\nAlign Right"},
        {AlignCenter, "&Center", "Align selected items to center\nAlign Center"},
        {AlignTop, "&Top", "Align selected items to top\nAlign Top"},
        {AlignBottom, "&Bottom", "Align selected items to bottom\nAlign Bottom"},
        {AlignMiddle, "&Middle", "Align selected items to middle\nAlign Middle"},
        {CenterHorizontally, "Center Horizontally", "Center Horizontally"},
        {CenterVertically, "Center Vertically", "Center Vertically"},
        {CenterBoth, "Center Horizontally && Vertically", "Center Horizontally && Vertically"},
        {SameWidth, "Make Same &Width", "Make same width"},
        {SameHeight, "Make Same &Height", "Make same height"},
        {SameWidthAndHeight, "&Same Width && Height", "Make same width and height"},
        {MoveToFront, "&Front", "Bring selected item to front"},
        {MoveToBack, "&Back", "Send selected item to back"},
        {MoveOneStepFront, "&One Step Front", "Bring selected item to one step front"},
        {MoveOneStepBack, "One Step Bac&k", "Send selected item to one step back"},
        {Lock, "&Lock", "Lock the position of selected items\nLock Position"},
        {Unlock, "&Unlock", "Unlock the position of selected items\nUnlock Position"},
        {LockAll, "Lo&ck All", "Lock the position of all items\nLock All"},
        {UnlockAll, "U&nlock All", "Unlock the position of all items\nUnlock All"},
        {TextBold, "&Bold", "Make selected text bold\nBold"},
        {TextItalic, "&Italics", "Make selected text Italic\nItalic"},
        {TextUnderline, "&Underlined", "Underline selected text\nUnderline"},
        {ToolsOptions, "&Options...", "Open options Windows"},

        {WindowCascade, "&Cascade", "Arrange windows so they overlap\nCascade Windows"},
        {WindowTile, "&Tile", "Arrange windows horizontally as non-overlapping tiles\nTile Windows"},
        {WindowArrangeIcons, "&Arrange Icons", "Arrange icons at the bottom of the window\nArrange Icons"},

        {HelpContents, "&Open Help Contents\tF1", "Open help file"},
        {CompanyWebSite, "Korvane &Systems online", "Visit company web site"},
        {AppAbout, "&About Quillmark", "Display program information, version number and copyright\nAbout"},
    };
    return commands;
}

// Each id here must also have a row in Commands, because the constructor looks up its action with
// at(), which throws for an id it does not know.
const std::vector<CCommandTable::Accelerator>& CCommandTable::Accelerators()
{
    // Several keys may run one command; the first one is the one the menu shows.
    static const std::vector<Accelerator> accelerators = {
        {EditCopy, "Ctrl+C"}, {EditCopy, "Ctrl+Ins"},      {EditCut, "Shift+Del"},
        {EditCut, "Ctrl+X"},  {EditPaste, "Ctrl+V"},       {EditPaste, "Shift+Ins"},
        {EditRedo, "Ctrl+Y"}, {EditUndo, "Alt+Backspace"}, {EditUndo, "Ctrl+Z"},
        {FileNew, "Ctrl+N"},  {FileOpen, "Ctrl+O"},        {FilePrint, "Ctrl+P"},
        {FileSave, "Ctrl+S"}, {HelpContents, "F1"},        {ZoomIn, "Ctrl+="},
        {ZoomOut, "Ctrl+-"},  {SaveAsImage, "Ctrl+I"},
    };
    return accelerators;
}

// Searches row by row and returns the first match, or null for an id without a row.
const CCommandTable::Command* CCommandTable::Find(int id)
{
    for (const Command& command : Commands())
        if (command.id == id)
            return &command;
    return nullptr;
}

// "Save the active design\nSave" gives "Save the active design". A prompt without a line break is
// returned whole, and an empty one stays empty.
QString CCommandTable::StatusText(const Command& command)
{
    const QString prompt = QString::fromLatin1(command.prompt);
    return prompt.section(QLatin1Char('\n'), 0, 0);
}

// "Zoom in\nZoom in" gives the second half. With no line break the menu text is reduced instead:
// "Save As &Image...\tCtrl + I" loses the part from the tab on, then the mnemonic mark, then the
// dots, and ends as "Save As Image".
QString CCommandTable::ToolTip(const Command& command)
{
    const QString prompt = QString::fromLatin1(command.prompt);
    if (prompt.contains(QLatin1Char('\n')))
        return prompt.section(QLatin1Char('\n'), 1);
    // Without a tool tip of its own a button is named by its menu text.
    QString text = QString::fromLatin1(command.text).section(QLatin1Char('\t'), 0, 0);
    // A doubled ampersand stands for a real one. It is parked as a control character while the
    // single mnemonic marks are removed, then put back: "&Same Width && Height" becomes "Same
    // Width & Height".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Looks only at the end of the text, which is why the accelerator had to be cut off before.
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

// Makes the actions first and assigns the keys afterwards, since the second step looks the actions
// up by id. The table and its actions are children of owner and are deleted with it.
CCommandTable::CCommandTable(QWidget* owner)
    : QObject(owner)
{
    for (const Command& command : Commands()) {
        auto* action = new QAction(QString::fromLatin1(command.text), owner);
        action->setObjectName(QStringLiteral("cmd_%1").arg(command.id));
        action->setStatusTip(StatusText(command));
        action->setToolTip(ToolTip(command));
        // A command stays disabled, its keys included, until an UpdateStates pass finds a target
        // that claims and enables it.
        action->setEnabled(false);
        const int id = command.id;
        connect(action, &QAction::triggered, this, [this, id] {
            // A trigger that arrives while a modal dialog blocks it is dropped here, so
            // commandTriggered is not emitted for it.
            if (!BlockedByModalDialog(nullptr))
                emit commandTriggered(id);
        });
        // Qt honours an action's shortcut only when the action has been added to a widget; this
        // makes the keys work even for a command that is in no visible menu.
        owner->addAction(action);
        actions[id] = action;
    }
    // setShortcuts replaces the whole list, so the keys are gathered per command first. EditUndo,
    // with two rows, gets Alt+Backspace and Ctrl+Z in one call; setting them row by row would keep
    // only the last.
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& accelerator : Accelerators())
        keys[accelerator.id].append(QKeySequence(QString::fromLatin1(accelerator.keys)));
    for (const auto& [id, sequences] : keys)
        actions.at(id)->setShortcuts(sequences);
}

// Null for an id that has no row in Commands.
QAction* CCommandTable::Action(int id) const
{
    const auto found = actions.find(id);
    return found == actions.end() ? nullptr : found->second;
}

// Works in two passes over the route. The first asks for the state and stops at the first target
// that claims the command; if none does, or the claimed state is disabled, nothing runs. The
// second offers the command from the start of the route again until a target's OnCommand returns
// true. The state is asked afresh, so a call that does not come from an action, such as a link in
// the task pane, cannot run a disabled command either.
bool CCommandTable::Execute(int id, const std::vector<CommandTarget*>& route) const
{
    CCmdUI ui(id);
    // Null entries in the route are skipped, here and in the loops below.
    const auto handler = std::find_if(route.begin(), route.end(), [&ui](CommandTarget* target) {
        return target && target->OnUpdateCommand(ui);
    });
    if (handler == route.end() || !ui.IsEnabled())
        return false;
    for (CommandTarget* target : route)
        if (target && target->OnCommand(id))
            return true;
    return false;
}

// A new CCmdUI is made for each action, so no state carries over from one command to the next. The
// route must be the one Execute would get at this moment, or the menus show the state of other
// targets.
void CCommandTable::UpdateStates(const std::vector<CommandTarget*>& route) const
{
    for (const auto& [id, action] : actions) {
        CCmdUI ui(id);
        const bool handled = std::any_of(route.begin(), route.end(), [&ui](CommandTarget* target) {
            return target && target->OnUpdateCommand(ui);
        });
        // A command that no target claims is greyed out whatever state its CCmdUI started with.
        action->setEnabled(handled && ui.IsEnabled());
        // An action becomes checkable the first time its check value is not zero and stays so.
        // Later passes can then clear the tick again, while commands that never report a check
        // remain plain items.
        if (ui.Check() != 0)
            action->setCheckable(true);
        // Qt flips the tick of a checkable action by itself when it is clicked; this sets it back
        // to what the target reports.
        if (action->isCheckable())
            action->setChecked(handled && ui.Check() != 0);
        // Only a target that supplied a text changes the caption. Otherwise the action keeps the
        // one it has.
        if (handled && ui.Text()) {
            const QString caption = Windows1252::ToQString(*ui.Text());
            // Set first: the change of the text tells the menus that show the command.
            action->setProperty(CCmdUI::captionProperty, caption);
            action->setText(caption);
        }
    }
}
