#include "elements/DeviceTexture.h"

#include <QTransform>

QBrush DeviceTexture(const QImage& image, const QPainter& painter, const QPoint& deviceOrigin)
{
    QBrush brush(image);
    // The brush's own transform is applied before the painter's, so undoing the painter's leaves
    // the texture in device pixels.
    brush.setTransform(QTransform::fromTranslate(deviceOrigin.x(), deviceOrigin.y()) *
                       painter.combinedTransform().inverted() *
                       QTransform::fromTranslate(-painter.brushOrigin().x(), -painter.brushOrigin().y()));
    return brush;
}
