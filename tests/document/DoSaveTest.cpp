/*
 * Saves a modified one-rectangle card through DoSave and DoFileSave and checks the file, the path,
 * the title, the modified mark and the folder remembered for the next dialog. Dialog answers are
 * queued before the call that uses them, and the requests recorded are compared afterwards. The
 * second argument of DoSave separates taking over the new path (true) from writing a copy (false).
 * An element that throws while it is written stands in for a disk error, to show that a failed
 * save leaves the folder as it was.
 */
#include "CardFileFixture.h"
#include "framework/AppFolders.h"
#include "framework/FileException.h"
#include "framework/RecordingFileDialog.h"

#include <QDir>

namespace {

// An element whose record fails part-way, as a full disk would make it.
class CFailingElement : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The base record goes out first, so the exception comes when part of the card has already
    // been written, not before the save has begun.
    void Serialize(CArchive& archive) override
    {
        CElement::Serialize(archive);
        throw CFileException(CFileException::Cause::hardIO, QStringLiteral("card.qlf"),
                             QStringLiteral("disk full"));
    }
};

const CRuntimeClass CFailingElement::runtimeClass = CRuntimeClass::Of<CFailingElement>("CFailingElement");

class DoSaveTest : public CardFileTest
{
protected:
    // The card starts modified and without a path. A test can therefore see the mark being cleared
    // by a save, or kept by a cancelled, failed or copying one.
    DoSaveTest()
    {
        // The remembered value is a complete file path, not a bare directory, and it reaches the
        // dialog unchanged as the request's folder.
        AppFolders::documentsFolder = PathOf(QStringLiteral("start.qlf"));
        document.elements.push_back(std::make_unique<CRectangle>(Point(60, 70), Point(160, 120)));
        document.SetModifiedFlag();
    }

    CPlaketsDoc document;
    RecordingFileDialog dialog;
};

} // namespace

TEST_F(DoSaveTest, SaveAsAsksForTheFileAndTakesItsPath)
{
    std::vector<QString> recent;
    CDocument::SetRecentFileList([&](const QString& path) { recent.push_back(path); });
    document.SetTitle(QStringLiteral("Card1"));
    const QString chosen = PathOf(QStringLiteral("mine.qlf"));
    dialog.QueueResult(chosen);

    EXPECT_TRUE(document.DoSave(QString(), true));
    ASSERT_EQ(1u, dialog.Requests().size());
    const IFileDialog::Request& request = dialog.Requests()[0];
    EXPECT_EQ(IFileDialog::Mode::save, request.mode);
    EXPECT_EQ(QStringLiteral("Card1"), request.fileName);
    EXPECT_EQ(PathOf(QStringLiteral("start.qlf")), request.folder);
    EXPECT_EQ(QStringLiteral("Business Card Files (*.qlf)|*.qlf; |All Files (*.*)|*.*|"), request.filter);
    EXPECT_EQ(1, request.filterIndex);
    EXPECT_EQ(QStringLiteral("qlf"), request.defaultExtension);
    EXPECT_EQ(unsigned(IFileDialog::overwritePrompt | IFileDialog::hideReadOnly | IFileDialog::resizable),
              request.flags);

    EXPECT_EQ(chosen, document.GetPathName());
    EXPECT_EQ(QStringLiteral("mine.qlf"), document.GetTitle());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(chosen, AppFolders::documentsFolder);
    EXPECT_EQ(std::vector<QString>{chosen}, recent);
    EXPECT_TRUE(ReadFile(chosen).startsWith(CardBytes::CurrentHeader().Bytes()));
    // The callback refers to the local vector, so it is taken out before that vector goes out of
    // scope.
    CDocument::SetRecentFileList(nullptr);
}

