/*
 * Checks the names given to export folders and unfinished files, and the clean-up that relies on
 * the folder names. The process id in a name tells a leftover from a folder still in use, so the
 * tests pair names with an ended process, a running one and their own. Everything is made inside a
 * temporary folder of the test, which the clean-up gets directly or through TMPDIR.
 */
#include "output/TemporaryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// The id of a process that has ended.
qint64 EndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    EXPECT_TRUE(process.waitForStarted());
    // Read before the wait below, since processId() gives 0 once the process is no longer running.
    const qint64 id = process.processId();
    // Waiting also reaps the process; until then the system still knows its id, even though it has
    // ended.
    EXPECT_TRUE(process.waitForFinished());
    return id;
}

// Gives the folder a subfolder and a file, so that removing it has to take its contents along. A
// failed ASSERT ends this helper alone, not the test that calls it.
void MakeFolder(const QDir& in, const QString& name)
{
    ASSERT_TRUE(in.mkpath(name + QStringLiteral("/inside")));
    QFile page(in.filePath(name + QStringLiteral("/imgtmp~pdf1.bmp")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("BM a page bitmap");
}

} // namespace

TEST(TemporaryFiles, TheStartRemovesOnlyFoldersOfExportsThatNoLongerRun)
{
    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    QProcess running;
    // Has to outlast the clean-up below, which must find this id in use.
    running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());
    const QString ended = QString::number(EndedProcess());
    // An id of 0 would mean that no process had run, and the names below would not hold the id of
    // an ended one.
    ASSERT_NE(ended, QStringLiteral("0"));
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QString other = QString::number(running.processId());

    // Just the first name qualifies: the exact prefix, an ended process and six characters at the
    // end. The fourth differs from it only by a seventh character.
    const struct
    {
        QString name;
        bool removed;
    } folders[] = {
        {QStringLiteral("quilldesk-export-") + ended + QStringLiteral("-a1B2c3"), true},
        {QStringLiteral("quilldesk-export-") + self + QStringLiteral("-a1B2c3"), false},
        {QStringLiteral("quilldesk-export-") + other + QStringLiteral("-a1B2c3"), false},
        // Not the program's: other names, or no process id where it should be.
        {QStringLiteral("quilldesk-export-") + ended + QStringLiteral("-a1B2c3d"), false},
        {QStringLiteral("quilldesk-export-x") + ended + QStringLiteral("-a1B2c3"), false},
        {QStringLiteral("otherprogram-export-") + ended + QStringLiteral("-a1B2c3"), false},
    };
    for (const auto& made : folders)
        MakeFolder(folder, made.name);
    // A file of that name is no folder of the program's.
    const QString fileName = QStringLiteral("quilldesk-export-") + ended + QStringLiteral("-f1l3e5");
    QFile file(folder.filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The count takes in neither the folders that stay nor the plain file, though that file's name
    // fits the pattern and holds an ended id.
    EXPECT_EQ(TemporaryFiles::RemoveStaleFolders(folder.path()), 1);
    for (const auto& made : folders)
        EXPECT_EQ(!folder.exists(made.name), made.removed) << made.name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(fileName)));
    running.kill();
    running.waitForFinished();
}

TEST(TemporaryFiles, NamesSayWhoseTheyAreAndWhatTheyHold)
{
    QTemporaryDir temporary;
    const QByteArray previous = qgetenv("TMPDIR");
    // Qt on Unix takes its temporary folder from TMPDIR, so the export folder made from the
    // template lands inside the test's own.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString self = QString::number(QCoreApplication::applicationPid());

    QTemporaryDir pages(TemporaryFiles::FolderTemplate());
    ASSERT_TRUE(pages.isValid());
    const QFileInfo made(pages.path());
    EXPECT_EQ(made.absolutePath(), QFileInfo(temporary.path()).absoluteFilePath());
    // QTemporaryDir fills in six characters, the same length the clean-up asks for.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^quilldesk-export-") + self + QStringLiteral("-\\w{6}$"))
                    .match(made.fileName())
                    .hasMatch())
        << made.fileName().toStdString();
    // This process's own folder stays while it runs.
    EXPECT_EQ(TemporaryFiles::RemoveStaleFolders(), 0);
    EXPECT_TRUE(made.exists());

    // The target's own name leads, dots included, so the pattern has to escape them.
    QTemporaryFile unfinished(TemporaryFiles::BesideTemplate(temporary.filePath(QStringLiteral("card.pdf"))));
    ASSERT_TRUE(unfinished.open());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^card\\.pdf\\.unfinished-quilldesk-") + self +
                                   QStringLiteral("-\\w{6}$"))
                    .match(QFileInfo(unfinished.fileName()).fileName())
                    .hasMatch())
        << unfinished.fileName().toStdString();
    qputenv("TMPDIR", previous);
}
