#pragma once

#include "elements/Element.h"

// A crescent moon open to the right, in the left half of its box.
class CShapeMoon : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CShapeMoon() = default;
    CShapeMoon(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
