/*
 * Prepares a painter for one element, then paints shadow, fill and outline from the element's
 * attributes. The constructor folds the opacity, lays out the rectangle and turns the painter
 * about its centre; the drawing methods then read the colours back from the element and work in
 * its unturned coordinates. Both element and painter are held by reference and must outlive the
 * pipeline.
 */
#include "elements/DrawingPipeline.h"

#include "elements/BoundedPaint.h"
#include "elements/FillShape.h"
#include "elements/OutlinePen.h"

#include <QTransform>

#include <cmath>

namespace {

constexpr double radiansPerDegree = 0.017453292522222223;

} // namespace

QTransform DrawingPipeline::TurnAbout(const QPointF& centre, double degrees)
{
    const double angle = degrees * radiansPerDegree;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // The shift that keeps the centre fixed. By 90 degrees about (10, 10) it is (0, 20), and the
    // point (20, 10) goes to (10, 0), which is up on the surface.
    const double dx = centre.x() - (centre.x() * cosine + centre.y() * sine);
    const double dy = centre.y() - (centre.y() * cosine - centre.x() * sine);
    return QTransform(cosine, -sine, sine, cosine, dx, dy);
}

DrawingPipeline::DrawingPipeline(CElement& element, QPainter& painter, const QPointF& cellShift)
    : DrawingPipeline(element, painter, cellShift, double(element.rotation))
{}

DrawingPipeline::DrawingPipeline(CElement& element, QPainter& painter, const QPointF& cellShift,
                                 double rotation)
    : element(element)
    , painter(painter)
    , cellShift(cellShift)
{
    element.fillColor = ArgbWithAlpha(element.fillColor, element.opacity);
    element.patternColor = ArgbWithAlpha(element.patternColor, element.opacity);
    element.lineColor = ArgbWithAlpha(element.lineColor, element.opacity);

    const ::Rect& own = element.rect;
    // The subtraction is done in 64 bits: edges at -2000000000 and 2000000000 are 4000000000
    // apart, too much for 32. Swapped edges keep their negative width or height.
    rect = QRectF(own.left + cellShift.x(), own.top + cellShift.y(),
                  double(std::int64_t(own.right) - own.left), double(std::int64_t(own.bottom) - own.top));

    painter.save();
    // Combined with the caller's transform, not replacing it, so the turn happens in card units
    // before zoom and scroll apply.
    if (rotation != 0.0)
        painter.setTransform(TurnAbout(rect.center(), rotation), true);
    painter.setRenderHint(QPainter::Antialiasing);
}

DrawingPipeline::~DrawingPipeline()
{
    painter.restore();
}

QPointF DrawingPipeline::ShadowOffset() const
{
    return QPointF(element.shadowDx, element.shadowDy);
}

QColor DrawingPipeline::ShadowColor() const
{
    // The opacity plays no part here; the shadow has only its own alpha.
    return QColor(ColorRefRed(element.shadowColor), ColorRefGreen(element.shadowColor),
                  ColorRefBlue(element.shadowColor), element.shadowAlpha & 0xFF);
}

QPen DrawingPipeline::OutlinePen() const
{
    // The leading colons reach the free function; without them the name would find this member.
    return ::OutlinePen(ArgbToQColor(element.lineColor), element.penWidth, element.dashStyle);
}

QPen DrawingPipeline::ShadowPen(std::int32_t dashStyle) const
{
    return ::OutlinePen(ShadowColor(), element.penWidth, dashStyle);
}

bool DrawingPipeline::IsFilled() const
{
    return element.fillPattern != FillPattern::None && element.noFill == 0;
}

template <typename Paint>
void DrawingPipeline::AtShadowOffset(Paint paint) const
{
    const QTransform unmoved = painter.transform();
    // The offset applies before the turn already on the painter, so the shadow turns with the
    // element: at 90 degrees an offset of (3, 3) lands at (3, -3).
    painter.translate(ShadowOffset());
    paint();
    painter.setTransform(unmoved);
}

void DrawingPipeline::DrawShadow(const QPainterPath& outline) const
{
    if (element.shadowOn == 0)
        return;
    // Only a no-fill flag of exactly 1 drops the shadow's fill; the shape's own fill needs 0.
    if (element.fillPattern != FillPattern::None && element.noFill != 1)
        AtShadowOffset([&] { BoundedPaint::FillPath(painter, outline, ShadowColor()); });
    else if (element.penWidth > 0)
        AtShadowOffset([&] { BoundedPaint::StrokePath(painter, outline, ShadowPen(DashStyle::Solid)); });
}

void DrawingPipeline::StrokeShadow(const QPainterPath& path, std::int32_t dashStyle) const
{
    if (element.shadowOn != 0)
        AtShadowOffset([&] { BoundedPaint::StrokePath(painter, path, ShadowPen(dashStyle)); });
}

void DrawingPipeline::Fill(std::int32_t fillKind, const QPainterPath& outline) const
{
    if (IsFilled())
        FillShape(painter, rect, element.fillPattern, element.fillColor, element.patternColor, fillKind, {},
                  &outline);
}

void DrawingPipeline::Stroke(const QPainterPath& outline) const
{
    if (element.penWidth > 0)
        BoundedPaint::StrokePath(painter, outline, OutlinePen());
}

void DrawingPipeline::DrawShape(const QPainterPath& outline, std::int32_t fillKind) const
{
    // Each step paints over the one before, so the outline stays whole on top of the fill and the
    // shadow lies beneath both.
    DrawShadow(outline);
    Fill(fillKind, outline);
    Stroke(outline);
}
