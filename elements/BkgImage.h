#pragma once

#include "elements/Element.h"
#include "elements/SharedPicture.h"

#include <QImage>

// The background picture of a card side. It is always drawn at the card's corner; only the size
// of its rectangle matters. Clones share its pixels.
class CBkgImage : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Reading: no picture until the record brings one.
    CBkgImage() = default;
    // Takes the picture over, sized to the card: the rectangle (0, 0, width, height).
    CBkgImage(const QImage& bitmap, std::int32_t width, std::int32_t height);

    std::unique_ptr<CElement> Clone() const override;
    // The base record followed by the pixels.
    void Serialize(CArchive& archive) override;
    // The picture stretched to the rectangle's size at the corner of the card's cell, with no
    // opacity, rotation, shadow or outline.
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;

    SharedPicture picture; // Format_ARGB32
};
