/*
 * Checks how the picture file dialog previews a chosen file, how the preview box places a picture,
 * and which dialog a file request opens. The fixture fills a temporary folder, and most of its
 * tests pass paths straight to OnSelectionChanged and read back the picture and its size texts.
 * CBmpDialog::showPreview is static and so shared by all these dialogs, which is why the fixture
 * sets it before each test. The last test runs a real modal dialog and closes it from a timer.
 */
#include "dialogs/BmpDialog.h"

#include "dialogs/PicturePreviewBox.h"
#include "dialogs/ProgramFileDialog.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A folder of pictures: one of 50 x 40 pixels, the same as .JPEG in capitals, a text file and a
// metafile that cannot be decoded here.
class BmpDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        CBmpDialog::showPreview = true;
        // Width and height differ, so a dialog that swapped them would fail the text checks.
        QImage picture(50, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(Path("logo.png"), "PNG"));
        ASSERT_TRUE(picture.save(Path("PHOTO.JPEG"), "JPEG"));
        Write("notes.txt", "text");
        Write("clip.wmf", "\xD7\xCD\xC6\x9A not really");
    }

    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when it goes out of scope, so the bytes are on disk once Write
        // returns.
        file.write(bytes);
    }
    static QCheckBox& ShowPreviewBox(const CBmpDialog& dialog)
    {
        // The box is found by its object name, so the name in the dialog and this one must change
        // together.
        return *dialog.findChild<QCheckBox*>(QStringLiteral("showPreview"));
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(BmpDialog, ShowsTheSelectedPictureWithItsSize)
{
    CBmpDialog dialog;
    EXPECT_TRUE(ShowPreviewBox(dialog).isChecked());
    dialog.OnSelectionChanged(Path("logo.png"));
    EXPECT_EQ(dialog.PreviewPicture().size(), QSize(50, 40));
    EXPECT_EQ(dialog.WidthText(), QStringLiteral("Width: 50 pixels"));
    EXPECT_EQ(dialog.HeightText(), QStringLiteral("Height: 40 pixels"));

    // Another file than a picture leaves the preview as it was.
    dialog.OnSelectionChanged(Path("notes.txt"));
    EXPECT_EQ(dialog.WidthText(), QStringLiteral("Width: 50 pixels"));
    EXPECT_FALSE(dialog.PreviewPicture().isNull());

    // A picture file that cannot be decoded shows an empty box, no error.
    dialog.OnSelectionChanged(Path("clip.wmf"));
    EXPECT_TRUE(dialog.PreviewPicture().isNull());
    EXPECT_EQ(dialog.WidthText(), QString());
    EXPECT_EQ(dialog.HeightText(), QString());

    // Extensions compare in lower case.
    dialog.OnSelectionChanged(Path("PHOTO.JPEG"));
    // The undecodable file cleared the texts just before, so this width can only come from
    // PHOTO.JPEG.
    EXPECT_EQ(dialog.WidthText(), QStringLiteral("Width: 50 pixels"));
}

TEST_F(BmpDialog, ChoosingAFileInTheListPreviewsIt)
{
    CBmpDialog dialog;
    dialog.setDirectory(folder.path());
    dialog.selectFile(Path("logo.png"));
    // The folder is read in the background; the file is chosen once it has been.
    QElapsedTimer waited;
    waited.start();
    // The loop ends as soon as a width appears; after five seconds it gives up and the check below
    // fails instead of hanging.
    while (dialog.WidthText().isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(dialog.WidthText(), QStringLiteral("Width: 50 pixels"));
}

TEST_F(BmpDialog, ClearingShowPreviewIsRememberedForTheNextDialog)
{
    {
        CBmpDialog dialog;
        dialog.OnSelectionChanged(Path("logo.png"));
        // The first dialog is destroyed at the end of this block, so the second can learn of the
        // click only through the static flag.
        ShowPreviewBox(dialog).click();
        EXPECT_TRUE(dialog.PreviewPicture().isNull());
        EXPECT_EQ(dialog.WidthText(), QString());
    }
    EXPECT_FALSE(CBmpDialog::showPreview);
    CBmpDialog dialog;
    EXPECT_FALSE(ShowPreviewBox(dialog).isChecked());
    // With the preview off the selection is still remembered: the click further down shows this
    // file without another OnSelectionChanged.
    dialog.OnSelectionChanged(Path("logo.png"));
    EXPECT_TRUE(dialog.PreviewPicture().isNull());
    EXPECT_EQ(dialog.WidthText(), QString());
    // Checked again, the box shows the file selected.
    ShowPreviewBox(dialog).click();
    EXPECT_TRUE(CBmpDialog::showPreview);
    EXPECT_EQ(dialog.WidthText(), QStringLiteral("Width: 50 pixels"));
}

TEST(PicturePreviewBox, APictureKeepsItsSizeWhenItFitsAndIsShrunkInProportionWhenNot)
{
    const QRect box(2, 2, 150, 100);
    struct Case
    {
        QSize picture;
        QRect place;
    };
    // A picture of 50 x 40 is centred: x is 2 + (150 - 50) / 2 = 52 and y is 2 + (100 - 40) / 2 =
    // 32. One of 2000 x 1000 shrinks to 150 x 75, and half of the 25 spare rows is rounded down to
    // 12, giving y 14.
    const Case cases[] = {
        {{50, 40}, {52, 32, 50, 40}},
        {{150, 100}, {2, 2, 150, 100}},
        {{2000, 1000}, {2, 14, 150, 75}},
        {{1000, 2000}, {52, 2, 50, 100}},
        // Wider than high, yet the height runs out of room first.
        {{1100, 1000}, {22, 2, 110, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPicturePreviewBox::PicturePlace(c.picture, box), c.place)
            << c.picture.width() << " x " << c.picture.height();
}

TEST(ProgramFileDialog, RequestsForAPreviewGetThePictureDialog)
{
    struct Case
    {
        unsigned flags;
        bool picture;
    };
    for (const Case& c : {Case{IFileDialog::picturePreview | IFileDialog::fileMustExist, true},
                          Case{IFileDialog::fileMustExist, false}}) {
        bool sawPictureDialog = false;
        bool sawDialog = false;
        // Run does not return while its dialog is open, so the timer must be set first; it fires
        // inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            sawDialog = qobject_cast<QFileDialog*>(modal) != nullptr;
            sawPictureDialog = qobject_cast<CBmpDialog*>(modal) != nullptr;
            if (modal)
                static_cast<QDialog*>(modal)->reject();
        });
        IFileDialog::Request request;
        request.filter = QStringLiteral("PNG Files (*.png)|*.png||");
        request.flags = c.flags;
        CProgramFileDialog dialogs;
        EXPECT_FALSE(dialogs.Run(request).Accepted());
        // Without this check the second case would also pass if no dialog had opened at all.
        EXPECT_TRUE(sawDialog);
        EXPECT_EQ(sawPictureDialog, c.picture);
    }
}
