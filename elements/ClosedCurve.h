#pragma once

#include "elements/PointListElement.h"

// A polygon drawn by hand and filled; its outline leaves the closing side open.
class CClosedCurve : public CPointListElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CClosedCurve() = default;
    CClosedCurve(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
