/*
 * Keeps a background picture, converted to ARGB on construction, and draws it stretched to the
 * element's size. Loading and storing share Serialize, so both branches must keep the same record
 * order: base first, then pixels.
 */
#include "elements/BkgImage.h"

#include "elements/CardOrigin.h"
#include "elements/PicturePixels.h"
#include "framework/Archive.h"

#include <QPainter>

#include <cstdint>

const CRuntimeClass CBkgImage::runtimeClass = CRuntimeClass::Of<CBkgImage>("CBkgImage");

CBkgImage::CBkgImage(const QImage& bitmap, std::int32_t width, std::int32_t height)
    : CElement(Point(0, 0), Point(width, height), ElementType::BkgImage)
    , picture(PicturePixels::ToArgb(bitmap))
{}

std::unique_ptr<CElement> CBkgImage::Clone() const
{
    auto clone = CloneAttributes(*this);
    clone->picture = picture;
    return clone;
}

void CBkgImage::Serialize(CArchive& archive)
{
    CElement::Serialize(archive);
    if (archive.IsStoring())
        PicturePixels::Store(archive, *picture);
    else
        picture = SharedPicture(PicturePixels::Load(archive));
}

void CBkgImage::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    // The position of rect is left out on purpose of the corner; only its width and height enter
    // below.
    const QPointF corner = cellShift + CardOrigin.ToQPointF();
    // save and restore keep the smoothing hint from reaching whatever is painted next.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // 64 bits: the edges of a stored rectangle may lie far apart.
    const QSizeF size(double(std::int64_t(rect.right) - rect.left),
                      double(std::int64_t(rect.bottom) - rect.top));
    painter.drawImage(QRectF(corner, size), *picture);
    painter.restore();
}
