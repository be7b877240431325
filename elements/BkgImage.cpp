#include "elements/BkgImage.h"

#include "elements/PicturePixels.h"
#include "framework/Archive.h"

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
        PicturePixels::Store(archive, picture);
    else
        picture = PicturePixels::Load(archive);
}
