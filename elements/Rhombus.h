#pragma once

#include "elements/Element.h"

// A diamond with its corners on the middles of its box's edges.
class CRhombus : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CRhombus() = default;
    CRhombus(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
