/*
 * Holds two fixed tables: the tool bars with their buttons, and the image name for each command.
 * Both use the same command ids, so a caller can walk Bars() and pass each button's id to
 * IconPath() for its picture. Nothing in the code ties the tables together: a button added to the
 * first needs an entry in the second, or its path comes back empty.
 */
#include "app/ToolBarLayout.h"

#include "framework/CommandIds.h"

#include <map>

using namespace CommandId;

// Returns a reference to one table, built on the first call and kept until the program ends, so
// callers may hold on to it without copying.
const std::vector<CToolBarLayout::Bar>& CToolBarLayout::Bars()
{
    // The numbers run in button order, with 0 taking a place of its own in the list. The Standard
    // bar's 23 entries are 18 buttons and five separators, so a position in the list is not a
    // button count.
    static const std::vector<Bar> bars = {
        {"Standard", ViewStandardBar, {FileNew, FileOpen,   FileSave,         ExportAsPdf, 0,
                                       EditCut, EditCopy,   EditPaste,        0,           ClearSelection,
                                       0,       EditUndo,   EditRedo,         FilePrint,   FilePrintPreview,
                                       0,       Properties, InsertBackground, 0,           ZoomIn,
                                       ZoomOut, ViewGrid,   HelpContents}},
        {"Shapebar",
         ToggleShapesBar,
         {ToolPointer, InsertRectangle, InsertRoundRectangle, InsertCircle, InsertDiamond, InsertTriangle,
          InsertClosedCurve, 0, InsertText, InsertLine, InsertFreeformLine, InsertPicture}},
        {"More Shapebar",
         302,
         {InsertRightArrow, InsertLeftArrow, InsertLeftCallout, InsertRightCallout, InsertSkewedRectangle, 0,
          InsertExplosion, InsertStar, InsertSun, InsertMoon}},
        {"Actions", ToggleActionsBar, {Lock, Unlock, LockAll, UnlockAll, 0, MoveToFront, MoveToBack}},
        {"Formatting",
         ToggleFormattingBar,
         {CheckSpelling, 0, TextBold, TextItalic, TextUnderline, 0, AlignLeft, AlignRight, AlignTop,
          AlignBottom, 0, RotateClockwise, RotateAntiClockwise, CenterHorizontally, CenterVertically,
          CenterBoth}},
    };
    return bars;
}

QString CToolBarLayout::IconPath(int id)
{
    // The names are base names of image files and need not echo the command: InsertCircle uses
    // "ellipse". A std::map keeps the first of two entries with the same key, so a repeated id
    // would be ignored without notice.
    static const std::map<int, const char*> names = {
        {FileNew, "new"},
        {FileOpen, "open"},
        {FileSave, "save"},
        {ExportAsPdf, "export-pdf"},
        {EditCut, "cut"},
        {EditCopy, "copy"},
        {EditPaste, "paste"},
        {ClearSelection, "clear-selection"},
        {EditUndo, "undo"},
        {EditRedo, "redo"},
        {FilePrint, "print"},
        {FilePrintPreview, "print-preview"},
        {Properties, "properties"},
        {InsertBackground, "background"},
        {ZoomIn, "zoom-in"},
        {ZoomOut, "zoom-out"},
        {ViewGrid, "grid"},
        {HelpContents, "help"},
        {ToolPointer, "pointer"},
        {InsertRectangle, "rectangle"},
        {InsertRoundRectangle, "round-rectangle"},
        {InsertCircle, "ellipse"},
        {InsertDiamond, "diamond"},
        {InsertTriangle, "triangle"},
        {InsertClosedCurve, "closed-curve"},
        {InsertText, "text"},
        {InsertLine, "line"},
        {InsertFreeformLine, "freeform-line"},
        {InsertPicture, "picture"},
        {InsertRightArrow, "arrow-right"},
        {InsertLeftArrow, "arrow-left"},
        {InsertLeftCallout, "callout-left"},
        {InsertRightCallout, "callout-right"},
        {InsertSkewedRectangle, "skewed-rectangle"},
        {InsertExplosion, "explosion"},
        {InsertStar, "star"},
        {InsertSun, "sun"},
        {InsertMoon, "moon"},
        {Lock, "lock"},
        {Unlock, "unlock"},
        {LockAll, "lock-all"},
        {UnlockAll, "unlock-all"},
        {MoveToFront, "move-to-front"},
        {MoveToBack, "move-to-back"},
        {CheckSpelling, "check-spelling"},
        {TextBold, "bold"},
        {TextItalic, "italic"},
        {TextUnderline, "underline"},
        {AlignLeft, "align-left"},
        {AlignRight, "align-right"},
        {AlignTop, "align-top"},
        {AlignBottom, "align-bottom"},
        {RotateClockwise, "rotate-clockwise"},
        {RotateAntiClockwise, "rotate-anticlockwise"},
        {CenterHorizontally, "center-horizontally"},
        {CenterVertically, "center-vertically"},
        {CenterBoth, "center-both"},
    };
    // A separator's 0 has no entry and gets the empty string, like any unknown id. For ZoomIn the
    // result is ":/toolbar/zoom-in.svg".
    const auto found = names.find(id);
    return found == names.end() ? QString()
                                : QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(found->second));
}
