/*
 * Draws a text label entirely by itself and handles its clicks and flashing. Setters store state
 * and, where the look changes, ask for a repaint; paintEvent then draws the frame, the background
 * and the text from that state. A single timer flips the flash phase that painting consults.
 * Clicks are settled by the link mode and the notify flag, which are set together.
 */
#include "view/Label.h"

#include "view/LabelAccessible.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int flashIntervalMs = 500;
constexpr int maxGradientBands = 100;

} // namespace

// The text colour is copied from the palette here, so a later palette change does not reach it.
// The accessibility factory is installed through a static, hence once per process, however many
// labels are made.
CLabel::CLabel(QWidget* parent)
    : QLabel(parent)
    , textColour(palette().color(QPalette::WindowText))
    , text3DColour(Qt::white)
    , gradientEndColour(Qt::black)
    , backgroundColour(Qt::black)
{
    // DrawLabelText passes the text to the painter as it stands, so markup in it must count as
    // ordinary characters.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Links and labels that tell their parent can be pressed by assistive tools too.
    static const bool accessible = (QAccessible::installFactory(&CLabelAccessible::Create), true);
    (void)accessible;
}

CLabel::CLabel(const QString& text, int controlId, QWidget* parent)
    : CLabel(parent)
{
    setText(text);
    this->controlId = controlId;
}

CLabel& CLabel::SetControlId(int id)
{
    controlId = id;
    return *this;
}

// Until the first call neither gradient nor solidBackground is set, and the label shows the
// palette's window colour.
CLabel& CLabel::SetBkColor(COLORREF colour, COLORREF endColour, bool gradient)
{
    backgroundColour = ColorRefToQColor(colour);
    gradientEndColour = ColorRefToQColor(endColour);
    this->gradient = gradient;
    solidBackground = !gradient;
    RedrawLabel();
    return *this;
}

CLabel& CLabel::SetTextColor(COLORREF colour)
{
    textColour = ColorRefToQColor(colour);
    RedrawLabel();
    return *this;
}

CLabel& CLabel::SetText(const QString& text)
{
    setText(text);
    RedrawLabel();
    return *this;
}

// Like the other single-attribute setters, this alters a copy of the current font, so chained
// calls add up: bold, then italic, gives both. SetLogFont replaces the whole font instead.
CLabel& CLabel::SetFontBold(bool bold)
{
    QFont changed = font();
    changed.setWeight(bold ? QFont::Bold : QFont::Normal);
    ChangeFont(changed);
    return *this;
}

CLabel& CLabel::SetFontName(const QString& face)
{
    QFont changed = font();
    changed.setFamily(face);
    ChangeFont(changed);
    return *this;
}

CLabel& CLabel::SetFontUnderline(bool underline)
{
    QFont changed = font();
    changed.setUnderline(underline);
    ChangeFont(changed);
    return *this;
}

CLabel& CLabel::SetFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    ChangeFont(changed);
    return *this;
}

CLabel& CLabel::SetFontSize(int points)
{
    // A QFont point size must be above zero; other values leave the font alone and the chain goes
    // on.
    if (points <= 0)
        return *this;
    QFont changed = font();
    changed.setPointSize(points);
    ChangeFont(changed);
    return *this;
}

CLabel& CLabel::SetLogFont(const QFont& logicalFont)
{
    ChangeFont(logicalFont);
    return *this;
}

CLabel& CLabel::SetSunken(bool sunken)
{
    this->sunken = sunken;
    UpdateFrameMargins();
    return *this;
}

CLabel& CLabel::SetBorder(bool border)
{
    this->border = border;
    UpdateFrameMargins();
    return *this;
}

CLabel& CLabel::SetTransparent(bool transparent)
{
    this->transparent = transparent;
    // The attribute has to follow the flag: if Qt still took a transparent label for opaque, the
    // parent would not be repainted beneath it and old pixels would stay behind the text.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    RedrawLabel();
    return *this;
}

CLabel& CLabel::FlashText(bool flash)
{
    StartFlashing(FlashMode::Text, flash);
    return *this;
}

