#include "elements/LinearGradientFill.h"

#include "elements/ColorMix.h"

#include <QLinearGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The bell blend: the share of the second colour rises from the start to full strength at the
// focus and falls back to nothing at the end, each half along a normal distribution's S-curve.
constexpr double bellFocus = 0.5;
constexpr double bellScale = 1.0;
constexpr int bellStopsPerHalf = 16;
// How many standard deviations each half of the curve spans on either side of its turning point.
constexpr double bellSpread = 2.0;

double NormalCdf(double x)
{
    return 0.5 * (1.0 + std::erf(x / std::sqrt(2.0)));
}

// 0 at u = 0, 1 at u = 1, steepest at u = 0.5.
double BellRise(double u)
{
    const double low = NormalCdf(-bellSpread);
    const double high = NormalCdf(bellSpread);
    return (NormalCdf((2.0 * u - 1.0) * bellSpread) - low) / (high - low);
}

void AddBellStops(QLinearGradient& gradient, const QColor& first, const QColor& second)
{
    for (int i = 0; i <= bellStopsPerHalf; ++i) {
        const double u = double(i) / bellStopsPerHalf;
        const QColor color = MixColors(first, second, bellScale * BellRise(u));
        gradient.setColorAt(bellFocus * u, color);
        if (i < bellStopsPerHalf)
            gradient.setColorAt(1.0 - (1.0 - bellFocus) * u, color);
    }
}

// The gradient's line in the unit square that the brush transform stretches onto the rectangle.
QLinearGradient UnitGradient(LinearGradientMode mode)
{
    switch (mode) {
    case LinearGradientMode::Vertical:
        return QLinearGradient(0, 0, 0, 1);
    case LinearGradientMode::ForwardDiagonal:
        return QLinearGradient(0, 0, 1, 1);
    case LinearGradientMode::BackwardDiagonal:
        return QLinearGradient(1, 0, 0, 1);
    case LinearGradientMode::Horizontal:
        break;
    }
    return QLinearGradient(0, 0, 1, 0);
}

// The repeats of the unit gradient that cover the area (in the rectangle's units, the
// rectangle being size), written out one after another and padded beyond them; a gradient
// that would need very many stays repeating.
void Unroll(QLinearGradient& gradient, const QRectF& area, const QSizeF& size)
{
    constexpr double mostRepeats = 16;
    const QPointF start = gradient.start();
    const QPointF step = gradient.finalStop() - start;
    const double length = QPointF::dotProduct(step, step);
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const QPointF& corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        const QPointF unit(corner.x() / size.width(), corner.y() / size.height());
        const double at = QPointF::dotProduct(unit - start, step) / length;
        low = std::min(low, at);
        high = std::max(high, at);
    }
    const double from = std::floor(low);
    const double to = std::max(std::ceil(high), from + 1);
    if (!std::isfinite(from) || !std::isfinite(to) || to - from > mostRepeats)
        return;
    const QGradientStops once = gradient.stops();
    QGradientStops unrolled;
    const int repeats = int(to - from);
    for (int repeat = 0; repeat < repeats; ++repeat)
        for (const QGradientStop& stop : once) {
            // Where one repeat ends the next begins: its end stop steps back a hair so that both
            // colours meet at the seam.
            const double within = repeat + 1 < repeats && stop.first >= 1.0 ? 1.0 - 1e-6 : stop.first;
            unrolled.push_back({(repeat + within) / repeats, stop.second});
        }
    gradient.setStops(unrolled);
    gradient.setStart(start + from * step);
    gradient.setFinalStop(start + to * step);
    gradient.setSpread(QGradient::PadSpread);
}

} // namespace

QBrush LinearGradientFill::Brush(const QRectF& rect, LinearGradientMode mode, const QColor& first,
                                 const QColor& second, bool bellBlend, const QRectF* filled)
{
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return QBrush(Qt::NoBrush);
    QLinearGradient gradient = UnitGradient(mode);
    gradient.setSpread(QGradient::RepeatSpread);
    if (bellBlend) {
        AddBellStops(gradient, first, second);
    } else {
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
    }
    if (filled != nullptr)
        Unroll(gradient, filled->translated(-rect.topLeft()), rect.size());
    QBrush brush(gradient);
    brush.setTransform(QTransform(rect.width(), 0, 0, rect.height(), rect.x(), rect.y()));
    return brush;
}
