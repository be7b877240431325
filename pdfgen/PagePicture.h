#pragma once

#include "PDFGen.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The picture of a page, read from its file into rows of packed 8-bit red, green and blue, as the
// PDF writer takes them. Any picture up to the library's bound is read, whatever Qt's readers
// allow by default (128 MB of pixels, less than a letter sheet at 600 dots per inch).
class PagePicture
{
public:
    static constexpr std::int64_t mostPixels = PDFGEN_MAX_PICTURE_PIXELS;

    // False when the file cannot be read as a picture, with the cause in Error().
    bool Read(const QString& fileName);

    int Width() const { return width; }
    int Height() const { return height; }
    // Width() x Height() x 3 bytes, row after row.
    const unsigned char* Samples() const;
    const std::string& Error() const { return error; }

private:
    bool Fail(std::string cause);

    int width = 0;
    int height = 0;
    QImage rgb;
    // The rows without the padding that QImage keeps at their ends, when it keeps any.
    std::vector<unsigned char> packed;
    std::string error;
};
