/*
 * Sends command ids to a document and checks what they do to the card and how their menu entries
 * look. Commands go in through OnCommand, while caption, check mark and enabled state come back
 * through OnUpdateCommand in a CCmdUI. The picture commands also run through a file dialog whose
 * answers are queued beforehand, a message box that records its texts and a sheet that records its
 * calls. The tests follow the selection in two places, the document's list and the tracker's,
 * which have to agree.
 */
#include "document/DocumentCommands.h"

#include "document/PlaketsDoc.h"
#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "framework/RecordingFileDialog.h"
#include "framework/RecordingMessageBox.h"
#include "tests/elements/ElementSamples.h"
#include "tests/elements/PictureSamples.h"
#include "tests/support/CardElements.h"
#include "tests/support/RecordingSheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace CommandId;

namespace {

class DocumentCommands : public ::testing::Test
{
protected:
    // The card takes ownership of the element; the raw pointer returned serves for selecting and
    // comparing, and holds only as long as the card keeps the element.
    CElement* Add(std::unique_ptr<CElement> element, std::int32_t side = 1)
    {
        return AddToCard(document, std::move(element), side);
    }
    CElement* AddRectangle(std::int32_t side = 1)
    {
        return Add(std::make_unique<CRectangle>(Point(60, 60), Point(100, 90)), side);
    }
    CElement* AddBackground(std::int32_t side)
    {
        return Add(std::make_unique<CBkgImage>(QuarterColours(), 350, 200), side);
    }

    // Fails the test if the document does not answer for the command, so a default state cannot
    // pass for a real one. The state is returned by value, and each call asks afresh.
    CCmdUI Updated(int id)
    {
        CCmdUI ui(id);
        EXPECT_TRUE(document.OnUpdateCommand(ui)) << id;
        return ui;
    }

    // The format is given explicitly, so the content is PNG whatever the name's extension or its
    // case. The size of 30 by 20 is what later checks on rectangles and picture sizes build on.
    QString WritePicture(const QString& name) const
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(QImage(QuarterColours()).scaled(30, 20).save(path, "PNG"));
        return path;
    }
    QString WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir folder;
    CPlaketsDoc document;
    RecordingFileDialog files;
    RecordingMessageBox messages;
    RecordingSheet sheet;
};

} // namespace

TEST_F(DocumentCommands, ToolCommandsChooseAndCheckTheirTool)
{
    const struct
    {
        int command;
        std::uint16_t tool;
    } tools[] = {
        {ToolPointer, 100},
        {InsertRectangle, 102},
        {InsertRoundRectangle, 107},
        {InsertCircle, 103},
        {InsertDiamond, 105},
        {InsertTriangle, 108},
        {InsertText, 115},
        {InsertLine, 101},
        {InsertFreeformLine, 114},
        {InsertClosedCurve, 120},
        {InsertLeftCallout, 201},
        {InsertRightCallout, 202},
        {InsertSkewedRectangle, 205},
        {InsertLeftArrow, 206},
        {InsertStar, 207},
        {InsertExplosion, 208},
        {InsertMoon, 209},
        {InsertRightArrow, 210},
        {InsertSun, 211},
    };
    // The tools are chosen one after another on the same document, so each row also shows that the
    // previous tool was replaced. Checking the pointer's entry as well catches two entries being
    // checked at once.
    for (const auto& tool : tools) {
        EXPECT_TRUE(document.OnCommand(tool.command));
        EXPECT_EQ(tool.tool, document.currentTool) << tool.command;
        EXPECT_EQ(1, Updated(tool.command).Check()) << tool.command;
        EXPECT_EQ(tool.command == ToolPointer ? 1 : 0, Updated(ToolPointer).Check()) << tool.command;
    }
    // The picture tool is set directly because its command opens a file dialog and ends with the
    // pointer tool again.
    document.currentTool = ElementType::KvImage;
    EXPECT_EQ(1, Updated(InsertPicture).Check());
    EXPECT_EQ(0, Updated(InsertRectangle).Check());
}

