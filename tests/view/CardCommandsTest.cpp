/*
 * Runs the card's own commands (back side, card size, options, Save As, Save As Template) through
 * the view that the fixture supplies, then checks the document, the view, the stored settings and
 * the files on disk. Dialogs are answered in advance: a runner is installed in ModalDialog, or an
 * answer is queued in the message box or file dialog recorder, and this must happen before the
 * command runs. The runners also copy the data they are given, so a test sees both what a command
 * offers and what it does with the answer. Runners, unit and settings outlive a test, so the
 * fixture's destructor puts them back.
 */
#include "view/CardCommands.h"

#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/ModalDialog.h"
#include "framework/RecordingFileDialog.h"
#include "framework/Settings.h"
#include "output/ExportOptions.h"
#include "tests/view/CardCommandFixture.h"
#include "view/GeneralOptions.h"
#include "view/PublicationSize.h"

#include <QFile>
#include <QTemporaryDir>

using namespace CommandId;

namespace {

class CardCommands : public CardCommandTest
{
protected:
    // The destructor runs even when an ASSERT leaves the test body early, so the state shared by
    // the whole process is put back either way.
    ~CardCommands() override
    {
        // The runners hold references to locals of the test body, which no longer exist here, so
        // they must not stay installed.
        ModalDialog<PublicationSize>::Install({});
        ModalDialog<GeneralOptions>::Install({});
        // The options written here are no other test's.
        QSettings().remove(Settings::options);
        // The options test leaves the global unit at 1.
        UnitType = 0;
    }

    // Deleted with its contents when the fixture goes.
    QTemporaryDir folder;
    RecordingFileDialog files;
};

} // namespace

