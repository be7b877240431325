#pragma once

#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/OutlinePen.h"
#include "elements/ShapeParallelo.h"
#include "elements/ShapeStar.h"
#include "elements/ShapeSun.h"
#include "elements/Text.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Cards whose stored sizes once made a single paint take seconds: a pen far wider than the card,
// a font far taller, shapes far larger, and very long point lists and texts (of length points or
// characters). Each card holds one element on the front side of a 350 x 200 card.
struct CraftedCard
{
    std::string name;
    std::function<std::unique_ptr<CElement>()> make;
};

template <class T>
std::unique_ptr<T> CraftedElement(int left, int top, int right, int bottom)
{
    auto element = std::make_unique<T>(Point(left, top), Point(right, bottom));
    element->side = 1;
    return element;
}

template <class T>
std::unique_ptr<T> Outlined(std::unique_ptr<T> element, std::int32_t penWidth, std::int32_t dashStyle,
                            bool shadow)
{
    element->penWidth = penWidth;
    element->dashStyle = dashStyle;
    element->shadowOn = shadow ? 1 : 0;
    return element;
}

// The element with a zigzag of count points across the card, each step a little further along;
// the rectangle follows the points, as drawing sets it.
template <class T>
std::unique_ptr<T> Zigzag(std::unique_ptr<T> element, int count)
{
    for (int i = 0; i < count; ++i) {
        const int x = 60 + int((std::int64_t(i) * 7919) % 330);
        const int y = 60 + int(std::lround(90 + 85 * std::sin(i * 0.37)));
        element->AddPoint(Point(x, y));
    }
    element->UpdateBounds();
    return element;
}

inline std::vector<CraftedCard> CraftedCards(int length = 200000)
{
    return {
        {"wide-star-pen",
         [] {
             return Outlined(CraftedElement<CShapeStar>(150, 90, 250, 190), 524289, DashStyle::Solid, true);
         }},
        {"wide-sun-pen",
         [] {
             return Outlined(CraftedElement<CShapeSun>(150, 100, 250, 170), 10000000, DashStyle::DashDot,
                             false);
         }},
        {"tall-font",
         [] {
             auto text = CraftedElement<CText>(60, 60, 390, 240);
             text->text = "Korvane Systems\r\nBusiness cards";
             text->font.lfHeight = 2000000000;
             text->shadowOn = 1;
             return text;
         }},
        {"tall-parallelogram",
         [] {
             return Outlined(CraftedElement<CShapeParallelo>(100, 60, 200, 16000060), 3, DashStyle::Dash,
                             true);
         }},
        {"huge-ellipse",
         [] {
             auto ellipse = Outlined(CraftedElement<CCircle>(-8000000, -8000000, 8000000, 8000000), 2,
                                     DashStyle::Dash, false);
             ellipse->fillPattern = 37;
             ellipse->rotation = 30;
             return ellipse;
         }},
        {"long-closed-curve",
         [length] { return Zigzag(CraftedElement<CClosedCurve>(60, 60, 60, 60), length); }},
        {"long-freehand-line",
         [length] {
             return Zigzag(Outlined(CraftedElement<CFreehandLine>(60, 60, 60, 60), 1, DashStyle::Dot, true),
                           length);
         }},
        {"unbroken-text",
         [length] {
             auto text = CraftedElement<CText>(60, 60, 390, 240);
             text->text = std::string(std::size_t(length), 'W');
             return text;
         }},
    };
}