TEST_F(DoSaveTest, ProposedNames)
{
    // A title containing #, % or ; is replaced by "Untitled", while a plain one such as "Card 2"
    // is proposed as it is. With replace false and no path, nothing is proposed.
    const struct
    {
        QString title;
        QString pathName;
        bool replace;
        QString proposed;
    } cases[] = {
        {QStringLiteral("Card#1"), QString(), true, QStringLiteral("Untitled")},
        {QStringLiteral("50%"), QString(), true, QStringLiteral("Untitled")},
        {QStringLiteral("a;b"), QString(), true, QStringLiteral("Untitled")},
        {QStringLiteral("Card 2"), QString(), true, QStringLiteral("Card 2")},
        {QStringLiteral("Card 2"), QString(), false, QString()},
        {QString(), QStringLiteral("old.qlf"), true, QStringLiteral("old.qlf")},
    };
    for (const auto& [title, pathName, replace, proposed] : cases) {
        SCOPED_TRACE(title.toStdString());
        CPlaketsDoc untitled;
        if (!pathName.isEmpty())
            untitled.SetPathName(PathOf(pathName), false);
        // Setting a path also sets the title, so the title of the case has to be put in
        // afterwards.
        untitled.SetTitle(title);
        dialog.QueueCancel();
        EXPECT_FALSE(untitled.DoSave(QString(), replace));
        // A document that has a path proposes that full path, even when its title is empty.
        const QString expected = pathName.isEmpty() ? proposed : PathOf(pathName);
        EXPECT_EQ(expected, dialog.Requests().back().fileName);
    }
}

TEST_F(DoSaveTest, CancelledSaveAsChangesNothing)
{
    dialog.QueueCancel();
    EXPECT_FALSE(document.DoSave(QString(), true));
    EXPECT_TRUE(document.GetPathName().isEmpty());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(PathOf(QStringLiteral("start.qlf")), AppFolders::documentsFolder);
    // The listing covers whatever file the save might have created, under any name.
    EXPECT_EQ(QStringList(), QDir(folder.path()).entryList(QDir::Files));
}

TEST_F(DoSaveTest, SavingACopyKeepsThePathAndTheModifiedState)
{
    document.SetPathName(PathOf(QStringLiteral("original.qlf")), false);
    EXPECT_TRUE(document.DoSave(PathOf(QStringLiteral("copy.qlf")), false));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(PathOf(QStringLiteral("original.qlf")), document.GetPathName());
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("copy.qlf"))));
    EXPECT_TRUE(dialog.Requests().empty());
}

TEST_F(DoSaveTest, AFailedSaveLeavesThePreviousFileAsItWas)
{
    const QString path = WriteFile(QStringLiteral("card.qlf"), QByteArray("the previous card"));
    document.elements.push_back(std::make_unique<CFailingElement>());

    EXPECT_FALSE(document.DoSave(path, true));
    EXPECT_EQ(QByteArray("the previous card"), ReadFile(path));
    EXPECT_EQ(std::vector<std::string>{"Failed to save document."}, messages.Texts());
    EXPECT_TRUE(document.IsModified());
    // The rectangle still has its place after the failure, so the card in memory outlives the
    // failed write.
    EXPECT_EQ(Rect(60, 70, 160, 120), document.elements[0]->rect);

    dialog.QueueResult(PathOf(QStringLiteral("new.qlf")));
    EXPECT_FALSE(document.DoSave(QString(), true));
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("new.qlf"))));
    // Listing the folder also catches a partly written file left under another name.
    EXPECT_EQ(QStringList{QStringLiteral("card.qlf")}, QDir(folder.path()).entryList(QDir::Files));
}

TEST_F(DoSaveTest, FileSaveUsesThePathOnceThereIsOne)
{
    const QString path = PathOf(QStringLiteral("card.qlf"));
    dialog.QueueResult(path);
    EXPECT_TRUE(document.DoFileSave());
    // Only one dialog answer was queued. The card is marked again so that the second save has a
    // change to write, and it must do so without a second request.
    document.SetModifiedFlag();
    EXPECT_TRUE(document.DoFileSave());
    EXPECT_EQ(1u, dialog.Requests().size());
    EXPECT_FALSE(document.IsModified());
}
