/*
 * Builds fixed sample cards as lists of owned elements and renders such a list into an image. The
 * order of a list is the drawing order, so later elements lie over earlier ones. Three of the
 * cards go through AddElement, which hands back a reference for setting the fields that matter,
 * while EveryKindCard makes its elements from the list of AllElementKinds. ReferenceCardTest
 * compares the rendered cards with stored images, so changing a position, colour or text here also
 * calls for new images.
 */
#pragma once

#include "tests/elements/ElementSamples.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

using ElementPtrs = std::vector<std::unique_ptr<CElement>>;

// The card's corner lies at (50, 50) in card units; a card is 350 x 200.
constexpr int sampleCardWidth = 350;
constexpr int sampleCardHeight = 200;

// The card on white, scale pixels per card unit, every element drawn in order as the card
// view draws them.
inline QImage RenderCard(const ElementPtrs& elements, double scale = 1.0)
{
    // Fractions of a pixel are cut off: a scale of 1.5 gives 525 x 300.
    QImage image(int(sampleCardWidth * scale), int(sampleCardHeight * scale),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scaling comes first so that the shift counts in card units. At scale 2 the card point (60,
    // 60) lands on pixel (20, 20), and the corner (50, 50) on pixel (0, 0).
    painter.scale(scale, scale);
    painter.translate(-50, -50);
    for (const auto& element : elements)
        element->Draw(painter);
    return image;
}

// The reference stays valid as the list grows, because the vector moves its pointers and not the
// elements they own. It lasts as long as the element stays in the list.
template <class T>
T& AddElement(ElementPtrs& elements, int left, int top, int right, int bottom)
{
    auto element = std::make_unique<T>(Point(left, top), Point(right, bottom));
    element->side = 1;
    // Taken before the move, which leaves the local pointer null.
    T& added = *element;
    elements.push_back(std::move(element));
    return added;
}

// Every shape kind in its construction colours, with shadows, turns, dashes and fills of each
// pattern group.
inline ElementPtrs ShapesCard()
{
    ElementPtrs card;
    auto& rectangle = AddElement<CRectangle>(card, 60, 60, 120, 100);
    rectangle.fillPattern = 25;
    rectangle.shadowOn = 1;
    auto& circle = AddElement<CCircle>(card, 130, 60, 190, 100);
    circle.fillPattern = 11;
    circle.penWidth = 2;
    circle.dashStyle = 1;
    auto& rhombus = AddElement<CRhombus>(card, 200, 58, 250, 102);
    rhombus.fillPattern = 37;
    rhombus.fillColor = 0xFFFFFF00;
    rhombus.patternColor = 0xFFFF0000;
    auto& rounded = AddElement<CRectRound>(card, 262, 60, 322, 100);
    rounded.fillPattern = 42;
    rounded.rotation = 30;
    rounded.penWidth = 3;
    auto& triangle = AddElement<CTriangle>(card, 335, 58, 390, 102);
    triangle.fillPattern = 17;
    triangle.shadowOn = 1;
    triangle.opacity = 160;
    AddElement<CShapeParallelo>(card, 60, 120, 120, 160).fillPattern = 29;
    AddElement<CShapeArrowL>(card, 130, 120, 190, 160);
    AddElement<CShapeArrowR>(card, 200, 120, 260, 160).rotation = -45;
    AddElement<CShapeStar>(card, 272, 118, 318, 164).shadowOn = 1;
    AddElement<CShapeSun>(card, 345, 128, 375, 152);
    AddElement<CShapeMoon>(card, 65, 175, 115, 235).shadowOn = 1;
    AddElement<CShapeExplosion>(card, 130, 180, 190, 230);
    AddElement<CCalloutBL>(card, 205, 175, 255, 205);
    auto& calloutRight = AddElement<CCalloutBR>(card, 270, 175, 320, 205);
    calloutRight.noFill = 1;
    calloutRight.penWidth = 2;
    auto& line = AddElement<CLine>(card, 335, 180, 390, 235);
    line.penWidth = 3;
    line.dashStyle = 3;
    line.shadowOn = 1;
    return card;
}

// Every fill pattern, 0 to 42, in nine columns.
inline ElementPtrs PatternsCard()
{
    ElementPtrs card;
    for (int pattern = 0; pattern <= 42; ++pattern) {
        // Swatches of 34 units stand 38 apart across and 40 down. Pattern 42 falls in column 6 of
        // row 4, at left 280 and top 213, and ends at 247, just inside the card's lower edge at
        // 250.
        const int left = 52 + (pattern % 9) * 38;
        const int top = 53 + (pattern / 9) * 40;
        auto& swatch = AddElement<CRectangle>(card, left, top, left + 34, top + 34);
        swatch.fillPattern = pattern;
        swatch.patternColor = 0xFF1F3F9F;
        swatch.fillColor = 0xFFFFF0C0;
    }
    return card;
}

// Texts in both directions with every alignment, styles, a shadow, a turn, half opacity and an
// overflow, with a freehand line and a closed curve.
inline ElementPtrs TextAndPointsCard()
{
    ElementPtrs card;
    // Both alignments step together, so three texts show the values 0, 1 and 2 in each direction.
    const struct
    {
        int hAlign;
        int vAlign;
        int weight;
        int italic;
        const char* words;
    } texts[] = {
        {0, 0, 400, 0, "Near near"},
        {1, 1, 700, 0, "Centred bold"},
        {2, 2, 400, 1, "Far italic"},
    };
    int top = 55;
    for (const auto& sample : texts) {
        auto& text = AddElement<CText>(card, 55, top, 175, top + 40);
        text.text = sample.words;
        text.hAlign = sample.hAlign;
        text.vAlign = sample.vAlign;
        text.font.lfWeight = sample.weight;
        text.font.lfItalic = std::uint8_t(sample.italic);
        text.font.lfHeight = 14;
        text.lineColor = 0xFF000000;
        // Frames the text's box to make the alignment visible. It is drawn after the text, so it
        // must stay unfilled or it would cover the words.
        AddElement<CRectangle>(card, 55, top, 175, top + 40).noFill = 1;
        // Boxes 40 high with a gap of 5, so the tops are 55, 100 and 145.
        top += 45;
    }
    auto& overflowing = AddElement<CText>(card, 185, 55, 285, 90);
    overflowing.text = "A text far longer than the box that holds it";
    overflowing.font.lfUnderline = 1;
    overflowing.shadowOn = 1;
    overflowing.textColor = 0xFF0040A0;
    auto& vertical = AddElement<CText>(card, 360, 55, 395, 200);
    vertical.text = "Vertical text";
    vertical.verticalText = 1;
    vertical.font.lfHeight = 16;
    vertical.font.SetFaceName("Arial");
    auto& turned = AddElement<CText>(card, 190, 100, 290, 130);
    turned.text = "Turned and faded";
    turned.rotation = 30;
    turned.opacity = 128;
    turned.hAlign = 1;
    turned.vAlign = 1;
    turned.font.lfStrikeOut = 1;

    auto& freehand = AddElement<CFreehandLine>(card, 60, 210, 350, 240);
    // A sine wave of 15 units about y = 225 keeps the 59 points between 210 and 240, the box given
    // above.
    for (int x = 60; x <= 350; x += 5)
        freehand.AddPoint(Point(x, 225 + int(std::lround(15 * std::sin(x / 20.0)))));
    freehand.penWidth = 2;
    freehand.dashStyle = 1;
    freehand.shadowOn = 1;
    freehand.lineColor = 0xFF008000;
    auto& curve = AddElement<CClosedCurve>(card, 290, 130, 350, 195);
    for (const Point& point :
         {Point(300, 140), Point(350, 130), Point(340, 190), Point(310, 175), Point(290, 195)})
        curve.AddPoint(point);
    return card;
}

// Every element kind on one card, the background first, the shapes cycling through every fill
// pattern group: solid, hatch, linear gradient, bell blend and path gradient.
inline ElementPtrs EveryKindCard()
{
    ElementPtrs card;
    std::vector<ElementKind> kinds = AllElementKinds();
    const auto background = std::find_if(
        kinds.begin(), kinds.end(), [](const ElementKind& kind) { return kind.className == "CBkgImage"; });
    // Added first so that everything else is drawn over it. Its position does not matter, since a
    // background is drawn at the card's corner and takes just its size from these points.
    card.push_back(background->make(Point(0, 0), Point(sampleCardWidth, sampleCardHeight)));
    // Erasing invalidates the iterator, so this must follow the call to make. It also keeps the
    // background out of the grid below.
    kinds.erase(background);
    const std::int32_t patterns[] = {1, 11, 25, 32, 42, 20, 36, 29, 37, 3};
    int cell = 0;
    for (const ElementKind& kind : kinds) {
        // Five cells to a row: cell 7 is column 2 of row 1, at left 194 and top 106.
        const int left = 58 + (cell % 5) * 68;
        const int top = 56 + (cell / 5) * 50;
        std::unique_ptr<CElement> element = kind.make(Point(left, top), Point(left + 50, top + 34));
        element->side = 1;
        // The list of ten patterns starts over at cell 10.
        element->fillPattern = patterns[cell % std::size(patterns)];
        // Cells 0, 3, 6 and so on get a shadow.
        element->shadowOn = cell % 3 == 0 ? 1 : 0;
        element->text = kind.className;
        // Eleven points zigzag across the 50 units of the box, at top + 2 for even steps and top +
        // 32 for odd ones. They are offered to each kind through the base class, without asking
        // whether it is drawn from points.
        for (int step = 0; step <= 10; ++step)
            element->AddPoint(Point(left + step * 5, top + 17 + ((step % 2) * 2 - 1) * 15));
        card.push_back(std::move(element));
        ++cell;
    }
    return card;
}
