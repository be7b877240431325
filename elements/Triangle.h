#pragma once

#include "elements/Element.h"

// A triangle standing on the bottom edge of its box, its tip at the top middle.
class CTriangle : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CTriangle() = default;
    CTriangle(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
