/*
 * Gives the hand-drawn line its runtime class, and lets it clone and draw itself through a
 * CElement pointer.
 */
#pragma once

#include "elements/PointListElement.h"

// An open polyline drawn by hand; never filled.
class CFreehandLine : public CPointListElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Applies none of the pen and colour defaults that the two-point constructor sets.
    CFreehandLine() = default;
    CFreehandLine(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
