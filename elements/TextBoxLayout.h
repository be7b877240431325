#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

// A text laid out in a box as the text element shows it: broken into lines at word boundaries
// (inside a word that is longer than a line) and at its own line breaks, each line aligned
// horizontally, the block of lines aligned vertically, and, when the lines do not all fit, the
// last line that fits ending with an ellipsis. A box side of 0 or less sets no limit that way.
//
// Layout takes time that grows with the text, and Qt's line breaking grows with the square of a
// run without a break opportunity; stored texts may hold any number of characters. So only the
// first maxCharacters are laid out, a run of more than maxRun characters is cut after them, and
// no more lines are made than the box can show; text cut off ends the last line shown with an
// ellipsis, as text beyond the box does. No card shows text anywhere near these lengths.
class TextBoxLayout
{
public:
    static constexpr qsizetype maxCharacters = 8192;
    static constexpr qsizetype maxRun = 256;

    // Alignments: 0 near, 1 centre, 2 far; any other value near.
    TextBoxLayout(const QString& text, const QFont& font, const QPaintDevice& device, const QSizeF& box,
                  std::int32_t hAlign, std::int32_t vAlign);

    // Draws the lines in this layout's font with the painter's pen, the box's top-left corner at
    // topLeft, clipped to the box; lines that fall outside the painter's device are skipped.
    void Draw(QPainter& painter, const QPointF& topLeft) const;

private:
    struct Line
    {
        QString text;
        qreal top; // the top of the line, relative to the box
    };

    void Arrange(const QString& text, const QPaintDevice& device, std::int32_t vAlign);

    QFont font;
    QSizeF box;
    std::int32_t hAlign;
    qreal ascent = 0;
    qreal lineSpacing = 0;
    std::vector<Line> lines;
};