TEST_F(DocumentCommands, EditCommandsAreEnabledByWhatIsSelectedAndOnTheCard)
{
    // Enabled with: no element; one element, none selected; one selected; two of three selected.
    const struct
    {
        int command;
        const char* enabled;
    } commands[] = {
        {EditCut, "..xx"},
        {EditCopy, "..xx"},
        {ClearSelection, "..xx"},
        {DuplicateSelection, "..xx"},
        {Lock, "..xx"},
        {Unlock, "..xx"},
        {RotateClockwise, "..xx"},
        {RotateAntiClockwise, "..xx"},
        {CenterHorizontally, "..xx"},
        {CenterVertically, "..xx"},
        {CenterBoth, "..xx"},
        {Properties, "..x."},
        {MoveToFront, "..x."},
        {MoveToBack, "..x."},
        {MoveOneStepFront, "..x."},
        {MoveOneStepBack, "..x."},
        {AlignLeft, "...x"},
        {AlignRight, "...x"},
        {AlignCenter, "...x"},
        {AlignTop, "...x"},
        {AlignBottom, "...x"},
        {AlignMiddle, "...x"},
        {SameWidth, "...x"},
        {SameHeight, "...x"},
        {SameWidthAndHeight, "...x"},
        {SelectAll, ".xxx"},
        {LockAll, ".xxx"},
        {UnlockAll, ".xxx"},
        {InsertBackground, "xxxx"},
    };
    // Each call of record adds one character per command, so the order of the calls has to match
    // the columns of the table. EditCut, for example, collects '.', '.', 'x', 'x' over the four
    // stages and ends as "..xx".
    std::map<int, std::string> shown;
    const auto record = [&] {
        for (const auto& command : commands)
            shown[command.command] += Updated(command.command).IsEnabled() ? 'x' : '.';
    };
    record();
    CElement* first = AddRectangle();
    record();
    document.AddToSelection(first);
    record();
    // The second rectangle is selected and the third is not. This gives the last stage two
    // selected out of three, where commands for a single element go off and the aligning ones come
    // on.
    document.AddToSelection(AddRectangle());
    AddRectangle();
    record();
    for (const auto& command : commands)
        EXPECT_EQ(command.enabled, shown[command.command]) << command.command;

    // Undo, Redo, Paste and Delete are not the document's to decide.
    for (int id : {EditUndo, EditRedo, EditPaste, EditDelete}) {
        // Updated would fail here, since it expects the document to answer; the call is made
        // directly to see it decline.
        CCmdUI ui(id);
        EXPECT_FALSE(document.OnUpdateCommand(ui)) << id;
    }
}

TEST_F(DocumentCommands, CaptionsFollowTheSidesAndTheBackgrounds)
{
    // A side count of 0 gives the same caption as 1: both mean that there is no back side to
    // remove.
    for (const std::int32_t sideCount : {0, 1}) {
        document.sideCount = sideCount;
        EXPECT_EQ("Add Back Side of Card", Updated(AddRemoveBackSide).Text()) << sideCount;
    }
    document.sideCount = 2;
    EXPECT_EQ("Remove Back Side of Card", Updated(AddRemoveBackSide).Text());

    EXPECT_EQ("Select Background...", Updated(SelectBackgroundImage).Text());
    EXPECT_FALSE(Updated(RemoveBackground).IsEnabled());

    // A background on the front counts while the back is shown.
    AddBackground(1);
    // The only background is on side 1, yet with side 2 shown the caption changes from "Select" to
    // "Change" and removal is enabled.
    document.currentSide = 2;
    EXPECT_EQ("Change Background...", Updated(SelectBackgroundImage).Text());
    const CCmdUI remove = Updated(RemoveBackground);
    EXPECT_TRUE(remove.IsEnabled());
    EXPECT_EQ("Remove Background", remove.Text());
    // Removing it there removes nothing, and still marks the card modified.
    EXPECT_TRUE(document.OnCommand(RemoveBackground));
    EXPECT_EQ(1u, document.elements.size());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentCommands, RemoveBackgroundTakesItOutOfTheSelectionFirst)
{
    // Both sides get a background, so that removing the one on the side edited can be told from
    // removing both. Selecting the rectangle too shows that the rest of the selection survives.
    CElement* front = AddBackground(1);
    CElement* back = AddBackground(2);
    CElement* rectangle = AddRectangle();
    document.AddToSelection(front);
    document.AddToSelection(rectangle);
    document.OnCommand(RemoveBackground);
    ASSERT_EQ(2u, document.elements.size());
    EXPECT_EQ(back, document.elements[0].get());
    // Both lists hold raw pointers to elements the card owns. An entry left behind for the removed
    // background would point to a destroyed object.
    EXPECT_EQ(std::vector<CElement*>{rectangle}, document.selection);
    EXPECT_EQ(std::vector<CElement*>{rectangle}, document.tracker.selected);
}

