#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPoint>

// A texture brush whose pixels sit on the device's pixels whatever the painter's transform: its
// pixel (0, 0) covers the device pixel at deviceOrigin. Hatches repeat their tile this way, and
// the path gradients paint the image they shade per device pixel.
QBrush DeviceTexture(const QImage& image, const QPainter& painter, const QPoint& deviceOrigin = {});
