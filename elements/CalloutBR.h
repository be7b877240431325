#pragma once

#include "elements/Element.h"

// A speech balloon whose tail points to the bottom right, below its box.
class CCalloutBR : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CCalloutBR() = default;
    CCalloutBR(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;
};
