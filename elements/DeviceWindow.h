#pragma once

#include <QPainter>
#include <QRectF>
#include <QTransform>

// What of the plane can show on a painter's device, in device pixels: the device and a rim of two
// pixels for smoothing. Qt's rasterizer walks every scanline an edge spans, seen or not, so
// geometry that reaches farther beyond it than the margin (four times the device's larger side)
// is cut to it before painting; nearer geometry reaches the painter as it is. A device without a
// size (a recording) is not bounded: nothing is cut for it.
class DeviceWindow
{
public:
    explicit DeviceWindow(const QPainter& painter);

    // From the painter's coordinates to device pixels.
    const QTransform& ToDevice() const { return toDevice; }
    // From device pixels back to the painter's coordinates.
    const QTransform& FromDevice() const { return fromDevice; }
    bool IsBounded() const { return bounded; }
    const QRectF& Rect() const { return window; }
    // How far geometry may reach beyond the window before it is cut.
    double Margin() const { return margin; }
    // Device pixels per unit of the painter's coordinates, along the axis that stretches most.
    double Scale() const;

private:
    QTransform toDevice;
    QTransform fromDevice;
    QRectF window;
    double margin = 0;
    bool bounded = false;
};
