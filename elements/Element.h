#pragma once

#include "elements/ElementType.h"
#include "framework/Colors.h"
#include "framework/LogFont.h"
#include "framework/Object.h"
#include "framework/Point.h"
#include "framework/Rect.h"
#include "framework/RuntimeClass.h"

#include <QPointF>

#include <cstdint>
#include <memory>
#include <string>

class QPainter;

// One object on a card. Every element carries every attribute that any kind uses, so the
// property pages and the stored record treat all kinds alike; each derived class adds its type
// code, its construction defaults, its drawing and, for a few, extra data.
//
// Geometry is in card units (hundredths of an inch) with the card's corner at CardOrigin; the
// document shifts elements to card-relative coordinates for files, not the element.
class CElement : public CObject
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Dynamic creation while reading: the base defaults, an empty rectangle and type code 99; the
    // document assigns the real type code after reading.
    CElement();
    ~CElement() override = default;

    CElement(const CElement&) = delete;
    CElement& operator=(const CElement&) = delete;

    // The stored record: the text block of a text element, the shared fields in the layout the
    // archive's format version chooses, and the tail of the classes that have one.
    void Serialize(CArchive& archive) override;

    // A new element of the same class that the caller owns. A clone is never locked and does not
    // take the document's shadow length; a plain CElement clones to a default CElement.
    virtual std::unique_ptr<CElement> Clone() const;

    // Draws the element at its own position: DrawInCell without a shift.
    void Draw(QPainter& painter) { DrawInCell(painter, QPointF()); }
    // Draws the element moved by cellShift card units, where its card lies in a cell of a sheet,
    // on a painter whose unit is the card unit (the caller's transform carries zoom, scroll and
    // print scale). The painter is left as it was found; the colours keep the opacity folded into
    // their alpha. A plain CElement draws nothing.
    virtual void DrawInCell(QPainter& /*painter*/, const QPointF& /*cellShift*/) {}

    // Whether the point (card units) lies in the bounding box of the rotated rectangle widened by
    // 3 units on every side. Lines and unfilled shapes hit anywhere in that box.
    bool HitTest(const Point& point) const;

    Rect GetRect() const { return rect; }

    // Moves by storing the four edges as given (nothing normalises them). The point-list
    // elements carry their points along.
    virtual void MoveTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // Resizes to the four edges; differs from MoveTo only where an element scales its points.
    virtual void ResizeTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // Adds a drawing point; only the point-list elements keep points.
    virtual void AddPoint(const Point& point);

    std::int32_t side = 0; // 1 front, 2 back; set by whoever creates the element
    std::uint16_t typeCode = ElementType::Base;
    LOGFONT font;            // the text element's font; unused by the other kinds
    std::int32_t hAlign = 1; // text: 0 near, 1 centre, 2 far
    std::int32_t vAlign = 1; // text line alignment: 0 near, 1 centre, 2 far
    std::string text;        // cp1252
    std::int32_t verticalText = 0;
    std::int32_t locked = 0; // not stored and not copied: a lock lasts while the card is open
    ARGB textColor = 0xFF000000;
    ARGB lineColor = 0xFF000000;
    ARGB fillColor = 0xFFFFFFFF;    // also the first colour of every fill pattern
    ARGB patternColor = 0xFF0000FF; // the second colour of hatches and gradients
    Rect rect;
    std::int32_t reserved = 0;
    std::int32_t penWidth = 0;    // card units; 0 draws no outline
    std::int32_t dashStyle = 0;   // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    std::int32_t fillPattern = 1; // 0 none, 1 solid, 2 to 42 hatches and gradients
    std::int32_t noFill = 0;
    std::int32_t rotation = 0;        // whole degrees, counter-clockwise as seen; any value
    std::int32_t docShadowLength = 0; // the document's shadow length; not stored
    ARGB docShadowColor = 0xFF000000; // the document's shadow colour; not stored
    std::uint8_t opacity = 255;       // replaces the alpha of the colours when drawing

    // The shadow block, stored in this order.
    std::int32_t shadowOn = 0;
    COLORREF shadowColor = 0x808080; // the one colour held as a COLORREF in memory
    std::int32_t shadowAlpha = 128;  // only the low byte counts
    std::int32_t shadowDx = 3;
    std::int32_t shadowDy = 3;
    std::int32_t shadowExtra = 2; // carried with the block; nothing draws with it

protected:
    // The drawing tools' constructor: the rectangle spanned by the two points, normalised.
    CElement(const Point& from, const Point& to, std::uint16_t typeCode);

    // A default-constructed T with every shared attribute of source: the clone of each class
    // before the class copies its own data.
    template <class T>
    static std::unique_ptr<T> CloneAttributes(const T& source)
    {
        auto clone = std::make_unique<T>();
        CopyAttributes(*clone, source);
        return clone;
    }
};

// Copies what every element shares, from source to destination. Not copied: the lock, the
// document's shadow length, the line direction, the font and any class's own data.
void CopyAttributes(CElement& destination, const CElement& source);
