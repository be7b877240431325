#pragma once

#include "elements/Element.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// An image at one card unit per pixel for drawing tests, cleared to a background colour.
class DrawingCanvas
{
public:
    explicit DrawingCanvas(int width = 500, int height = 400, QColor background = Qt::transparent)
        : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(background);
    }

    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    bool IsBlank(int x, int y) const { return image.pixelColor(x, y).alpha() == 0; }

    QImage image;
};

// The element drawn moved by cellShift on a blank canvas.
inline DrawingCanvas DrawnOnCanvas(CElement& element, const QPointF& cellShift = {})
{
    DrawingCanvas canvas;
    QPainter painter(&canvas.image);
    element.DrawInCell(painter, cellShift);
    return canvas;
}

// Whether every channel, alpha included, lies within the tolerance.
inline ::testing::AssertionResult ColorNear(const QColor& actual, const QColor& expected, int tolerance = 8)
{
    const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                      std::abs(actual.green() - expected.green()) <= tolerance &&
                      std::abs(actual.blue() - expected.blue()) <= tolerance &&
                      std::abs(actual.alpha() - expected.alpha()) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    const auto text = [](const QColor& color) { return color.name(QColor::HexArgb).toStdString(); };
    return ::testing::AssertionFailure()
           << text(actual) << " is not within " << tolerance << " of " << text(expected);
}
