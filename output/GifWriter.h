#pragma once

class QImage;
class QIODevice;

// Writes a picture as a GIF: its colours brought down to a palette of at most 256 by
// libimagequant (with dithering, so gradients stay smooth) and the result coded by giflib. False
// when the picture is empty or larger than a GIF can hold (65535 pixels a side), or when the
// device refuses the bytes.
bool WriteGif(const QImage& picture, QIODevice& device);