TEST_F(CardCommands, RemovingTheBackSideAsksAndCannotBeUndone)
{
    document.sideCount = 2;
    CElement* front = AddRectangle(Rect(60, 60, 100, 90), 1);
    CElement* back = AddRectangle(Rect(60, 60, 100, 90), 2);
    // Undo and redo both get an entry, so that the last checks can tell a cleared history from one
    // that was empty all along.
    document.PushUndo(0);
    document.redoLevels[0].emplace().push_back(back->Clone());
    document.currentSide = 2;
    Select({back});

    // The answer has to be waiting before the command runs, since the box is answered while Run is
    // still on the stack.
    messages.QueueAnswer(IMessageBox::Answer::no);
    Run(AddRemoveBackSide);
    ASSERT_EQ(1u, messages.Calls().size());
    EXPECT_EQ(CCardCommands::removeBackSideQuestion, messages.Calls()[0].text);
    EXPECT_EQ(IMessageBox::Buttons::yesNo, messages.Calls()[0].buttons);
    EXPECT_EQ(IMessageBox::Icon::information, messages.Calls()[0].icon);
    // After a "no" the elements, the side count, the redo level and the modified flag all stay as
    // they were.
    EXPECT_EQ((std::vector<const CElement*>{front, back}), Order());
    EXPECT_EQ(2, document.sideCount);
    EXPECT_TRUE(document.CanRedo());
    EXPECT_FALSE(document.IsModified());

    messages.QueueAnswer(IMessageBox::Answer::yes);
    Run(AddRemoveBackSide);
    EXPECT_EQ(std::vector<const CElement*>{front}, Order());
    // The selection holds plain pointers while the document owns the elements, so the deleted back
    // element must leave the selection too.
    EXPECT_TRUE(document.selection.empty());
    EXPECT_EQ(1, document.sideCount);
    // The side being edited was the one removed, so editing returns to the front.
    EXPECT_EQ(1, document.currentSide);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(CardCommands, AddingTheBackSideSaysWhereToFindIt)
{
    document.sideCount = 0; // a card of the 1.x form
    Run(AddRemoveBackSide);
    // The count goes from 0 straight to 2: zero is treated as a one-sided card, where adding one
    // would give 1.
    EXPECT_EQ(2, document.sideCount);
    EXPECT_EQ(std::vector<std::string>{CCardCommands::backSideAddedMessage}, messages.Texts());
    EXPECT_EQ(IMessageBox::Icon::information, messages.Calls()[0].icon);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(CardCommands, ANewCardSizeScalesEveryElementAboutTheCorner)
{
    std::vector<PublicationSize> given;
    PublicationSize answer;
    answer.newWidth = 200;
    answer.newHeight = 350;
    // The runner reads answer through a reference, so changing answer later changes the reply
    // without a new Install. The copy is pushed first, which keeps the old size as the command
    // filled it in.
    ModalDialog<PublicationSize>::Install([&](PublicationSize& size) {
        given.push_back(size);
        size.newWidth = answer.newWidth;
        size.newHeight = answer.newHeight;
        return true;
    });
    CElement* rectangle = AddRectangle(Rect(100, 60, 190, 120));
    auto curve = std::make_unique<CClosedCurve>(Point(50, 50), Point(400, 250));
    curve->AddPoint(Point(50, 50));
    curve->AddPoint(Point(400, 250));
    // The document takes ownership; the typed pointer is kept only to reach Points() later.
    auto* points = static_cast<CClosedCurve*>(Add(std::move(curve), 2));

    view.DoTaskAction(CPlaketsView::TASK_RESIZE_CARD);
    ASSERT_EQ(1u, given.size());
    EXPECT_EQ(350, given[0].oldWidth);
    EXPECT_EQ(200, given[0].oldHeight);
    // Distances from the corner (50, 50) are scaled by 200/350 across and 350/200 down, and
    // fractions are cut off. Left: 50 + 50 * 200 / 350 = 78.57, so 78. Top: 50 + 10 * 1.75 = 67.5,
    // so 67. Bottom: 50 + 70 * 1.75 = 172.5, so 172.
    EXPECT_EQ(Rect(78, 67, 130, 172), rectangle->rect);
    // A curve moves with its rectangle; it is not reshaped.
    EXPECT_EQ(Rect(50, 50, 250, 400), points->rect);
    EXPECT_FLOAT_EQ(400.0f, points->Points()[1].x);
    EXPECT_EQ(200, document.cardWidth);
    EXPECT_EQ(350, document.cardHeight);
    // The fine sizes hold 1000 steps per card unit and must change together with the plain ones.
    EXPECT_EQ(200000, document.cardWidthFine);
    EXPECT_EQ(350000, document.cardHeightFine);
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.CanUndo());

    // From a card without a width, elements keep their horizontal place.
    document.cardWidth = 0;
    answer.newWidth = 300;
    answer.newHeight = 700;
    view.DoTaskAction(CPlaketsView::TASK_RESIZE_CARD);
    // The height doubles from 350 to 700 and the scaling starts from the whole numbers stored
    // before: 50 + 17 * 2 = 84 and 50 + 122 * 2 = 294. A remembered 67.5 would have given 85. Left
    // and right stay at 78 and 130, as an old width of 0 gives no ratio to scale by.
    EXPECT_EQ(Rect(78, 84, 130, 294), rectangle->rect);
    EXPECT_EQ(300, document.cardWidth);
}

TEST_F(CardCommands, OptionsShowTheViewAndTheSideAndTakeTheAnswerBack)
{
    {
        Settings settings;
        // Stored as 0 and answered with 1 below, so that reading and writing the setting can be
        // told apart.
        settings.WriteInt(Settings::options, QStringLiteral("ShowTip"), 0);
    }
    document.sideCount = 2;
    // With the back being edited, the dialog's background colour stands for backSideColor; the
    // front's colour must come through untouched.
    document.currentSide = 2;
    document.backSideColor = 0xFF336699;
    document.shadowLength = 11;
    document.shadowColor = 0xFF445566;
    view.gridColor = 0xFF010203;
    view.showGrid = 1;
    view.gridSize = 60;
    view.gridType = 0;
    CElement* element = AddRectangle(Rect(60, 60, 100, 90));
    std::vector<GeneralOptions> shown;
    std::string answeredGridSize = "20";
    ModalDialog<GeneralOptions>::Install([&](GeneralOptions& options) {
        // Copied before the answer overwrites the fields, so shown holds what the command offered.
        shown.push_back(options);
        options.gridColor = 0xFF0A0B0C;
        options.backgroundColor = 0xFFFFEEDD;
        options.showGrid = 0;
        options.innerBorder = 1;
        options.gridSize = QString::fromStdString(answeredGridSize);
        options.gridStyle = 1;
        options.unitType = 1;
        options.showTip = 1;
        return true;
    });
    Run(ToolsOptions);

    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0xFF010203, shown[0].gridColor);
    EXPECT_EQ(0xFF336699, shown[0].backgroundColor);
    EXPECT_EQ(1, shown[0].showGrid);
    // The grid size travels as text, which is why the command has to cope with input that is no
    // number.
    EXPECT_EQ(QStringLiteral("60"), shown[0].gridSize);
    EXPECT_EQ(0, shown[0].gridStyle);
    EXPECT_EQ(0, shown[0].unitType);
    EXPECT_EQ(0, shown[0].showTip);

    EXPECT_EQ(0xFF0A0B0C, view.gridColor);
    EXPECT_EQ(0xFFFFEEDD, document.backSideColor);
    EXPECT_EQ(0xFFFFFFFF, document.frontSideColor);
    EXPECT_EQ(0, view.showGrid);
    EXPECT_EQ(1, view.innerBorder);
    EXPECT_EQ(20, view.gridSize);
    EXPECT_EQ(1, view.gridType);
    EXPECT_EQ(1, UnitType);
    // The dialog's answer sets no shadow; the document's length and colour are expected on the
    // element and in the view once the command has run.
    EXPECT_EQ(11, element->docShadowLength);
    EXPECT_EQ(0xFF445566, element->docShadowColor);
    EXPECT_EQ(11, view.shadowLength);
    EXPECT_TRUE(document.IsModified());
    const Settings settings;
    EXPECT_EQ(1, settings.GetInt(Settings::options, QStringLiteral("ShowTip"), 0));
    EXPECT_EQ(20, settings.GetInt(Settings::options, QStringLiteral("GridSize"), 0));
    // Colours are stored in the Windows order without alpha: 0xFF0A0B0C, with red 0A and blue 0C,
    // becomes 0x000C0B0A.
    EXPECT_EQ(0x000C0B0A, settings.GetInt(Settings::options, QStringLiteral("GridColor"), 0));

    // A grid size the view cannot draw keeps the one it has.
    for (const char* unusable : {"", "0", "-5", "twelve", "20000"}) {
        // The runner installed above reads this string by reference, so each round types another
        // text into the same dialog. "20000" is a valid number, so it is turned down for its size
        // alone.
        answeredGridSize = unusable;
        Run(ToolsOptions);
        EXPECT_EQ(20, view.gridSize) << unusable;
    }
}

