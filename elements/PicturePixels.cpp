/*
 * Converts pictures to 32-bit ARGB and moves them to and from an archive, row by row. Store and
 * Load mirror each other, the size first and then each row through a one-row byte buffer, so their
 * layouts must change together. Load judges the size before it allocates the picture and reports
 * failure by exception.
 */
#include "elements/PicturePixels.h"

#include "framework/Archive.h"
#include "framework/MemoryException.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint64_t bytesPerPixel = 4;

} // namespace

QImage PicturePixels::ToArgb(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
}

bool PicturePixels::HasTransparentPixel(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        // Reading a row as QRgb needs 32-bit pixels; other formats must go through ToArgb first.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                return true;
        }
    }
    return false;
}

void PicturePixels::Store(CArchive& archive, const QImage& picture)
{
    // A null picture is stored as size 0 x 0 with no rows, which Load turns back into a null
    // image.
    const QImage pixels = ToArgb(picture);
    const int width = pixels.width();
    const int height = pixels.height();
    archive.WriteInt32(width);
    archive.WriteInt32(height);
    std::vector<std::uint8_t> bytes(std::size_t(width) * bytesPerPixel);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            // Shifts, not a memory copy, fix the order on every machine: 0x80FF0010 becomes 80 FF
            // 00 10.
            std::uint8_t* stored = &bytes[std::size_t(x) * bytesPerPixel];
            stored[0] = std::uint8_t(qAlpha(pixel));
            stored[1] = std::uint8_t(qRed(pixel));
            stored[2] = std::uint8_t(qGreen(pixel));
            stored[3] = std::uint8_t(qBlue(pixel));
        }
        archive.WriteBytes(bytes.data(), bytes.size());
    }
}

QImage PicturePixels::Load(CArchive& archive)
{
    const std::int32_t width = archive.ReadInt32();
    const std::int32_t height = archive.ReadInt32();
    // Must precede the unsigned product below: -1 x -1 would wrap to 1 pixel and ask for just 4
    // bytes. Non-negative sides cannot overflow 64 bits.
    if (width < 0 || height < 0)
        throw CArchiveException(CArchiveException::Cause::endOfFile);
    archive.RequireRemaining(std::uint64_t(width) * std::uint64_t(height) * bytesPerPixel);
    if (width > maxSide || height > maxSide)
        throw CMemoryException();
    if (width == 0 || height == 0)
        return QImage();

    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull())
        throw CMemoryException();
    std::vector<std::uint8_t> bytes(std::size_t(width) * bytesPerPixel);
    for (int y = 0; y < height; ++y) {
        archive.ReadBytes(bytes.data(), bytes.size());
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* stored = &bytes[std::size_t(x) * bytesPerPixel];
            row[x] = qRgba(stored[1], stored[2], stored[3], stored[0]);
        }
    }
    return picture;
}
