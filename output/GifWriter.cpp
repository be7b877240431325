/*
 * Encodes a picture as a GIF with one image in two steps: Quantize reduces it to palette indices
 * and colours, then Encode hands those to giflib row by row. WriteGif first checks the size and
 * brings the pixels into the packed RGBA form Quantize needs. The encoded bytes reach the device
 * through WriteToDevice, and a failure reported by either step makes the result false.
 */
#include "output/GifWriter.h"

#include <QIODevice>
#include <QImage>

#include <algorithm>
#include <gif_lib.h>
#include <libimagequant.h>
#include <memory>
#include <vector>

namespace {

// GIF stores width and height in 16 bits each.
constexpr int largestGifSide = 0xFFFF;

struct QuantizerDeleter
{
    void operator()(liq_attr* attributes) const { liq_attr_destroy(attributes); }
    void operator()(liq_image* image) const { liq_image_destroy(image); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};
template <class T>
using QuantizerPtr = std::unique_ptr<T, QuantizerDeleter>;

struct ColorMapDeleter
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The picture as palette indices, one byte a pixel, with its palette.
struct IndexedPicture
{
    std::vector<unsigned char> indices;
    std::vector<GifColorType> palette;
};

bool Quantize(const QImage& rgba, IndexedPicture& indexed)
{
    const QuantizerPtr<liq_attr> attributes(liq_attr_create());
    if (!attributes)
        return false;
    // libimagequant reads the pixels from rgba's own memory, so rgba must outlive image. The last
    // 0 selects the default gamma.
    const QuantizerPtr<liq_image> image(
        liq_image_create_rgba(attributes.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
    if (!image)
        return false;
    liq_result* rawResult = nullptr;
    if (liq_image_quantize(image.get(), attributes.get(), &rawResult) != LIQ_OK)
        return false;
    const QuantizerPtr<liq_result> result(rawResult);
    // Dithering takes effect during the remapping, so the level is set first.
    liq_set_dithering_level(result.get(), 1.0f);
    indexed.indices.resize(static_cast<std::size_t>(rgba.width()) * static_cast<std::size_t>(rgba.height()));
    if (liq_write_remapped_image(result.get(), image.get(), indexed.indices.data(), indexed.indices.size()) !=
        LIQ_OK)
        return false;
    // Read after the remapping, which can still adjust the palette.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned int index = 0; index < palette->count; ++index)
        indexed.palette.push_back(
            {palette->entries[index].r, palette->entries[index].g, palette->entries[index].b});
    return true;
}

int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    // giflib takes a count other than length as a failed write.
    return static_cast<int>(device->write(reinterpret_cast<const char*>(bytes), length));
}

bool Encode(const IndexedPicture& indexed, int width, int height, QIODevice& device)
{
    // A GIF colour table holds a power of two of colours.
    int tableSize = 2;
    // Five colours give 2, 4, then 8; the three spare entries stay black.
    while (tableSize < static_cast<int>(indexed.palette.size()))
        tableSize *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    std::copy(indexed.palette.begin(), indexed.palette.end(), table.begin());
    const std::unique_ptr<ColorMapObject, ColorMapDeleter> map(GifMakeMapObject(tableSize, table.data()));
    if (!map)
        return false;

    int error = 0;
    GifFileType* gif = EGifOpen(&device, WriteToDevice, &error);
    if (!gif)
        return false;
    bool written = EGifPutScreenDesc(gif, width, height, 8, 0, map.get()) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < height; ++y) {
        // The cast is needed because EGifPutLine takes its row through a non-const pointer.
        auto* row = const_cast<GifPixelType*>(indexed.indices.data() + static_cast<std::size_t>(y) * width);
        written = EGifPutLine(gif, row, width) == GIF_OK;
    }
    // Closing writes the trailer and frees the writer, also after a failure.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    // Closing still writes bytes and can fail by itself, so both results count.
    return written && closed;
}

} // namespace

bool WriteGif(const QImage& picture, QIODevice& device)
{
    if (picture.isNull() || picture.width() > largestGifSide || picture.height() > largestGifSide)
        return false;
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    // Quantize passes no row stride, so the rows must follow each other without padding, four
    // bytes a pixel.
    if (rgba.isNull() || rgba.bytesPerLine() != rgba.width() * 4)
        return false;
    IndexedPicture indexed;
    return Quantize(rgba, indexed) && Encode(indexed, rgba.width(), rgba.height(), device);
}