TEST_F(CardCommands, SaveAsAddsTheExtensionOfTheKindChosen)
{
    // A name that already ends in qlf or pdf, in either case, keeps its extension even against the
    // kind chosen; another extension counts as part of the name and gets the kind's added. The
    // last two rows show that neither a dot in a folder name nor a leading dot in the file name
    // starts an extension.
    const struct
    {
        const char* typed;
        const char* kind;
        const char* target;
    } cases[] = {
        {"card", "qlf", "card.qlf"},
        {"card.pdf", "qlf", "card.pdf"},
        {"card.QLF", "qlf", "card.QLF"},
        {"card.txt", "qlf", "card.txt.qlf"},
        {"card", "pdf", "card.pdf"},
        {"card.qlf", "pdf", "card.qlf"},
        {"card.txt", "pdf", "card.txt.pdf"},
        {"card.txt", "", "card.txt"},
        // All files without an extension is a card file, never "card.".
        {"card", "", "card.qlf"},
        {"my.cards/card", "qlf", "my.cards/card.qlf"},
        {"my.cards/.card", "", "my.cards/.card.qlf"},
    };
    for (const auto& save : cases)
        EXPECT_EQ(
            QString::fromLatin1(save.target),
            CCardCommands::SaveAsTarget(QString::fromLatin1(save.typed), QString::fromLatin1(save.kind)))
            << save.typed << " as " << save.kind;
}

