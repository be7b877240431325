/*
 * Gives elements their shared behaviour: construction from two points, storing, hit testing and
 * the copying of common attributes. The record's layout is left to ElementRecord. Clone, MoveTo,
 * ResizeTo and AddPoint are plain defaults that derived classes can override.
 */
#include "elements/Element.h"

#include "elements/ElementRecord.h"
#include "elements/RotatedBounds.h"

#include <algorithm>

namespace {

// The hit area reaches this far beyond the element's box, so thin lines can be picked.
constexpr std::int64_t hitMargin = 3;

} // namespace

const CRuntimeClass CElement::runtimeClass = CRuntimeClass::Of<CElement>("CElement");

CElement::CElement() = default;

// Points may come in either order: (50, 10) and (20, 40) give the edges 20, 10, 50, 40.
CElement::CElement(const Point& from, const Point& to, std::uint16_t typeCode)
    : typeCode(typeCode)
    , rect(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y))
{}

// Copies nothing, so a derived class without its own override would clone to a plain element and
// lose its kind.
std::unique_ptr<CElement> CElement::Clone() const
{
    return std::make_unique<CElement>();
}

void CElement::Serialize(CArchive& archive)
{
    ElementRecord::Serialize(archive, *this);
}

bool CElement::HitTest(const Point& point) const
{
    const Rect bounds = GetRotatedBounds(rect.left, rect.top, rect.right, rect.bottom, rotation);
    // 64 bits: a box at the edge of the 32-bit range still widens without wrapping.
    return point.x >= bounds.left - hitMargin && point.x < bounds.right + hitMargin &&
           point.y >= bounds.top - hitMargin && point.y < bounds.bottom + hitMargin;
}

void CElement::MoveTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    rect = Rect(left, top, right, bottom);
}

void CElement::ResizeTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    rect = Rect(left, top, right, bottom);
}

void CElement::AddPoint(const Point&) {}

// Copying elements is deleted, so the fields are listed by hand; a new shared field stays at its
// default in clones until it is added here.
void CopyAttributes(CElement& destination, const CElement& source)
{
    // The code changes but the object's class does not, so both must be of one class: TurnOf in
    // DrawnBounds.cpp casts to the star class on this code alone.
    destination.typeCode = source.typeCode;
    destination.hAlign = source.hAlign;
    destination.vAlign = source.vAlign;
    destination.text = source.text;
    destination.verticalText = source.verticalText;
    destination.textColor = source.textColor;
    destination.lineColor = source.lineColor;
    destination.fillColor = source.fillColor;
    destination.patternColor = source.patternColor;
    destination.docShadowColor = source.docShadowColor;
    destination.opacity = source.opacity;
    destination.rect = source.rect;
    destination.reserved = source.reserved;
    destination.penWidth = source.penWidth;
    destination.dashStyle = source.dashStyle;
    destination.fillPattern = source.fillPattern;
    destination.noFill = source.noFill;
    destination.rotation = source.rotation;
    destination.side = source.side;
    destination.shadowOn = source.shadowOn;
    destination.shadowColor = source.shadowColor;
    destination.shadowAlpha = source.shadowAlpha;
    destination.shadowDx = source.shadowDx;
    destination.shadowDy = source.shadowDy;
    destination.shadowExtra = source.shadowExtra;
}
