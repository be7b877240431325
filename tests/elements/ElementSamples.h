/*
 * Supplies the element samples and the field-by-field comparison that the element tests share.
 * AllElementKinds gives one factory per concrete class, SetDistinctStoredFields fills such an
 * element with recognisable values, and ExpectSameStoredFields compares it with its copy after a
 * load or a clone. A new stored field belongs in both the filling and the comparing function, or
 * its loss goes unnoticed; a new class belongs in the list.
 */
#pragma once

#include "elements/BkgImage.h"
#include "elements/CalloutBL.h"
#include "elements/CalloutBR.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/KvImage.h"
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

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A small picture with one fully transparent and one half transparent pixel.
inline QImage SamplePicture()
{
    // ARGB32 is not premultiplied, so the transparent pixel keeps its colour FF FE FD and a
    // comparison notices if that is lost. Its alpha of 0 is also what makes a picture element
    // report transparency.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    picture.setPixel(0, 0, qRgba(0xFF, 0xFE, 0xFD, 0));
    picture.setPixel(2, 1, qRgba(1, 2, 3, 128));
    return picture;
}

// The name serves for lookup and for failure messages; make hands ownership of the new element to
// the caller.
struct ElementKind
{
    std::string className;
    std::function<std::unique_ptr<CElement>(const Point& from, const Point& to)> make;
};

// Fits classes that have a constructor taking two points. The corners are passed on unsorted, so
// putting them in order is left to that constructor.
template <class T>
ElementKind KindOf(const char* className)
{
    return {className, [](const Point& from, const Point& to) { return std::make_unique<T>(from, to); }};
}

// Every element class, each made the way the program makes it: the drawing tools' constructor,
// or a picture for the picture elements.
inline std::vector<ElementKind> AllElementKinds()
{
    // CElement itself is absent, because its clone does not carry over its attributes and would
    // fail the tests that run over this list.
    return {
        KindOf<CLine>("CLine"),
        KindOf<CRectangle>("CRectangle"),
        KindOf<CCircle>("CCircle"),
        KindOf<CRhombus>("CRhombus"),
        KindOf<CRectRound>("CRectRound"),
        KindOf<CTriangle>("CTriangle"),
        KindOf<CFreehandLine>("CFreehandLine"),
        KindOf<CText>("CText"),
        {"CKvImage",
         [](const Point& from, const Point& to) {
             // Made without corner points, so the type code and the rectangle are set separately.
             // The corners are sorted before MoveTo, which stores edges as given: from (200, 150)
             // to (100, 50) becomes 100, 50, 200, 150.
             auto picture = std::make_unique<CKvImage>();
             picture->typeCode = ElementType::KvImage;
             picture->SetPicture(SamplePicture());
             picture->MoveTo(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                             std::max(from.y, to.y));
             return picture;
         }},
        KindOf<CClosedCurve>("CClosedCurve"),
        {"CBkgImage",
         [](const Point& from, const Point& to) {
             // Takes a size only, so the position of the two points is lost: (10, 20) to (110, 70)
             // gives a background of 100 by 50.
             return std::make_unique<CBkgImage>(SamplePicture(), std::abs(to.x - from.x),
                                                std::abs(to.y - from.y));
         }},
        KindOf<CCalloutBL>("CCalloutBL"),
        KindOf<CCalloutBR>("CCalloutBR"),
        KindOf<CShapeParallelo>("CShapeParallelo"),
        KindOf<CShapeArrowL>("CShapeArrowL"),
        KindOf<CShapeStar>("CShapeStar"),
        KindOf<CShapeExplosion>("CShapeExplosion"),
        KindOf<CShapeMoon>("CShapeMoon"),
        KindOf<CShapeArrowR>("CShapeArrowR"),
        KindOf<CShapeSun>("CShapeSun"),
    };
}

