#pragma once

#include <QImage>
#include <QPolygon>

// Fills a polygon into a 32-bit image the way the window system's aliased polygon fill does: the
// alternate (even-odd) rule, a pixel taken when its centre lies inside, and a centre exactly on an
// edge taken where the polygon lies to its right. Exact integer arithmetic, and linear in the edges
// a scanline crosses, so outlines of thousands of teeth fill quickly. Coordinates are those of
// pictures (well within 2^24), so the arithmetic cannot overflow.
void FillEvenOdd(QImage& image, const QPolygon& polygon, QRgb colour);
