#pragma once

#include "elements/Element.h"

// A block arrow pointing right.
class CShapeArrowR : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CShapeArrowR() = default;
    CShapeArrowR(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