TEST_F(DocumentCommands, InsertPictureAsksForAPictureFileWithAPreview)
{
    AppFolders::graphicsFolder = folder.path();
    files.QueueCancel();
    // A tool other than the pointer is set first, otherwise the return to the pointer after the
    // cancelled dialog could not be seen.
    document.currentTool = ElementType::Rectangle;
    EXPECT_TRUE(document.OnCommand(InsertPicture));

    ASSERT_EQ(1u, files.Requests().size());
    const IFileDialog::Request& request = files.Requests()[0];
    EXPECT_EQ(IFileDialog::Mode::open, request.mode);
    EXPECT_EQ(folder.path(), request.folder);
    EXPECT_EQ(QStringLiteral(
                  "All supported formats(jpg,bmp,gif,png,wmf,tif)|*.jpg; *.jpeg; *.bmp; *.gif; *.png; "
                  "*.wmf; *.tif; |JPEG Files (*.jpg;*.jpeg)|*.jpg; *.jpeg|Bitmap Files (*.bmp)|*.bmp|Gif "
                  "Files (*.gif)|*.gif|PNG Files (*.png)|*.png|Metafiles (*.wmf)|*.wmf|Tiff Files "
                  "(*.tif)|*.tif||"),
              request.filter);
    EXPECT_EQ(IFileDialog::fileMustExist | IFileDialog::hideReadOnly | IFileDialog::resizable |
                  IFileDialog::picturePreview,
              request.flags);
    // Cancelled: nothing changed but the tool, which is the pointer again.
    EXPECT_EQ(PointerTool, document.currentTool);
    EXPECT_TRUE(document.elements.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(DocumentCommands, InsertPicturePutsTheSelectedPictureOnTopOfTheSideEdited)
{
    // This element is on the same side and selected, so the test can see the new picture replace
    // the selection instead of joining it.
    CElement* earlier = AddRectangle(2);
    document.AddToSelection(earlier);
    document.currentSide = 2;
    document.shadowColor = 0xFF123456;
    const QString path = WritePicture(QStringLiteral("logo.PNG"));
    files.QueueResult(path);
    document.OnCommand(InsertPicture);

    ASSERT_EQ(2u, document.elements.size());
    const CElement& picture = *document.elements[1];
    EXPECT_EQ(ElementType::KvImage, picture.typeCode);
    // The picture keeps its own size with its corner at (60, 60): 60 + 30 gives the right edge 90
    // and 60 + 20 the bottom edge 80.
    EXPECT_EQ(Rect(60, 60, 90, 80), picture.rect);
    EXPECT_EQ(2, picture.side);
    EXPECT_EQ(0xFF123456, picture.docShadowColor);
    EXPECT_EQ(std::vector<CElement*>{document.elements[1].get()}, document.selection);
    EXPECT_EQ(std::vector<CElement*>{document.elements[1].get()}, document.tracker.selected);
    EXPECT_EQ((std::vector<std::string>{"pages 116", "pane"}), sheet.calls);
    EXPECT_EQ(std::vector<const CElement*>{&picture}, sheet.loaded);
    // The whole path of the chosen file is remembered, not just its directory.
    EXPECT_EQ(path, AppFolders::graphicsFolder);
    EXPECT_EQ(PointerTool, document.currentTool);
    EXPECT_TRUE(document.IsModified());
    // One undo level, holding the card as it was.
    ASSERT_TRUE(document.CanUndo());
    // The level holds one element, the rectangle, so it was recorded before the picture was added.
    EXPECT_EQ(1u, document.undoLevels[0]->size());
    EXPECT_FALSE(document.undoLevels[1].has_value());
}

TEST_F(DocumentCommands, InsertPictureRefusesOtherFilesAndSaysSoForUndecodableOnes)
{
    const QString text = WriteBytes(QStringLiteral("notes.txt"), "plain text");
    const QString damaged = WriteBytes(QStringLiteral("damaged.png"), "\x89PNG but nothing after");
    files.QueueResult(text);
    // Answers are used up in the order they were queued: the first command gets the text file, the
    // second the damaged picture.
    files.QueueResult(damaged);
    document.OnCommand(InsertPicture);
    // A file of another kind is dropped without a message. The box appears for the second file,
    // whose name fits but whose content cannot be decoded.
    EXPECT_TRUE(messages.Calls().empty());
    document.OnCommand(InsertPicture);
    ASSERT_EQ(1u, messages.Calls().size());
    EXPECT_NE(std::string::npos, messages.Calls()[0].text.find("cannot be read"));
    EXPECT_TRUE(document.elements.empty());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(PointerTool, document.currentTool);
}

TEST_F(DocumentCommands, SelectBackgroundReplacesOnlyTheBackgroundOfTheSideEdited)
{
    // The card starts as front background, rectangle, back background. Replacing the last of these
    // keeps the count at three, with the new one at the bottom: new background, front background,
    // rectangle.
    CElement* front = AddBackground(1);
    AddRectangle(2);
    AddBackground(2);
    document.currentSide = 2;
    AppFolders::backgroundsFolder = folder.path();
    const QString path = WritePicture(QStringLiteral("paper.png"));
    files.QueueResult(path);
    EXPECT_TRUE(document.OnCommand(InsertBackground));

    const IFileDialog::Request& request = files.Requests()[0];
    EXPECT_EQ(folder.path(), request.folder);
    EXPECT_TRUE(request.filter.contains(QStringLiteral("*.wmf*; *.tif; |")));
    EXPECT_TRUE(request.flags & IFileDialog::picturePreview);

    ASSERT_EQ(3u, document.elements.size());
    const auto& added = dynamic_cast<const CBkgImage&>(*document.elements[0]);
    EXPECT_EQ(2, added.side);
    // The background covers the whole 350 by 200 card, although its picture stays at 30 by 20
    // pixels.
    EXPECT_EQ(Rect(0, 0, 350, 200), added.rect);
    EXPECT_EQ(QSize(30, 20), added.picture->size());
    EXPECT_EQ(front, document.elements[1].get());
    EXPECT_EQ(path, AppFolders::backgroundsFolder);
    EXPECT_TRUE(document.IsModified());
    // Unlike inserting a picture, changing the background marks the card modified without
    // recording an undo level.
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(DocumentCommands, ABackgroundThatCannotBeReadKeepsTheOldOne)
{
    CElement* old = AddBackground(1);
    files.QueueResult(WriteBytes(QStringLiteral("broken.jpg"), "no picture"));
    document.OnCommand(SelectBackgroundImage);
    EXPECT_EQ(1u, messages.Calls().size());
    ASSERT_EQ(1u, document.elements.size());
    // Comparing the address shows that the old background was left in place, not removed and built
    // again. A failed read therefore has to be noticed before the old element is touched.
    EXPECT_EQ(old, document.elements[0].get());
    EXPECT_FALSE(document.IsModified());
}
