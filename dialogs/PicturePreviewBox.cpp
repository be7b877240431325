/*
 * Holds a copy of the picture and, at each paint, scales and centres it inside the frame using
 * PicturePlace.
 */
#include "dialogs/PicturePreviewBox.h"

#include <QPainter>

CPicturePreviewBox::CPicturePreviewBox(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CPicturePreviewBox::SetPicture(const QImage& newPicture)
{
    picture = newPicture;
    update();
}

QRect CPicturePreviewBox::PicturePlace(const QSize& size, const QRect& box)
{
    // 64 bits keep the products of picture and box sides below from overflowing.
    const std::int64_t w = size.width();
    const std::int64_t h = size.height();
    std::int64_t width = w;
    std::int64_t height = h;
    if (w > box.width() || h > box.height()) {
        // The side that runs out of room first takes the box's full length.
        if (w * box.height() >= h * box.width()) {
            // A 400 x 200 picture in a 100 x 100 box compares 40000 with 20000, so the width
            // becomes 100 and the height 100 * 200 / 400 = 50, with 25 left above.
            width = box.width();
            height = box.width() * h / w;
        } else {
            height = box.height();
            width = box.height() * w / h;
        }
    }
    return QRect(box.left() + int((box.width() - width) / 2), box.top() + int((box.height() - height) / 2),
                 int(width), int(height));
}

void CPicturePreviewBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // contentsRect() leaves out the frame, so the picture never covers the border.
    painter.drawImage(PicturePlace(picture.size(), contentsRect()), picture);
}
