/*
 * Declares an element that adds no data of its own to CElement; only its runtime class, its
 * cloning and its drawing are specific to it.
 */
#pragma once

#include "elements/Element.h"

// A parallelogram leaning to the right.
class CShapeParallelo : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CShapeParallelo() = default;
    CShapeParallelo(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
