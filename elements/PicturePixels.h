#pragma once

#include <QImage>

class CArchive;

// The pixels of the picture elements and their stored form: the width and height as int32,
// then every pixel from the top row down, left to right, as the bytes A, R, G, B.
class PicturePixels
{
public:
    // Each side a reader accepts; larger pictures are refused as too large to allocate.
    static constexpr int maxSide = 32767;

    // The picture as Format_ARGB32, the form the elements hold.
    static QImage ToArgb(const QImage& image);
    static bool HasTransparentPixel(const QImage& picture);

    static void Store(CArchive& archive, const QImage& picture);
    // A negative size or one whose pixels the remaining data cannot hold is a damaged stream.
    static QImage Load(CArchive& archive);
};
