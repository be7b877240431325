#include "elements/TextBoxLayout.h"

#include "elements/BoundedPaint.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The part of the text to lay out (see TextBoxLayout), and whether anything was cut off.
std::pair<QString, bool> ForLayout(const QString& text)
{
    QString kept = text.left(TextBoxLayout::maxCharacters);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, kept);
    qsizetype runStart = 0;
    for (qsizetype next = breaks.toNextBoundary(); next != -1; next = breaks.toNextBoundary()) {
        if (next - runStart > TextBoxLayout::maxRun) {
            kept.truncate(runStart + TextBoxLayout::maxRun);
            return {kept, true};
        }
        runStart = next;
    }
    return {kept, kept.size() < text.size()};
}

struct BrokenLine
{
    int start;
    int length;
};

// The first lines, at most maxLines of them.
std::vector<BrokenLine> BreakLines(const QString& text, const QFont& font, const QPaintDevice& device,
                                   qreal width, std::size_t maxLines)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(&device));
    QTextOption option;
    option.setWrapMode(width < unlimited ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    std::vector<BrokenLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < maxLines;
         line = layout.createLine()) {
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
    , hAlign(hAlign)
{
    Arrange(WithLineSeparators(text), device, vAlign);
}

void TextBoxLayout::Arrange(const QString& text, const QPaintDevice& device, std::int32_t vAlign)
{
    const qreal width = box.width() > 0 ? box.width() : unlimited;
    const QFontMetricsF metrics(font, &device);
    ascent = metrics.ascent();
    lineSpacing = metrics.lineSpacing();
    const auto [laidOut, cut] = ForLayout(text);
    // Whole lines only, but never less than the first, which the box then clips; one line more
    // tells whether the text goes on.
    std::size_t fitting = std::numeric_limits<std::size_t>::max() - 1;
    if (box.height() > 0)
        fitting = std::max<std::size_t>(std::size_t(std::floor(box.height() / lineSpacing + 1e-9)), 1);
    const std::vector<BrokenLine> broken = BreakLines(laidOut, font, device, width, fitting + 1);
    const std::size_t shown = std::min(broken.size(), fitting);
    const bool more = shown < broken.size() || cut;
    const qreal blockTop = Offset(vAlign, std::max<qreal>(box.height(), 0), shown * lineSpacing);
    for (std::size_t i = 0; i < shown; ++i) {
        QString line = Visible(laidOut.mid(broken[i].start, broken[i].length));
        if (i + 1 == shown && more) {
            const qsizetype paragraphEnd = laidOut.indexOf(QChar::LineSeparator, broken[i].start);
            const QString paragraph =
                laidOut.mid(broken[i].start, paragraphEnd < 0 ? -1 : paragraphEnd - broken[i].start);
            line = WithEllipsis(paragraph, metrics, width);
        }
        lines.push_back({line, blockTop + i * lineSpacing});
    }
}

void TextBoxLayout::Draw(QPainter& painter, const QPointF& topLeft) const
{
    painter.save();
    if (box.width() > 0 && box.height() > 0) {
        QPainterPath clip;
        clip.addRect(QRectF(topLeft, box));
        BoundedPaint::ClipToPath(painter, clip);
    }
    painter.setFont(font);
    // The rows of the painter's coordinates that can show on its device, a line's height wider
    // for glyphs reaching beyond their line.
    bool invertible = false;
    const QTransform fromDevice = painter.combinedTransform().inverted(&invertible);
    const QPaintDevice* device = painter.device();
    const QRectF seen = fromDevice.mapRect(QRectF(0, 0, device->width(), device->height()));
    const bool bounded = invertible && device->width() > 0 && device->height() > 0;
    const QFontMetricsF metrics(font, device);
    for (const Line& line : lines) {
        const qreal top = topLeft.y() + line.top;
        if (bounded && (top + 2 * lineSpacing < seen.top() || top - lineSpacing > seen.bottom()))
            continue;
        const qreal x = Offset(hAlign, std::max<qreal>(box.width(), 0), metrics.horizontalAdvance(line.text));
        painter.drawText(QPointF(topLeft.x() + x, top + ascent), line.text);
    }
    painter.restore();
}
