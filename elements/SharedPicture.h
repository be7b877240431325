#pragma once

#include <QImage>

#include <memory>

// The pixels of a picture element, held once and shared by the element and every clone made
// from it (the undo history). A change made through Edit shows in every holder, whatever the
// image's own implicit sharing does; the pixels go with their last holder. Copy gives a holder
// with pixels of its own.
class SharedPicture
{
public:
    // No picture.
    SharedPicture();
    explicit SharedPicture(QImage image);

    const QImage& operator*() const { return *image; }
    const QImage* operator->() const { return image.get(); }
    // The pixels to change in place, for every holder.
    QImage& Edit() { return *image; }

    // A new holder with a copy of the pixels.
    SharedPicture Copy() const;
    bool SharesWith(const SharedPicture& other) const { return image == other.image; }
    // How many holders share these pixels.
    long HolderCount() const { return image.use_count(); }

private:
    std::shared_ptr<QImage> image;
};
