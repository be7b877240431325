/*
 * Turns card-relative boxes and style records into elements owned by a document. The adding
 * methods shift coordinates by the card's origin, set the element's fields, and stamp it with the
 * builder's side and a type code before handing it over. They return a reference to the stored
 * element for further adjustment, such as a shadow. The order of calls is the stacking order,
 * except that a background goes to the front of the list.
 */
#include "data/content/CardBuilder.h"

#include "document/PlaketsDoc.h"
#include "elements/BkgImage.h"
#include "elements/CardOrigin.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/Text.h"

// Both colours are set alike, so the default pattern of 1 shows a single colour.
ShapeStyle ShapeStyle::Solid(ARGB colour)
{
    ShapeStyle style;
    style.fill = colour;
    style.patternColour = colour;
    return style;
}

ShapeStyle ShapeStyle::Gradient(int pattern, ARGB fill, ARGB patternColour)
{
    ShapeStyle style;
    style.pattern = pattern;
    style.fill = fill;
    style.patternColour = patternColour;
    return style;
}

ShapeStyle ShapeStyle::Outline(ARGB colour, int penWidth, int dashStyle)
{
    ShapeStyle style;
    // Style reads 0 as unfilled and sets the element's noFill flag.
    style.pattern = 0;
    style.line = colour;
    style.penWidth = penWidth;
    style.dashStyle = dashStyle;
    return style;
}

std::string TextLines(std::initializer_list<std::string> lines)
{
    std::string text;
    // The break goes before a line, so none trails at the end, and an empty line in the middle
    // survives: "A", "", "B" gives "A\r\n\r\nB".
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

// Holds the document by reference, so the document must outlive the builder.
CardBuilder::CardBuilder(CPlaketsDoc& document, int side)
    : document(document)
    , side(side)
{}

int CardBuilder::Width() const
{
    return document.cardWidth;
}

int CardBuilder::Height() const
{
    return document.cardHeight;
}

Point CardBuilder::At(int x, int y) const
{
    return Point(CardOrigin.x + x, CardOrigin.y + y);
}

void CardBuilder::Style(CElement& element, const ShapeStyle& style)
{
    element.fillColor = style.fill;
    // The 0 is only this style's mark for unfilled. The element gets pattern 1 together with
    // noFill instead.
    element.fillPattern = style.pattern == 0 ? 1 : style.pattern;
    element.noFill = style.pattern == 0 ? 1 : 0;
    element.patternColor = style.patternColour;
    element.lineColor = style.line;
    element.penWidth = style.penWidth;
    element.dashStyle = style.dashStyle;
    element.opacity = style.opacity;
    element.rotation = style.rotation;
    // Some kinds start with a shadow; the designs give one only where they want it.
    element.shadowOn = 0;
}

// Takes ownership and appends, so the element ends up above those already there. Side and type
// code are set first, while the pointer is still held here.
void CardBuilder::Put(std::unique_ptr<CElement> element)
{
    element->side = side;
    CPlaketsDoc::AssignTypeCode(element.get());
    document.elements.push_back(std::move(element));
}

CText& CardBuilder::Text(int left, int top, int right, int bottom, const std::string& text,
                         const TextStyle& style)
{
    auto element = std::make_unique<CText>(At(left, top), At(right, bottom));
    element->text = text;
    element->font.SetFaceName(style.face);
    element->font.lfHeight = style.points;
    element->font.lfWeight = style.bold ? 700 : 400;
    element->font.lfItalic = style.italic ? 1 : 0;
    element->textColor = style.colour;
    element->hAlign = style.hAlign;
    element->vAlign = style.vAlign;
    // Taken before the move, which empties the pointer. It stays valid as the list grows, because
    // the list holds pointers and the element itself does not move.
    CText& added = *element;
    Put(std::move(element));
    return added;
}

// Does not pass through Style, so fields not set here, the shadow among them, keep what the
// constructor gave them.
CElement& CardBuilder::Line(int x1, int y1, int x2, int y2, ARGB colour, int penWidth, int dashStyle)
{
    auto line = std::make_unique<CLine>(At(x1, y1), At(x2, y2));
    line->lineColor = colour;
    line->penWidth = penWidth;
    line->dashStyle = dashStyle;
    CElement& added = *line;
    Put(std::move(line));
    return added;
}

CElement& CardBuilder::Picture(int left, int top, int right, int bottom, const QImage& picture)
{
    auto element =
        std::make_unique<CKvImage>(At(left, top), picture, document.cardWidth, document.cardHeight, true);
    // The constructor is given only the top left corner; this sets the full box.
    element->MoveTo(At(left, top).x, At(left, top).y, At(right, bottom).x, At(right, bottom).y);
    element->penWidth = 0;
    CElement& added = *element;
    Put(std::move(element));
    return added;
}

// Inserts at the front instead of using Put, so it may be called after other elements were added.
// A second call would lie beneath the first.
CElement& CardBuilder::Background(const QImage& picture)
{
    auto element = std::make_unique<CBkgImage>(picture, document.cardWidth, document.cardHeight);
    CElement& added = *element;
    element->side = side;
    CPlaketsDoc::AssignTypeCode(element.get());
    // The background lies below everything else on the card.
    document.elements.insert(document.elements.begin(), std::move(element));
    return added;
}

// Call it on an element already added, since Style switches the shadow off while adding.
void CardBuilder::Shadow(CElement& element, int offset, int alpha)
{
    element.shadowOn = 1;
    element.shadowColor = 0x404040;
    element.shadowAlpha = alpha;
    element.shadowDx = offset;
    element.shadowDy = offset;
}
