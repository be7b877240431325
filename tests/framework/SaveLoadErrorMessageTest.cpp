/*
 * Checks which message a failed load or save gives and what a CFileException says about its file.
 * For a CArchiveException whose cause points to damaged data, SaveLoadErrorMessage gives the same
 * text in both directions. The other causes and exception types tested get a text chosen by the
 * mode.
 */
#include "framework/SaveLoadErrorMessage.h"

#include "framework/FileException.h"
#include "framework/MemoryException.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SaveLoadErrorMessage, DamagedDataIsAnUnexpectedFormatAndTheRestFailsPlainly)
{
    using Cause = CArchiveException::Cause;
    using Mode = CArchive::Mode;
    struct Case
    {
        Cause cause;
        const char* onLoad;
        const char* onStore;
    };
    // The first four causes ignore the mode and the last four follow it. Cause::none is in the
    // second group, so an exception without a cause still yields a message.
    const Case cases[] = {
        {Cause::endOfFile, "Unexpected file format.", "Unexpected file format."},
        {Cause::badIndex, "Unexpected file format.", "Unexpected file format."},
        {Cause::badClass, "Unexpected file format.", "Unexpected file format."},
        {Cause::badSchema, "Unexpected file format.", "Unexpected file format."},
        {Cause::genericException, "Failed to open document.", "Failed to save document."},
        {Cause::readOnly, "Failed to open document.", "Failed to save document."},
        {Cause::writeOnly, "Failed to open document.", "Failed to save document."},
        {Cause::none, "Failed to open document.", "Failed to save document."},
    };
    for (const Case& c : cases) {
        const CArchiveException error(c.cause);
        EXPECT_EQ(SaveLoadErrorMessage(error, Mode::load), c.onLoad) << int(c.cause);
        EXPECT_EQ(SaveLoadErrorMessage(error, Mode::store), c.onStore) << int(c.cause);
    }

    EXPECT_EQ(SaveLoadErrorMessage(CMemoryException(), Mode::load), "Failed to open document.");
    // Neither the file name nor the reason given here enters the message.
    const CFileException fileError(CFileException::Cause::hardIO, QStringLiteral("card.qlf"),
                                   QStringLiteral("gone"));
    EXPECT_EQ(SaveLoadErrorMessage(fileError, Mode::store), "Failed to save document.");
    EXPECT_EQ(SaveLoadErrorMessage(std::runtime_error("other"), Mode::load), "Failed to open document.");
}

TEST(FileException, NamesTheFileAndWhatWentWrong)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A new temporary folder is empty, so the open must fail; that leaves FromDevice a device in a
    // failed state to describe.
    QFile missing(folder.filePath(QStringLiteral("missing.qlf")));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));

    const CFileException error = CFileException::FromDevice(missing);
    EXPECT_EQ(error.GetCause(), CFileException::Cause::fileNotFound);
    EXPECT_EQ(error.FileName(), missing.fileName());
    // The text is searched for the name alone, so its wording may change without breaking the
    // test.
    EXPECT_NE(std::string(error.what()).find("missing.qlf"), std::string::npos);
}
