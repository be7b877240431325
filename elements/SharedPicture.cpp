#include "elements/SharedPicture.h"

#include <utility>

SharedPicture::SharedPicture()
    : image(std::make_shared<QImage>())
{}

SharedPicture::SharedPicture(QImage image)
    : image(std::make_shared<QImage>(std::move(image)))
{}

SharedPicture SharedPicture::Copy() const
{
    // QImage::copy makes pixels of its own at once; a plain copy of the image would only share
    // them until the first change.
    return SharedPicture(image->copy());
}