TEST_F(CardCommands, SaveAsWritesACardFileUnderTheChosenName)
{
    AddRectangle(Rect(60, 60, 100, 90));
    AppFolders::documentsFolder = folder.path();
    const QString typed = folder.filePath(QStringLiteral("card.txt"));
    // The second argument is the filter chosen, counted from 1: 1 is the card file, 2 the PDF.
    // Both answers are queued now and used up by the two Run calls in this order.
    files.QueueResult(typed, 1);
    files.QueueResult(folder.filePath(QStringLiteral("card")), 2);
    Run(FileSaveAs);

    const IFileDialog::Request& request = files.Requests()[0];
    EXPECT_EQ(IFileDialog::Mode::save, request.mode);
    EXPECT_EQ(folder.path(), request.folder);
    EXPECT_EQ(
        QStringLiteral("Business Card Files(*.qlf)|*.qlf|Adobe PDF file(*.pdf)|*.pdf|All Files(*.*)|*.*||"),
        request.filter);
    EXPECT_EQ(1, request.filterIndex);
    // A save dialog does not ask for a file that exists.
    EXPECT_EQ(IFileDialog::overwritePrompt | IFileDialog::hideReadOnly | IFileDialog::resizable,
              request.flags);
    EXPECT_TRUE(QFile::exists(typed + QStringLiteral(".qlf")));
    EXPECT_EQ(typed + QStringLiteral(".qlf"), document.GetPathName());
    EXPECT_EQ(typed, AppFolders::documentsFolder);

    // The PDF kind goes to the export's options, and no card file is written.
    std::vector<ExportOptions> exported;
    // Returning false cancels the export, so the options can be looked at without a PDF being
    // made.
    ModalDialog<ExportOptions>::Install([&exported](ExportOptions& options) {
        exported.push_back(options);
        return false;
    });
    Run(FileSaveAs);
    // The runner refers to the local vector and the fixture's destructor does not reset this
    // dialog, so it is taken out here, before an ASSERT can leave the test.
    ModalDialog<ExportOptions>::Install({});
    ASSERT_EQ(1u, exported.size());
    EXPECT_EQ(folder.filePath(QStringLiteral("card.pdf")), exported[0].filePath);
    EXPECT_EQ(QStringLiteral("pdf"), exported[0].fileType);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("card.qlf"))));
    // Going to the export does not rename the document.
    EXPECT_EQ(typed + QStringLiteral(".qlf"), document.GetPathName());
}

TEST_F(CardCommands, SaveAsTemplateWritesTheCardWithoutItsBackgrounds)
{
    // The background is there to be left out of the file; the rectangle shows that the other
    // elements are kept.
    AddBackground(1);
    AddRectangle(Rect(60, 60, 100, 90));
    const QString path = folder.filePath(QStringLiteral("mine.qlt"));
    files.QueueResult(path);
    // For the second Run: the folder "missing" is never created, so the write fails.
    files.QueueResult(folder.filePath(QStringLiteral("missing/mine.qlt")));
    Run(SaveAsTemplate);

    const IFileDialog::Request& request = files.Requests()[0];
    EXPECT_EQ(AppFolders::BesideProgram(QStringLiteral("Templates")), request.folder);
    EXPECT_EQ(QStringLiteral("Plakets Templates(.qlt)|*.qlt"), request.filter);
    EXPECT_EQ(QStringLiteral("qlt"), request.defaultExtension);
    EXPECT_FALSE(request.flags & IFileDialog::fileMustExist);

    // Reading the file back with a fresh document checks what was stored, not what is in memory.
    CPlaketsDoc written;
    ASSERT_TRUE(written.OnOpenDocument(path));
    ASSERT_EQ(1u, written.elements.size());
    EXPECT_EQ(ElementType::Rectangle, written.elements[0]->typeCode);
    // Only the file lacks the background; the open card keeps both elements.
    EXPECT_EQ(2u, document.elements.size());

    // A folder that cannot be written is said plainly.
    Run(SaveAsTemplate);
    EXPECT_EQ(std::vector<std::string>{"Failed to save document."}, messages.Texts());
}
