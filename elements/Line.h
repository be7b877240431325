#pragma once

#include "elements/Element.h"

// A straight line along one edge or diagonal of its box. It is never filled and never turned.
class CLine : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CLine() = default;
    CLine(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
    // The base record followed by the direction.
    void Serialize(CArchive& archive) override;

    // The directions: the top edge, the left edge; 2 the rising diagonal, 3 (and any other value)
    // the falling diagonal from the top-left corner.
    static constexpr std::int32_t horizontal = 0;
    static constexpr std::int32_t vertical = 1;

    std::int32_t lineDirection = horizontal;
};
