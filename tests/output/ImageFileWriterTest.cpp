/*
 * Saves generated gradients through the image writer and the GIF encoder, then reads them back to
 * compare format, size, resolution and colours. The failure tests first put a known text at the
 * target path, make the save fail, and then check that the text is unchanged and that the folder
 * holds no extra file. The GIF tests write to a memory buffer, so they exercise the encoder
 * without the file handling.
 */
#include "output/ImageFileWriter.h"

#include "output/GifWriter.h"
#include "tests/support/FileSizeLimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// A picture that every lossy step would spoil: horizontal and vertical colour gradients.
QImage Gradient(int width, int height)
{
    // Both sides must be at least 2 pixels, since the gradients divide by width - 1 and height -
    // 1. Red rises from left to right as blue falls, and green rises from top to bottom.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 255 - x * 255 / (width - 1)));
    return image;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which fails the comparison with the old text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ImageFileWriter, EachExtensionGetsItsEncoderAndTheResolution)
{
    QTemporaryDir folder;
    QImage picture = Gradient(70, 40);
    picture.setDotsPerMeterX(7874); // 200 dots per inch
    picture.setDotsPerMeterY(7874);
    struct Case
    {
        const char* name;
        const char* format;
        bool keepsResolution;
    };
    // An extension that names no picture format is written as BMP, as "card.txt" shows. GIF has no
    // field for dots per inch, so its resolution is not compared.
    const Case cases[] = {
        {"card.bmp", "bmp", true},  {"card.jpg", "jpeg", true}, {"card.JPEG", "jpeg", true},
        {"card.gif", "gif", false}, {"card.png", "png", true},  {"card.tif", "tiff", true},
        {"card.txt", "bmp", true},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(SaveImageFile(picture, path)) << c.name;
        QImageReader reader(path);
        // The content must decide here, because the name "card.txt" says nothing of the BMP data
        // inside.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        const QImage read = reader.read();
        EXPECT_EQ(read.size(), QSize(70, 40)) << c.name;
        if (c.keepsResolution) {
            // Pixels per metre are whole numbers, so 200 dots per inch comes back as 7874 * 0.0254
            // = 199.9996 and has to be rounded.
            EXPECT_EQ(std::lround(read.dotsPerMeterX() * 0.0254), 200) << c.name;
            EXPECT_EQ(std::lround(read.dotsPerMeterY() * 0.0254), 200) << c.name;
        }
    }
}

TEST(ImageFileWriter, JpegKeepsQualityNinetyEight)
{
    QTemporaryDir folder;
    const QImage picture = Gradient(160, 120);
    const QString path = folder.filePath(QStringLiteral("card.jpg"));
    ASSERT_TRUE(SaveImageFile(picture, path));
    // Quality 98 leaves a smooth gradient within a few levels everywhere.
    const QImage read = QImage(path).convertToFormat(QImage::Format_RGB32);
    // The largest difference in a single channel is kept, since an average would hide one badly
    // spoilt spot.
    int worst = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = read.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 6);
}

TEST(ImageFileWriter, AFailedWriteLeavesTheOldFileAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("card.gif"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the card of yesterday");
    old.close();
    // Wider than a GIF can be.
    const QImage tooWide(70000, 1, QImage::Format_RGB32);
    // GIF stores width and height in 16 bits, so 65535 is the most it can hold.
    EXPECT_FALSE(SaveImageFile(tooWide, path));
    EXPECT_EQ(FileBytes(path), QByteArray("the card of yesterday"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file stays";
}

TEST(ImageFileWriter, AWriteCutShortAsOnAFullDiskIsAFailureThatSaysSo)
{
    QTemporaryDir folder;
    const QImage picture = Gradient(100, 60);
    // PNG takes the same way, but Qt's PNG writer loses a row buffer when its device fails, which
    // the leak checker would report.
    for (const char* name : {"card.bmp", "card.jpg", "card.tif", "card.gif"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the card of yesterday");
        old.close();
        QString failure;
        {
            // The limit covers the save alone: the braces end it before the old file is read back
            // and before the next one is written.
            const FileSizeLimit full(200);
            EXPECT_FALSE(SaveImageFile(picture, path, &failure)) << name;
        }
        EXPECT_EQ(failure, QStringLiteral("File too large")) << name;
        EXPECT_EQ(FileBytes(path), QByteArray("the card of yesterday")) << name;
    }
    // One file for each of the four names, each still holding its old text.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4) << "no temporary file stays";
}

TEST(GifWriter, AGradientKeepsItsColoursClose)
{
    // At this size red equals x and each of the 128 rows has its own green, so no two pixels share
    // a colour.
    const QImage picture = Gradient(256, 128);
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteGif(picture, buffer));
    QImage read;
    ASSERT_TRUE(read.loadFromData(buffer.data(), "GIF"));
    read = read.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), picture.size());

    // 32768 colours in 256: dithering trades a little noise per pixel for smooth tones, so the mean
    // error stays small and so does the error of every 4 x 4 block's average colour (measured:
    // 4.8 levels mean, 7.2 for the worst block).
    double totalError = 0;
    double worstBlock = 0;
    // Both sides are multiples of 4, so the blocks cover the picture exactly and the inner loops
    // stay inside it.
    for (int by = 0; by < picture.height(); by += 4)
        for (int bx = 0; bx < picture.width(); bx += 4) {
            double blockError[3] = {0, 0, 0};
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x) {
                    const QRgb a = picture.pixel(x, y);
                    const QRgb b = read.pixel(x, y);
                    const int delta[3] = {qRed(b) - qRed(a), qGreen(b) - qGreen(a), qBlue(b) - qBlue(a)};
                    for (int channel = 0; channel < 3; ++channel) {
                        totalError += std::abs(delta[channel]);
                        // The sign is kept here, so that dithering noise cancels within a block:
                        // errors of +8 and -8 add 16 to the total but nothing to the block. What
                        // remains is a real shift in tone.
                        blockError[channel] += delta[channel] / 16.0;
                    }
                }
            for (double error : blockError)
                worstBlock = std::max(worstBlock, std::abs(error));
        }
    const double meanError = totalError / (picture.width() * picture.height() * 3.0);
    EXPECT_LT(meanError, 5.5);
    EXPECT_LT(worstBlock, 9.0);
}

TEST(GifWriter, RefusesWhatAGifCannotHold)
{
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    // A null image has no pixels to write, and 65536 is one more than the 16-bit size fields can
    // hold, tried once for each side.
    EXPECT_FALSE(WriteGif(QImage(), buffer));
    EXPECT_FALSE(WriteGif(QImage(65536, 1, QImage::Format_RGB32), buffer));
    EXPECT_FALSE(WriteGif(QImage(1, 65536, QImage::Format_RGB32), buffer));
}