CLabel& CLabel::FlashBackground(bool flash)
{
    StartFlashing(FlashMode::Background, flash);
    return *this;
}

CLabel& CLabel::SetLink(bool link, bool notify)
{
    SetLinkMode(link ? LinkMode::Web : LinkMode::None, notify);
    return *this;
}

// Web and mail share one link mode, so the later call wins, and passing false here also ends a web
// link.
CLabel& CLabel::SetMailLink(bool link, bool notify)
{
    SetLinkMode(link ? LinkMode::Mail : LinkMode::None, notify);
    return *this;
}

CLabel& CLabel::SetLinkUrl(const QString& address)
{
    linkAddress = address;
    return *this;
}

CLabel& CLabel::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
    return *this;
}

CLabel& CLabel::SetText3D(bool on, bool raised)
{
    text3D = on;
    this->raised = raised;
    RedrawLabel();
    return *this;
}

CLabel& CLabel::SetText3DColor(COLORREF colour)
{
    text3DColour = ColorRefToQColor(colour);
    RedrawLabel();
    return *this;
}

CLabel& CLabel::SetRotation(int degrees, bool on)
{
    rotationDegrees = degrees;
    rotated = on;
    RedrawLabel();
    return *this;
}

QUrl CLabel::LinkTarget() const
{
    switch (linkMode) {
    case LinkMode::Web:
        // fromUserInput also takes an address without a scheme and completes it. Mail links use
        // the label's text and ignore linkAddress.
        return QUrl::fromUserInput(linkAddress.isEmpty() ? text() : linkAddress);
    case LinkMode::Mail:
        return QUrl(QStringLiteral("mailto:") + text());
    case LinkMode::None:
        break;
    }
    return QUrl();
}

// Draws nothing when the width or maxBands is zero or less. With 100 bands a width of 205 gives
// bands of 2 pixels and a last one of 7; a width of 40 gives 40 bands of 1 pixel.
void CLabel::DrawGradient(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to,
                          int maxBands)
{
    const int width = rect.width();
    const int bands = std::min(maxBands, width);
    if (bands <= 0)
        return;
    const int divisor = bands > 1 ? bands : 1;

    // Each component runs in fixed point with 8 fractional bits, so the steps add up evenly.
    int red = from.red() * 256;
    int green = from.green() * 256;
    int blue = from.blue() * 256;
    // Over 100 bands, red from 0 to 255 steps by 652, so the last band has 99 * 652 / 256 = 252,
    // just short of the end colour. Division rounds toward zero, so a falling component does not
    // pass its end value either.
    const int redStep = (to.red() - from.red()) * 256 / divisor;
    const int greenStep = (to.green() - from.green()) * 256 / divisor;
    const int blueStep = (to.blue() - from.blue()) * 256 / divisor;

    const int bandWidth = width / divisor;
    int x = rect.left();
    for (int band = 0; band < bands; ++band) {
        // The last band takes what the division left over.
        const int bandRight = band == bands - 1 ? rect.left() + width : x + bandWidth;
        painter.fillRect(QRect(x, rect.top(), bandRight - x, rect.height()),
                         QColor(red / 256, green / 256, blue / 256));
        x = bandRight;
        red += redStep;
        green += greenStep;
        blue += blueStep;
    }
}

// The frame comes before the clip because it lies in the margins outside contentsRect. The clip
// then keeps the text, rotated text above all, from running over it. In the hidden phase of a text
// flash the background is already drawn, which leaves the text's place blank.
void CLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawFrame(painter);
    const QRect client = contentsRect();
    painter.setClipRect(client);
    if (!transparent)
        DrawBackground(painter, client);
    if (flashMode == FlashMode::Text && !flashVisible)
        return;
    DrawLabelText(painter, client);
}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Click();
    QLabel::mousePressEvent(event);
}

void CLabel::Click()
{
    // Notify mode takes precedence, so a label that also has a link leaves opening it to the
    // receiver.
    if (notifyParent)
        emit notified(controlId, NM_LABELCLICK);
    else if (linkMode != LinkMode::None)
        QDesktopServices::openUrl(LinkTarget());
}

