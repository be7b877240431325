#include "elements/OutlinePen.h"

#include <QList>

namespace {

// Mitred corners stay sharp up to this ratio of miter length to pen width (a star's tips).
constexpr qreal miterLimit = 10.0;

QList<qreal> DashPattern(std::int32_t dashStyle)
{
    switch (dashStyle) {
    case DashStyle::Dash:
        return {3, 1};
    case DashStyle::Dot:
        return {1, 1};
    case DashStyle::DashDot:
        return {3, 1, 1, 1};
    case DashStyle::DashDotDot:
        return {3, 1, 1, 1, 1, 1};
    default:
        return {};
    }
}

} // namespace

QPen OutlinePen(const QColor& color, std::int32_t width, std::int32_t dashStyle)
{
    QPen pen(color, width > 0 ? qreal(width) : 0.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(miterLimit);
    const QList<qreal> pattern = DashPattern(dashStyle);
    if (!pattern.isEmpty())
        pen.setDashPattern(pattern);
    return pen;
}
