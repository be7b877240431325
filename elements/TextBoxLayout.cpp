#include "elements/TextBoxLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t centreAlignment = 1;
constexpr std::int32_t farAlignment = 2;
// Where a box side sets no limit, lines are laid out this long.
constexpr qreal unlimited = 1e7;
const QChar ellipsis(0x2026);

// Every stored line break (CR LF, CR or LF) becomes the separator Qt's layout breaks at.
QString WithLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Where a piece of the given length starts inside the given room; near (0) and any unknown value
// start at the beginning.
qreal Offset(std::int32_t alignment, qreal room, qreal length)
{
    switch (alignment) {
    case centreAlignment:
        return (room - length) / 2;
    case farAlignment:
        return room - length;
    default:
        return 0;
    }
}

struct BrokenLine
{
    int start;
    int length;
};

std::vector<BrokenLine> BreakLines(const QString& text, const QFont& font, const QPaintDevice& device,
                                   qreal width)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(&device));
    QTextOption option;
    option.setWrapMode(width < unlimited ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    std::vector<BrokenLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

// The line as drawn: without its trailing separator or blanks.
QString Visible(QString text)
{
    while (!text.isEmpty() && (text.back() == QChar::LineSeparator || text.back().isSpace()))
        text.chop(1);
    return text;
}

// The longest start of the line's paragraph that fits the width together with an ellipsis.
QString WithEllipsis(const QString& paragraph, const QFontMetricsF& metrics, qreal width)
{
    int low = 0;
    int high = int(paragraph.size());
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(Visible(paragraph.left(middle)) + ellipsis) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return Visible(paragraph.left(low)) + ellipsis;
}

} // namespace

TextBoxLayout::TextBoxLayout(const QString& text, const QFont& font, const QPaintDevice& device,
                             const QSizeF& box, std::int32_t hAlign, std::int32_t vAlign)
    : font(font)
    , box(box)
{
    Arrange(WithLineSeparators(text), device, hAlign, vAlign);
}

void TextBoxLayout::Arrange(const QString& text, const QPaintDevice& device, std::int32_t hAlign,
                            std::int32_t vAlign)
{
    const qreal width = box.width() > 0 ? box.width() : unlimited;
    const QFontMetricsF metrics(font, &device);
    const std::vector<BrokenLine> broken = BreakLines(text, font, device, width);
    std::size_t shown = broken.size();
    if (box.height() > 0) {
        // Whole lines only, but never less than the first, which the box then clips.
        const auto fitting = std::size_t(std::floor(box.height() / metrics.lineSpacing() + 1e-9));
        shown = std::min(shown, std::max<std::size_t>(fitting, 1));
    }
    const qreal blockTop = Offset(vAlign, std::max<qreal>(box.height(), 0), shown * metrics.lineSpacing());
    for (std::size_t i = 0; i < shown; ++i) {
        QString line = Visible(text.mid(broken[i].start, broken[i].length));
        if (i + 1 == shown && shown < broken.size()) {
            const qsizetype paragraphEnd = text.indexOf(QChar::LineSeparator, broken[i].start);
            const QString paragraph =
                text.mid(broken[i].start, paragraphEnd < 0 ? -1 : paragraphEnd - broken[i].start);
            line = WithEllipsis(paragraph, metrics, width);
        }
        const qreal x = Offset(hAlign, std::max<qreal>(box.width(), 0), metrics.horizontalAdvance(line));
        lines.push_back({line, QPointF(x, blockTop + i * metrics.lineSpacing() + metrics.ascent())});
    }
}

void TextBoxLayout::Draw(QPainter& painter, const QPointF& topLeft) const
{
    painter.save();
    if (box.width() > 0 && box.height() > 0)
        painter.setClipRect(QRectF(topLeft, box), Qt::IntersectClip);
    painter.setFont(font);
    for (const Line& line : lines)
        painter.drawText(topLeft + line.baseline, line.text);
    painter.restore();
}
