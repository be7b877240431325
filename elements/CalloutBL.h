#pragma once

#include "elements/Element.h"

// A speech balloon whose tail points to the bottom left, below its box.
class CCalloutBL : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CCalloutBL() = default;
    CCalloutBL(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