void CLabel::timerEvent(QTimerEvent* event)
{
    // Timers other than the flash timer belong to the base class.
    if (event->timerId() != flashTimer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    flashVisible = !flashVisible;
    RedrawLabel();
}

void CLabel::RedrawLabel()
{
    // A transparent label is not opaque to Qt, which then repaints the parent beneath it too.
    update();
}

void CLabel::ChangeFont(const QFont& newFont)
{
    setFont(newFont);
    RedrawLabel();
}

void CLabel::SetLinkMode(LinkMode mode, bool notify)
{
    linkMode = mode;
    notifyParent = notify;
    setAttribute(Qt::WA_TransparentForMouseEvents, mode == LinkMode::None);
}

// Both kinds of flashing share one timer and one mode, so starting one replaces the other. The
// hidden phase comes first, which makes the effect visible at once instead of after 500 ms.
void CLabel::StartFlashing(FlashMode mode, bool flash)
{
    flashTimer.stop();
    if (flash) {
        flashVisible = false;
        flashTimer.start(flashIntervalMs, this);
        flashMode = mode;
    } else {
        // Stopping either kind of flashing shows the label as it is, never stuck in its hidden phase.
        flashMode = FlashMode::None;
    }
    RedrawLabel();
}

// The margins must equal the width DrawFrame paints. With both edges on, a label of 100 by 20
// keeps a text area of 96 by 16.
void CLabel::UpdateFrameMargins()
{
    const int margin = (border ? 1 : 0) + (sunken ? 1 : 0);
    setContentsMargins(margin, margin, margin, margin);
}

void CLabel::DrawFrame(QPainter& painter) const
{
    QRect outer = rect();
    if (border) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than its rectangle each way, so the size is
        // reduced by one to stay inside the label. The sunken edge then goes just within the
        // border.
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
        outer.adjust(1, 1, -1, -1);
    }
    if (sunken)
        qDrawShadePanel(&painter, outer, palette(), true, 1);
}

// The hidden flash phase outranks both gradient and solid colour. A transparent label does not get
// here, so flashing its background shows nothing.
void CLabel::DrawBackground(QPainter& painter, const QRect& client) const
{
    const QColor face = palette().color(QPalette::Window);
    if (flashMode == FlashMode::Background && !flashVisible)
        painter.fillRect(client, face);
    else if (gradient)
        DrawGradient(painter, client, backgroundColour, gradientEndColour, maxGradientBands);
    else
        painter.fillRect(client, solidBackground ? backgroundColour : face);
}

void CLabel::DrawLabelText(QPainter& painter, const QRect& client) const
{
    const QString shown = text();
    painter.setFont(font());
    painter.setPen(textColour);
    // Rotated text ignores alignment, wrapping and the 3-D copy. Qt turns clockwise for positive
    // angles, hence the minus sign: 90 degrees makes the text run upwards from the centre.
    if (rotated) {
        painter.translate(client.left() + client.width() / 2, client.top() + client.height() / 2);
        painter.rotate(-rotationDegrees);
        painter.drawText(QPoint(0, 0), shown);
        return;
    }
    const int flags = TextFlags();
    painter.drawText(client, flags, shown);
    // Drawn second, the 3-D copy lies on top of the text wherever the two overlap.
    if (text3D) {
        const int offset = raised ? 1 : -1;
        painter.setPen(text3DColour);
        painter.drawText(client.translated(offset, offset), flags, shown);
    }
}

// A vertically centred label is centred horizontally whatever its own horizontal alignment. The
// single-line flag would turn line breaks into spaces, so a text with breaks goes without it and
// starts at the top. In the other branch bottom alignment counts as top.
int CLabel::TextFlags() const
{
    const QString shown = text();
    int flags;
    if (alignment() & Qt::AlignVCenter) {
        flags = shown.contains(QLatin1Char('\n')) ? Qt::AlignHCenter | Qt::AlignTop
                                                  : Qt::AlignCenter | Qt::TextSingleLine;
    } else {
        flags = static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        if (wordWrap())
            flags |= Qt::TextWordWrap;
    }
    if (shown.contains(QLatin1Char('\t')))
        flags |= Qt::TextExpandTabs;
    return flags;
}
