/*
 * Drives the real modal file dialog and checks where it opens, which name it offers and how it
 * treats filters. Run blocks, so each test first queues a zero-delay timer; it fires inside the
 * dialog's own event loop, reads the child widgets by object name and then rejects or accepts to
 * let Run return. The folders and files used live in a temporary directory that is removed with
 * its object.
 */
#include "view/WidgetFileDialog.h"

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Seen
{
    QString folder;
    QString typedName;
};

// Runs the request and reports where the dialog opened and what its name box held, then cancels.
Seen StartOf(const QString& folder)
{
    Seen seen;
    // Must be queued before Run is called, since nothing after that call executes until the dialog
    // has closed.
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.folder = dialog->directory().absolutePath();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seen.typedName = name->text();
        // Ends the modal loop; without it Run would wait for a user. Cancelling is also what makes
        // Accepted() false below.
        dialog->reject();
    });
    IFileDialog::Request request;
    request.folder = folder;
    request.filter = QStringLiteral("Business Card Files (*.qlf)|*.qlf||");
    CWidgetFileDialog dialog;
    EXPECT_FALSE(dialog.Run(request).Accepted());
    return seen;
}

} // namespace

TEST(WidgetFileDialog, StartsInTheFolderOrBesideTheFileLastChosen)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString cards = root.filePath(QStringLiteral("cards"));
    ASSERT_TRUE(QDir().mkpath(cards));
    const QString card = cards + QStringLiteral("/acme.qlf");
    QFile file(card);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty file is enough, as the dialog only has to find that it exists.
    file.close();

    const Seen inFolder = StartOf(cards);
    EXPECT_EQ(inFolder.folder, cards);
    EXPECT_EQ(inFolder.typedName, QString());

    const Seen besideFile = StartOf(card);
    EXPECT_EQ(besideFile.folder, cards);
    // The path of an existing file is split in two: its folder is opened and "acme.qlf" goes into
    // the name box.
    EXPECT_EQ(besideFile.typedName, QStringLiteral("acme.qlf"));

    // A folder that is not there yet (a fresh account's documents folder) is not offered as a name.
    const Seen missing = StartOf(root.filePath(QStringLiteral("Documents/Cards")));
    // Neither "Documents" nor "Documents/Cards" exists, so the dialog falls back to the nearest
    // folder above that does, the temporary root.
    EXPECT_EQ(missing.folder, QDir(root.path()).absolutePath());
    EXPECT_EQ(missing.typedName, QString());
}

TEST(WidgetFileDialog, ShowsEachFilterOnceAndReportsTheOneChosen)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QStringList shown;
    int shownIndex = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int index = 0; index < types->count(); ++index)
                shown.append(types->itemText(index));
            shownIndex = types->currentIndex();
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("card"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    IFileDialog::Request request;
    request.mode = IFileDialog::Mode::save;
    request.folder = root.path();
    request.filter = QStringLiteral("Business Card Files (*.qlf,*.abc)|*.qlf;*.abc; |All Files (*.*)|*.*|");
    // Filter indexes in a request and a result count from 1, the combo box from 0: 2 here is
    // expected as row 1 below and comes back as 2.
    request.filterIndex = 2;
    CWidgetFileDialog dialog;
    const IFileDialog::Result result = dialog.Run(request);
    EXPECT_EQ(shown, (QStringList{"Business Card Files (*.qlf,*.abc)", "All Files (*.*)"}));
    EXPECT_EQ(shownIndex, 1);
    EXPECT_EQ(result.path, QDir(root.path()).filePath(QStringLiteral("card")));
    EXPECT_EQ(result.filterIndex, 2);
}
