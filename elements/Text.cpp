/*
 * Draws a text element by turning its stored font into a QFont, laying the string out in the box
 * with TextBoxLayout and painting the lines, once more for a shadow if there is one. Vertical text
 * uses the same layout with the box's sides swapped and the painter turned.
 */
#include "elements/Text.h"

#include "elements/AllocWideString.h"
#include "elements/DrawingPipeline.h"
#include "elements/TextBoxLayout.h"
#include "elements/TextFont.h"

#include <optional>

const CRuntimeClass CText::runtimeClass = CRuntimeClass::Of<CText>("CText");

namespace {

constexpr std::uint8_t swissFamily = 0x20;
constexpr std::int32_t normalWeight = 400;

} // namespace

CText::CText()
{
    font = DefaultFont();
}

CText::CText(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Text)
{
    font = DefaultFont();
    hAlign = 0;
    vAlign = 0;
    shadowDx = 2;
    shadowDy = 2;
}

std::unique_ptr<CElement> CText::Clone() const
{
    auto clone = CloneAttributes(*this);
    // The font is assigned separately, after the attributes CloneAttributes brings.
    clone->font = font;
    return clone;
}

LOGFONT CText::DefaultFont()
{
    LOGFONT defaultFont;
    defaultFont.lfHeight = 12;
    defaultFont.lfWeight = normalWeight;
    defaultFont.lfPitchAndFamily = swissFamily;
    defaultFont.SetFaceName("Arial Narrow");
    return defaultFont;
}

namespace {

void DrawLines(QPainter& painter, const TextBoxLayout& lines, const QRectF& box, const QColor& color,
               bool vertical)
{
    painter.save();
    painter.setPen(color);
    if (vertical) {
        // Lines run downwards, the first along the box's right edge.
        painter.translate(box.right(), box.top());
        // The move to the corner must come first: after the turn, x runs down the box and y runs
        // leftwards, so later lines stack to the left.
        painter.rotate(90);
        lines.Draw(painter, QPointF(0, 0));
    } else {
        lines.Draw(painter, box.topLeft());
    }
    painter.restore();
}

} // namespace

// A text has no fill and no outline. Only a shadow flag of exactly 1 draws its shadow, the same
// lines moved by the shadow's offset.
void CText::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    // Stored back in the element, before the font check, so it happens even when nothing is drawn.
    textColor = ArgbWithAlpha(textColor, opacity);
    const std::optional<QFont> textFont = TextFont(font, *painter.device());
    if (!textFont)
        return;
    const QRectF& box = drawing.Rect();
    const bool vertical = verticalText != 0;
    // Vertical text in a box 50 wide and 200 high is laid out as 200 wide and 50 high.
    const TextBoxLayout lines(AllocWideString(text), *textFont, *painter.device(),
                              vertical ? box.size().transposed() : box.size(), hAlign, vAlign);
    // The shadow goes first so the text lies on top.
    if (shadowOn == 1)
        DrawLines(painter, lines, box.translated(drawing.ShadowOffset()), drawing.ShadowColor(), vertical);
    DrawLines(painter, lines, box, ArgbToQColor(textColor), vertical);
}
