/*
 * Writes picture files into a temporary folder and checks what LoadImageFile makes of them: the
 * right pixels, or a null image for input it refuses. Two Write overloads put raw bytes or an
 * encoded image on disk and return the path, so a call can be nested straight into LoadImageFile.
 * BytesOf reads a written file back, which lets a test store the same content under another name
 * or cut it short.
 */
#include "elements/LoadImageFile.h"

#include "elements/PicturePixels.h"
#include "tests/elements/PictureSamples.h"

#include <QByteArray>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A 2 x 2 GIF with a transparent colour: red, lime / blue, transparent.
const unsigned char smallGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0xf1, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
    0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x03, 0x00, 0x2c,
    0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0x34, 0x05, 0x00, 0x3b,
};

class LoadImageFileTest : public ::testing::Test
{
protected:
    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The file is closed, and its bytes flushed, when the QFile goes out of scope, so the content
    // is complete before the caller opens the path. EXPECT is used because ASSERT macros need a
    // function that returns void.
    QString Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The format argument picks the encoder, so the name needs no matching extension.
    QString Write(const char* name, const QImage& image, const char* format) const
    {
        QImageWriter writer(PathOf(name), format);
        EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
        return writer.fileName();
    }

    QByteArray BytesOf(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // GoogleTest builds a new fixture for each test, so names may repeat between tests, and the
    // folder goes with its files when the fixture is destroyed.
    QTemporaryDir folder;
};

// Compares red, green and blue separately and leaves alpha out. With a tolerance of 6, a red of
// 240 accepts 234 to 246.
bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

TEST_F(LoadImageFileTest, DecodesEveryLosslessFormatExactly)
{
    // The format also serves as the file name, so these files have no extension to go by.
    for (const char* format : {"bmp", "png", "tiff"}) {
        const QImage loaded = LoadImageFile(Write(format, QuarterColours(QImage::Format_RGB32), format));
        // Stops the test here, since a null image has no pixels to compare below.
        ASSERT_FALSE(loaded.isNull()) << format;
        EXPECT_EQ(QSize(2, 2), loaded.size()) << format;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(QuarterColours(QImage::Format_RGB32).pixel(x, y), loaded.pixel(x, y))
                    << format << " " << x << "," << y;
    }
}

TEST_F(LoadImageFileTest, DecodesJpegWithinItsLoss)
{
    // A flat colour has no edges for JPEG to smear, so a pixel from the middle stays close to the
    // original.
    QImage orange(16, 16, QImage::Format_RGB32);
    orange.fill(qRgb(240, 130, 20));
    const QImage loaded = LoadImageFile(Write("photo.jpg", orange, "jpeg"));
    ASSERT_EQ(QSize(16, 16), loaded.size());
    EXPECT_TRUE(Near(qRgb(240, 130, 20), loaded.pixel(8, 8), 6));
}

TEST_F(LoadImageFileTest, DecodesGifWithItsTransparentColour)
{
    const QImage loaded = PicturePixels::ToArgb(LoadImageFile(
        Write("clip.gif", QByteArray(reinterpret_cast<const char*>(smallGif), sizeof smallGif))));
    ASSERT_EQ(QSize(2, 2), loaded.size());
    // qRgb sets alpha to 255, so these comparisons also demand opaque pixels. The fourth pixel is
    // judged by its alpha alone.
    EXPECT_EQ(qRgb(255, 0, 0), loaded.pixel(0, 0));
    EXPECT_EQ(qRgb(0, 255, 0), loaded.pixel(1, 0));
    EXPECT_EQ(qRgb(0, 0, 255), loaded.pixel(0, 1));
    EXPECT_EQ(0, qAlpha(loaded.pixel(1, 1)));
}

TEST_F(LoadImageFileTest, TellsTheFormatByContentNotByName)
{
    const QString png = Write("real.png", QuarterColours(QImage::Format_RGB32), "png");
    const QImage loaded = LoadImageFile(Write("named.jpg", BytesOf(png)));
    EXPECT_EQ(QuarterColours(QImage::Format_RGB32).pixel(1, 0), loaded.pixel(1, 0));
}

TEST_F(LoadImageFileTest, RefusesWhatCannotBeReadOrDecoded)
{
    // A PNG signature takes 8 bytes and the IHDR chunk 25, so the first 33 bytes give a valid
    // header with no image data. The size of 12 passed for the last case is needed because
    // QByteArray would otherwise stop at the first zero byte.
    const QByteArray png = BytesOf(Write("whole.png", QuarterColours(QImage::Format_RGB32), "png"));
    const struct
    {
        const char* what;
        QString path;
    } cases[] = {
        {"missing file", PathOf("missing.png")},
        {"a folder", folder.path()},
        {"empty file", Write("empty.png", QByteArray())},
        {"text", Write("text.png", QByteArray("not a picture at all, only words"))},
        {"header only", Write("cut.png", png.left(33))},
        {"unknown format", Write("drawing.wmf", QByteArray("\xd7\xcd\xc6\x9a\0\0\0\0\0\0\0\0", 12))},
    };
    for (const auto& refused : cases)
        EXPECT_TRUE(LoadImageFile(refused.path).isNull()) << refused.what;
}

TEST_F(LoadImageFileTest, RefusesPicturesLargerThanACardFileHolds)
{
    // One pixel of height keeps the file small while the width goes one past the limit. The second
    // picture, exactly at the limit, must still load.
    QImage wide(PicturePixels::maxSide + 1, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    EXPECT_TRUE(LoadImageFile(Write("wide.png", wide, "png")).isNull());

    QImage widest(PicturePixels::maxSide, 1, QImage::Format_RGB32);
    widest.fill(Qt::white);
    EXPECT_EQ(QSize(PicturePixels::maxSide, 1), LoadImageFile(Write("widest.png", widest, "png")).size());
}
