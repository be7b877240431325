#include "elements/LinearGradientFill.h"

#include "elements/ColorMix.h"

#include <QLinearGradient>
#include <QTransform>

#include <cmath>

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

} // namespace

QBrush LinearGradientFill::Brush(const QRectF& rect, LinearGradientMode mode, const QColor& first,
                                 const QColor& second, bool bellBlend, bool repeating)
{
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return QBrush(Qt::NoBrush);
    QLinearGradient gradient = UnitGradient(mode);
    gradient.setSpread(repeating ? QGradient::RepeatSpread : QGradient::PadSpread);
    if (bellBlend) {
        AddBellStops(gradient, first, second);
    } else {
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
    }
    QBrush brush(gradient);
    brush.setTransform(QTransform(rect.width(), 0, 0, rect.height(), rect.x(), rect.y()));
    return brush;
}
