#pragma once

#include "elements/Element.h"
#include "framework/Colors.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class CPlaketsDoc;
class CText;

// How a text of a shipped card looks.
struct TextStyle
{
    const char* face = "Arial";
    int points = 8;
    bool bold = false;
    bool italic = false;
    ARGB colour = 0xFF202020;
    int hAlign = 0; // 0 left, 1 centre, 2 right
    int vAlign = 0; // 0 top, 1 middle, 2 bottom
};

// How a shape of a shipped card is filled and outlined. A pattern of 0 leaves it unfilled.
struct ShapeStyle
{
    ARGB fill = 0xFFFFFFFF;
    int pattern = 1;
    ARGB patternColour = 0xFFFFFFFF;
    ARGB line = 0xFF000000;
    int penWidth = 0;
    int dashStyle = 0;
    std::uint8_t opacity = 255;
    int rotation = 0;

    static ShapeStyle Solid(ARGB colour);
    static ShapeStyle Gradient(int pattern, ARGB fill, ARGB patternColour);
    // Unfilled, outlined only.
    static ShapeStyle Outline(ARGB colour, int penWidth, int dashStyle = 0);
};

// The lines as one text, each after the first on a new line.
std::string TextLines(std::initializer_list<std::string> lines);

// Puts the elements of a shipped card on one side of a document, in card-relative coordinates
// (the card's corner at 0, 0), each drawn over the ones before.
class CardBuilder
{
public:
    CardBuilder(CPlaketsDoc& document, int side);

    int Width() const;
    int Height() const;

    CText& Text(int left, int top, int right, int bottom, const std::string& text, const TextStyle& style);

    template <class Shape>
    Shape& Add(int left, int top, int right, int bottom, const ShapeStyle& style)
    {
        auto shape = std::make_unique<Shape>(At(left, top), At(right, bottom));
        Shape& added = *shape;
        Style(added, style);
        Put(std::move(shape));
        return added;
    }

    // A line from one point to the other in the colour and width given.
    CElement& Line(int x1, int y1, int x2, int y2, ARGB colour, int penWidth, int dashStyle = 0);
    // A point-list element (freehand line or closed curve) through the points, x and y in turn; its
    // rectangle is their bounding box, so that the card scales it with the rest.
    template <class PointList>
    PointList& Points(const std::vector<int>& coordinates, const ShapeStyle& style)
    {
        auto element = std::make_unique<PointList>(At(coordinates[0], coordinates[1]),
                                                   At(coordinates[0], coordinates[1]));
        Rect bounds(coordinates[0], coordinates[1], coordinates[0], coordinates[1]);
        for (std::size_t index = 0; index + 1 < coordinates.size(); index += 2) {
            element->AddPoint(At(coordinates[index], coordinates[index + 1]));
            bounds.left = std::min(bounds.left, coordinates[index]);
            bounds.right = std::max(bounds.right, coordinates[index]);
            bounds.top = std::min(bounds.top, coordinates[index + 1]);
            bounds.bottom = std::max(bounds.bottom, coordinates[index + 1]);
        }
        element->rect = Rect(At(bounds.left, bounds.top).x, At(bounds.left, bounds.top).y,
                             At(bounds.right, bounds.bottom).x, At(bounds.right, bounds.bottom).y);
        PointList& added = *element;
        Style(added, style);
        Put(std::move(element));
        return added;
    }
    // A picture stretched into the box.
    CElement& Picture(int left, int top, int right, int bottom, const QImage& picture);
    // The side's background picture, stretched over the card.
    CElement& Background(const QImage& picture);

    // Gives the element a soft drop shadow.
    static void Shadow(CElement& element, int offset = 3, int alpha = 90);

private:
    Point At(int x, int y) const;
    static void Style(CElement& element, const ShapeStyle& style);
    void Put(std::unique_ptr<CElement> element);

    CPlaketsDoc& document;
    int side;
};
