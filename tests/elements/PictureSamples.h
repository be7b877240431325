#pragma once

#include <QImage>

// Red, green / blue, white: each quarter of a stretched drawing, and each pixel of a file, shows
// one colour.
inline QImage QuarterColours(QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(2, 2, format);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return image;
}
