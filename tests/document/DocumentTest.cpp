/*
 * Checks what a document tells its views, how a path becomes a title, and what closing and opening
 * do when the user or the disk has a say. Views are attached as raw pointers and hear of changes
 * through callbacks that a small recording view collects. Message box answers and file names are
 * queued before the call that needs them.
 */
#include "document/DocumentObserver.h"
#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "framework/RecordingFileDialog.h"
#include "framework/RecordingMessageBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecordingView : public CDocumentObserver
{
public:
    void OnUpdate(CDocumentObserver* sender, const CObject* hint) override
    {
        updates.push_back({sender, hint});
    }
    void OnTitleChanged() override { ++titleChanges; }

    std::vector<std::pair<CDocumentObserver*, const CObject*>> updates;
    int titleChanges = 0;
};

} // namespace

TEST(DocumentTest, ViewsHearOfChangesMadeByOthers)
{
    CPlaketsDoc document;
    RecordingView first;
    RecordingView second;
    document.AddView(&first);
    document.AddView(&second);
    // Attaching a view twice must not make it hear twice: the count of 1 for it further down
    // depends on that.
    document.AddView(&first);
    CRectangle rectangle(Point(0, 0), Point(1, 1));

    document.UpdateAllViews(&first, &rectangle);
    EXPECT_TRUE(first.updates.empty());
    ASSERT_EQ(1u, second.updates.size());
    EXPECT_EQ(&first, second.updates[0].first);
    EXPECT_EQ(&rectangle, second.updates[0].second);

    document.RemoveView(&second);
    // Without a sender no attached view is skipped. The first now gets its update, while the
    // removed one stays at its earlier count.
    document.UpdateAllViews(nullptr);
    EXPECT_EQ(1u, first.updates.size());
    EXPECT_EQ(1u, second.updates.size());
}

TEST(DocumentTest, PathGivesTheTitle)
{
    CPlaketsDoc document;
    RecordingView view;
    document.AddView(&view);
    document.SetPathName(QStringLiteral("/cards/Acme.qlf"), false);
    EXPECT_EQ(QStringLiteral("/cards/Acme.qlf"), document.GetPathName());
    EXPECT_EQ(QStringLiteral("Acme.qlf"), document.GetTitle());
    EXPECT_EQ(1, view.titleChanges);
}

TEST(DocumentTest, ClosingAModifiedDocumentAsksToSave)
{
    // Only "no" and "yes" let the document close, and only "yes" writes a file.
    const struct
    {
        IMessageBox::Answer answer;
        bool closes;
        bool saved;
    } cases[] = {
        {IMessageBox::Answer::yes, true, true},
        {IMessageBox::Answer::no, true, false},
        {IMessageBox::Answer::cancel, false, false},
    };
    QTemporaryDir folder;
    for (const auto& [answer, closes, saved] : cases) {
        RecordingMessageBox messages;
        RecordingFileDialog dialog;
        // The folder is shared by the three cases, so the answer's number goes into the name;
        // otherwise a file saved in one case would count for the next.
        const QString path = folder.filePath(QStringLiteral("asked%1.qlf").arg(int(answer)));
        // The document has no path, so answering "yes" leads on to the file dialog, which takes
        // this name.
        dialog.QueueResult(path);
        messages.QueueAnswer(answer);
        CPlaketsDoc document;
        document.SetTitle(QStringLiteral("Card1"));
        document.SetModifiedFlag();

        EXPECT_EQ(closes, document.SaveModified());
        ASSERT_EQ(1u, messages.Calls().size());
        EXPECT_EQ("Save changes to Card1?", messages.Calls()[0].text);
        EXPECT_EQ(IMessageBox::Buttons::yesNoCancel, messages.Calls()[0].buttons);
        EXPECT_EQ(saved, QFile::exists(path));
    }

    // An unmodified document may close at once, without a question.
    RecordingMessageBox messages;
    CPlaketsDoc unchanged;
    EXPECT_TRUE(unchanged.SaveModified());
    EXPECT_TRUE(messages.Calls().empty());
}

TEST(DocumentTest, OpeningAMissingFileFails)
{
    RecordingMessageBox messages;
    QTemporaryDir folder;
    CPlaketsDoc document;
    EXPECT_FALSE(document.OnOpenDocument(folder.filePath(QStringLiteral("missing.qlf"))));
    EXPECT_EQ(std::vector<std::string>{"Failed to open document."}, messages.Texts());
}