// Gives every stored field a value unlike any default, varied by seed so that two samples
// differ; point lists get three points and lines a direction.
inline void SetDistinctStoredFields(CElement& element, int seed)
{
    element.rect = Rect(10 + seed, 20 + seed, 110 + seed, 70 + seed);
    // These colours need 0xFF on top: the record drops the alpha and a load puts 0xFF back, so any
    // other value would not compare equal. The seed is meant to change the blue byte only, which
    // holds for the pattern colour up to a seed of 102, as 0x99 + 102 = 0xFF.
    element.lineColor = 0xFF112233 + std::uint32_t(seed);
    element.fillColor = 0xFF445566 + std::uint32_t(seed);
    element.patternColor = 0xFF778899 + std::uint32_t(seed);
    element.dashStyle = 3;
    element.penWidth = 4 + seed;
    element.rotation = -45 - seed;
    element.fillPattern = 27;
    element.noFill = 1;
    // Stays within a byte for seeds up to 127.
    element.opacity = std::uint8_t(128 + seed);
    element.shadowOn = 1;
    element.shadowColor = 0x00102030 + std::uint32_t(seed);
    element.shadowAlpha = 77;
    element.shadowDx = -5;
    element.shadowDy = 9;
    element.shadowExtra = 11 + seed;
    element.side = 2;
    // The text attributes are set on every class, because a clone carries them even where the
    // record does not.
    element.hAlign = 2;
    element.vAlign = 0;
    // The single byte 0xE9 lies outside ASCII, so the comparison notices if a load or a clone
    // changes such characters.
    element.text = "Caf\xE9 " + std::to_string(seed);
    element.verticalText = 1;
    element.textColor = 0xFFABCDEF;
    element.font.lfHeight = 18;
    element.font.lfWidth = 3;
    element.font.lfEscapement = 900;
    element.font.lfOrientation = 450;
    element.font.lfWeight = 700;
    element.font.lfItalic = 1;
    element.font.lfUnderline = 1;
    element.font.lfStrikeOut = 1;
    element.font.lfCharSet = 2;
    element.font.lfOutPrecision = 3;
    element.font.lfClipPrecision = 4;
    element.font.lfQuality = 5;
    element.font.lfPitchAndFamily = 0x31;
    element.font.SetFaceName("Liberation Serif");
    // The drawing constructor gives 3, so a direction that is not carried over shows.
    if (auto* line = dynamic_cast<CLine*>(&element))
        line->lineDirection = 2;
    if (auto* points = dynamic_cast<CPointListElement*>(&element)) {
        points->AddPoint(Point(12 + seed, 25));
        points->AddPoint(Point(100, 22 + seed));
        points->AddPoint(Point(60, 69));
        // The right edge ends 103 units from the left instead of the 100 set above, and this
        // stretch is what moves the points off whole numbers.
        points->ResizeTo(10 + seed, 20 + seed, 113 + seed, 70 + seed); // leaves fractional points
    }
}

// Every field the record stores, compared one by one.
inline void ExpectSameStoredFields(const CElement& expected, const CElement& actual)
{
    // The class check must end this function on a mismatch, since the reference casts below would
    // throw for another class. It ends only this function; the calling test goes on.
    const std::string className(expected.GetRuntimeClass()->ClassName());
    SCOPED_TRACE(className);
    ASSERT_EQ(className, actual.GetRuntimeClass()->ClassName());
    EXPECT_EQ(expected.rect, actual.rect);
    EXPECT_EQ(expected.lineColor, actual.lineColor);
    EXPECT_EQ(expected.fillColor, actual.fillColor);
    EXPECT_EQ(expected.patternColor, actual.patternColor);
    EXPECT_EQ(expected.dashStyle, actual.dashStyle);
    EXPECT_EQ(expected.penWidth, actual.penWidth);
    EXPECT_EQ(expected.rotation, actual.rotation);
    EXPECT_EQ(expected.fillPattern, actual.fillPattern);
    EXPECT_EQ(expected.noFill, actual.noFill);
    EXPECT_EQ(expected.opacity, actual.opacity);
    EXPECT_EQ(expected.shadowOn, actual.shadowOn);
    EXPECT_EQ(expected.shadowColor, actual.shadowColor);
    EXPECT_EQ(expected.shadowAlpha, actual.shadowAlpha);
    EXPECT_EQ(expected.shadowDx, actual.shadowDx);
    EXPECT_EQ(expected.shadowDy, actual.shadowDy);
    EXPECT_EQ(expected.shadowExtra, actual.shadowExtra);
    EXPECT_EQ(expected.side, actual.side);
    // Other classes do not store these fields, so after a load they hold defaults and would
    // differ.
    if (className == "CText") {
        EXPECT_EQ(expected.hAlign, actual.hAlign);
        EXPECT_EQ(expected.vAlign, actual.vAlign);
        EXPECT_EQ(expected.text, actual.text);
        EXPECT_EQ(expected.verticalText, actual.verticalText);
        EXPECT_EQ(expected.textColor, actual.textColor);
        EXPECT_EQ(expected.font, actual.font);
    }
    if (auto* line = dynamic_cast<const CLine*>(&expected)) {
        EXPECT_EQ(line->lineDirection, dynamic_cast<const CLine&>(actual).lineDirection);
    }
    if (auto* points = dynamic_cast<const CPointListElement*>(&expected)) {
        // Compared without a tolerance: the coordinates are floats and must come back bit for bit,
        // fractions included.
        EXPECT_EQ(points->Points(), dynamic_cast<const CPointListElement&>(actual).Points());
    }
    if (auto* picture = dynamic_cast<const CKvImage*>(&expected)) {
        // Compares the pixels and not the pointers, so a shared picture and a separate copy both
        // pass.
        EXPECT_EQ(*picture->picture, *dynamic_cast<const CKvImage&>(actual).picture);
    }
    if (auto* background = dynamic_cast<const CBkgImage*>(&expected)) {
        EXPECT_EQ(*background->picture, *dynamic_cast<const CBkgImage&>(actual).picture);
    }
}
