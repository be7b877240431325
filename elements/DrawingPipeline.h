#pragma once

#include "elements/Element.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cstdint>

// One drawing of one element, in the order every element kind follows. Constructing it folds
// the element's opacity into the alpha of its line, fill and pattern colours (the fields keep
// the folded alpha), lays the element's rectangle out in the card cell, turns the painter about
// the laid-out rectangle's centre and switches anti-aliasing on. The element then draws its
// shadow, fill and outline through it. Destroying it gives the painter back its state, transform
// included: zoom, scroll and print scale stay the caller's.
class DrawingPipeline
{
public:
    // Turns by the element's rotation, counter-clockwise as seen.
    DrawingPipeline(CElement& element, QPainter& painter, const QPointF& cellShift);
    // Turns by the given degrees instead; 0 leaves the painter unturned.
    DrawingPipeline(CElement& element, QPainter& painter, const QPointF& cellShift, double rotation);
    ~DrawingPipeline();

    DrawingPipeline(const DrawingPipeline&) = delete;
    DrawingPipeline& operator=(const DrawingPipeline&) = delete;

    // The turn it gives the painter: by the angle about the centre, counter-clockwise as seen on
    // a surface whose y axis points down.
    static QTransform TurnAbout(const QPointF& centre, double degrees);

    QPainter& Painter() const { return painter; }
    // The element's rectangle moved into the cell: x0, y0, W, H in card units.
    const QRectF& Rect() const { return rect; }
    // How far the cell moves the element.
    QPointF CellShift() const { return cellShift; }
    // The shadow's offset in the element's own, unturned coordinates.
    QPointF ShadowOffset() const;
    // The shadow colour at the shadow's alpha (its low byte).
    QColor ShadowColor() const;
    // Line colour, pen width and dash style.
    QPen OutlinePen() const;
    // The shadow colour at the element's pen width.
    QPen ShadowPen(std::int32_t dashStyle) const;

    // The shadow of a closed outline, when the shadow is on: the outline moved by the shadow's
    // offset, filled with the shadow colour unless the element is unfilled, else stroked in it
    // when the pen has width. A shadow is never patterned.
    void DrawShadow(const QPainterPath& outline) const;
    // The shadow of a line, when the shadow is on: the path moved by the shadow's offset, stroked
    // with the shadow pen whatever the pen width.
    void StrokeShadow(const QPainterPath& path, std::int32_t dashStyle) const;
    // The fill pattern inside the shape, unless the element is unfilled.
    void Fill(std::int32_t fillKind, const QPainterPath& outline) const;
    // The outline with the outline pen, when the pen has width.
    void Stroke(const QPainterPath& outline) const;
    // Shadow, fill and outline of a shape.
    void DrawShape(const QPainterPath& outline, std::int32_t fillKind) const;

private:
    bool IsFilled() const;
    // Paints with the painter moved by the shadow's offset, so that the path is not copied.
    template <typename Paint>
    void AtShadowOffset(Paint paint) const;

    CElement& element;
    QPainter& painter;
    QPointF cellShift;
    QRectF rect;
};
