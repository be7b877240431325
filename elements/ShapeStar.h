#pragma once

#include "elements/Element.h"

// A five-pointed star centred in its box, its size set by the box's width alone.
class CShapeStar : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CShapeStar() = default;
    CShapeStar(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;

    // The star turns 90 degrees further than its rotation, so that at rotation 0 one point
    // stands straight up. Computed in double: any stored rotation is allowed.
    double DrawingRotation() const { return double(rotation) + 90.0; }
};
