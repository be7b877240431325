/*
 * Fills a card with a repeatable mix of elements for tests that need a varied one. Kind, place,
 * colours, side and rotation all follow from the element's index, so the same count adds the same
 * elements each time. A table of makers builds an element from two corner points, then the loop
 * sets its looks and hands it to the document.
 */
#pragma once

#include "document/PlaketsDoc.h"
#include "elements/CalloutBL.h"
#include "elements/CalloutBR.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/Line.h"
#include "elements/RectRound.h"
#include "elements/Rectangle.h"
#include "elements/Rhombus.h"
#include "elements/ShapeArrowL.h"
#include "elements/ShapeArrowR.h"
#include "elements/ShapeExplosion.h"
#include "elements/ShapeMoon.h"
#include "elements/ShapeParallelo.h"
#include "elements/ShapeStar.h"
#include "elements/ShapeSun.h"
#include "elements/Text.h"
#include "elements/Triangle.h"

#include <cstring>
#include <memory>

// Adds count elements of every drawn kind to the card, spread over it and over both sides, with
// solid, hatched and gradient fills, outlines, shadows and texts.
inline void AddSampleElements(CPlaketsDoc& document, int count)
{
    using Maker = std::unique_ptr<CElement> (*)(const Point&, const Point&);
    // Lambdas without captures convert to plain function pointers, so one table can hold makers of
    // different classes behind the same return type. The order here decides which index gets which
    // kind.
    static const Maker makers[] = {
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CRectangle>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CCircle>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CRectRound>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CRhombus>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CTriangle>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CText>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CLine>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CShapeStar>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CShapeSun>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CShapeMoon>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CShapeExplosion>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CShapeArrowL>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CShapeArrowR>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CShapeParallelo>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CCalloutBL>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            return std::make_unique<CCalloutBR>(a, b);
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            // The constructor takes just two points, so the rest of the outline is added here. At
            // index 16 the corners are (151, 151) and (191, 187), and the added points are (191,
            // 161) and (191, 187).
            auto curve = std::make_unique<CClosedCurve>(a, b);
            curve->AddPoint(Point(b.x, a.y + 10));
            curve->AddPoint(b);
            return curve;
        },
        [](const Point& a, const Point& b) -> std::unique_ptr<CElement> {
            // At index 17, with corners (199, 151) and (239, 187), the line gets (219, 187) and
            // (239, 151): down to the middle of the lower edge, then up to the right.
            auto line = std::make_unique<CFreehandLine>(a, b);
            line->AddPoint(Point((a.x + b.x) / 2, b.y));
            line->AddPoint(Point(b.x, a.y));
            return line;
        },
    };
    // The loop picks from this list with a literal 8, which has to match its length.
    static const std::int32_t patterns[] = {1, 5, 12, 26, 30, 37, 40, 0};
    // Taken from the table, so an added maker joins the cycle by itself. With 18 makers, index 18
    // starts again with a rectangle.
    constexpr int kinds = sizeof makers / sizeof makers[0];
    for (int index = 0; index < count; ++index) {
        // A grid of seven columns and four rows, 48 apart, leaves gaps of 8 and 12 between
        // elements of 40 x 36. Index 10 falls in column 3, row 1, from (199, 103) to (239, 139).
        // Index 28 returns to the first cell, so larger counts stack elements on top of each
        // other.
        const int column = index % 7;
        const int row = (index / 7) % 4;
        const Point from(55 + column * 48, 55 + row * 48);
        const Point to(from.x + 40, from.y + 36);
        std::unique_ptr<CElement> element = makers[index % kinds](from, to);
        // Every fifth element, at index 4, 9, 14 and so on, goes on the second side.
        element->side = index % 5 == 4 ? 2 : 1;
        // From index 21 the sum passes 0xFFFFFF and would spill into the alpha byte; the OR keeps
        // the colour opaque all the same.
        element->fillColor = 0xFF000000u | static_cast<ARGB>(0x204060 + index * 0x0B1733);
        element->patternColor = 0xFFF0C040;
        element->lineColor = 0xFF203040;
        element->penWidth = index % 3;
        element->fillPattern = patterns[index % 8];
        element->shadowOn = index % 4 == 0 ? 1 : 0;
        element->rotation = index % 6 == 0 ? 45 : 0;
        // Relies on the type code being set once the maker returns, as nothing here assigns it.
        if (element->typeCode == ElementType::Text) {
            element->text = "Quillmark";
            element->font.lfHeight = 10;
            // The face name is a character array, so it is copied in rather than assigned.
            std::strcpy(element->font.lfFaceName, "Arial");
        }
        // The document owns the element from here on, and the local pointer is empty.
        document.elements.push_back(std::move(element));
    }
    // Set whatever the count, even below five, when no added element lies on side 2.
    document.sideCount = 2;
}
