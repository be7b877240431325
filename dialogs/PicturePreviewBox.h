#pragma once

#include <QFrame>
#include <QImage>

// The preview box of the picture file dialog: the picture at its own size when it fits, else
// shrunk to fit the box in proportion, always centred; empty without a picture.
class CPicturePreviewBox : public QFrame
{
    Q_OBJECT

public:
    explicit CPicturePreviewBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture; }

    // Where a picture of that size lies in a box of that size.
    static QRect PicturePlace(const QSize& picture, const QRect& box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture;
};
