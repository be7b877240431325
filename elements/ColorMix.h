#pragma once

#include <QColor>

// The colour a share of the way from one colour to another, channel by channel, alpha included:
// share 0 gives from, 1 gives to.
inline QColor MixColors(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}
