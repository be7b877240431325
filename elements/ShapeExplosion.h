#pragma once

#include "elements/Element.h"

// An explosion burst of 24 points around the centre of its box.
class CShapeExplosion : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CShapeExplosion() = default;
    CShapeExplosion(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
