#pragma once

#include "elements/Rectangle.h"

// A rectangle that counts its drawings, to show which elements a paint drew.
class CountingRectangle : public CRectangle
{
public:
    using CRectangle::CRectangle;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override
    {
        ++drawings;
        CRectangle::DrawInCell(painter, cellShift);
    }
    int drawings = 0;
};
