#pragma once

#include "elements/Element.h"

// A sun: the ellipse of its box with eight rays around it.
class CShapeSun : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CShapeSun() = default;
    CShapeSun(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
