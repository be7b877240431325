/*
 * Declares an element that is copied and drawn through CElement's virtual methods.
 */
#pragma once

#include "elements/Element.h"

// An ellipse inscribed in its box.
class CCircle : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Skips the pen width and element type that the two-point constructor sets.
    CCircle() = default;
    CCircle(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
