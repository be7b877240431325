#pragma once

#include "elements/Element.h"

// A block arrow pointing left.
class CShapeArrowL : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CShapeArrowL() = default;
    CShapeArrowL(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
