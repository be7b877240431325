#include "elements/KvImage.h"

#include "elements/PicturePixels.h"
#include "framework/Archive.h"

const CRuntimeClass CKvImage::runtimeClass = CRuntimeClass::Of<CKvImage>("CKvImage");

std::unique_ptr<CElement> CKvImage::Clone() const
{
    return CloneSharingPixels();
}

std::unique_ptr<CKvImage> CKvImage::CloneWithPixels() const
{
    auto clone = CloneSharingPixels();
    clone->picture = picture.copy();
    return clone;
}

std::unique_ptr<CKvImage> CKvImage::CloneSharingPixels() const
{
    auto clone = CloneAttributes(*this);
    clone->picWidth = picWidth;
    clone->picHeight = picHeight;
    clone->hasTransparency = hasTransparency;
    clone->picture = picture;
    return clone;
}

void CKvImage::SetPicture(const QImage& image)
{
    picture = PicturePixels::ToArgb(image);
    picWidth = picture.width();
    picHeight = picture.height();
    hasTransparency = PicturePixels::HasTransparentPixel(picture);
}

void CKvImage::Serialize(CArchive& archive)
{
    CElement::Serialize(archive);
    if (archive.IsStoring()) {
        PicturePixels::Store(archive, picture);
        picWidth = picture.width();
        picHeight = picture.height();
    } else {
        SetPicture(PicturePixels::Load(archive));
    }
}
