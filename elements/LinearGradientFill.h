#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>

#include <cstdint>

// Directions of the linear gradients, numbered as the stored patterns' gradient brushes were.
enum class LinearGradientMode : std::int32_t
{
    Horizontal = 0,       // left edge to right edge
    Vertical = 1,         // top edge to bottom edge
    ForwardDiagonal = 2,  // top-left corner to bottom-right corner
    BackwardDiagonal = 3, // top-right corner to bottom-left corner
};

// A linear gradient over a rectangle from the first colour at the start edge or corner to the
// second at the opposite one, repeating beyond it. The diagonals are the gradient of a square
// stretched onto the rectangle, so the other two corners always take the middle colour. With the
// bell blend the second colour reaches full strength in the middle and the first stands at both
// ends. An empty rectangle gives no brush (Qt::NoBrush).
class LinearGradientFill
{
public:
    // Given the area to be filled, the gradient repeats only as often as it covers that area and
    // pads beyond it: the same over the area, and far shorter to spell out in a PDF file.
    static QBrush Brush(const QRectF& rect, LinearGradientMode mode, const QColor& first,
                        const QColor& second, bool bellBlend, const QRectF* filled = nullptr);
};
