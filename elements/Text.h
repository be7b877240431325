#pragma once

#include "elements/Element.h"

// A text drawn inside its box in the element's font, colour, alignments and direction. It has
// no outline and no fill; those attributes are carried and stored only.
class CText : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Reading: the base defaults with the default font; the record brings the rest.
    CText();
    // The text tool: empty text aligned top-left, shadow offsets 2 and 2.
    CText(const Point& from, const Point& to);

    std::unique_ptr<CElement> Clone() const override;
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;

    // 12-point normal "Arial Narrow", ANSI character set, swiss family.
    static LOGFONT DefaultFont();
};
