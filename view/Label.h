#pragma once

#include "framework/Colors.h"

#include <QBasicTimer>
#include <QColor>
#include <QLabel>
#include <QUrl>

class QPainter;

// The notification code a label in notify mode sends when it is clicked.
constexpr unsigned int NM_LABELCLICK = 0x8200;

// A static text with its own colours, a left-to-right gradient background, font setters, 3-D
// text, rotation, flashing and three click modes: open a web link, open a mail link, or tell the
// parent. Colours arrive as COLORREF values (0x00BBGGRR). Every setter returns the label so that
// calls chain.
//
// The text is laid out from the label's alignment and word wrap: a horizontal alignment with word
// wrap on or off; a vertically centred label shows one line centred both ways (or, when its text
// holds a line break, its lines centred horizontally from the top). Labels wrap by default.
//
// A label ignores the mouse (clicks reach what lies beneath it) until a web or mail link is set.
class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);
    CLabel(const QString& text, int controlId, QWidget* parent);

    // The id a notification carries, so that a parent can tell its labels apart.
    int ControlId() const { return controlId; }
    CLabel& SetControlId(int id);

    // A solid background, or with gradient a left-to-right gradient from colour to endColour.
    CLabel& SetBkColor(COLORREF colour, COLORREF endColour = 0, bool gradient = false);
    CLabel& SetTextColor(COLORREF colour);
    CLabel& SetText(const QString& text);

    CLabel& SetFontBold(bool bold);
    CLabel& SetFontName(const QString& face);
    CLabel& SetFontUnderline(bool underline);
    CLabel& SetFontItalic(bool italic);
    CLabel& SetFontSize(int points);
    CLabel& SetLogFont(const QFont& logicalFont);

    // A one-pixel sunken edge and a one-pixel border line, outside the text area.
    CLabel& SetSunken(bool sunken);
    CLabel& SetBorder(bool border);
    // A transparent label paints no background, so its parent shows through.
    CLabel& SetTransparent(bool transparent);

    // Hides the text, or the label's own background, every other 500 ms; false stops flashing.
    CLabel& FlashText(bool flash);
    CLabel& FlashBackground(bool flash);

    // A click opens the link address (the label's text when the address is empty), or with
    // SetMailLink a mail to the label's text. With notify a click only emits notified instead.
    CLabel& SetLink(bool link, bool notify);
    CLabel& SetMailLink(bool link, bool notify);
    CLabel& SetLinkUrl(const QString& address);
    CLabel& SetLinkCursor(const QCursor& cursor);

    // A second copy of the text in the 3-D colour, one pixel down and right when raised, else up
    // and left.
    CLabel& SetText3D(bool on, bool raised);
    CLabel& SetText3DColor(COLORREF colour);

    // Draws the text turned counter-clockwise by degrees, its baseline starting at the centre.
    CLabel& SetRotation(int degrees, bool on);

    // What a click opens in the current link mode; empty when the label is no link.
    QUrl LinkTarget() const;
    // Whether a click does anything: a link, or a label that tells its parent.
    bool IsClickable() const { return linkMode != LinkMode::None || notifyParent; }
    // What a left click does: tell the parent in notify mode, else open the link.
    void Click();

    // Fills rect with at most maxBands solid bands running from one colour to the other, in fixed
    // point with 8 fractional bits; a rectangle no wider than one band gets a single band.
    static void DrawGradient(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to,
                             int maxBands);

signals:
    // Emitted instead of opening a link when the label is in notify mode.
    void notified(int controlId, unsigned int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    enum class LinkMode
    {
        None,
        Web,
        Mail
    };
    enum class FlashMode
    {
        None,
        Text,
        Background
    };

    void RedrawLabel();
    void ChangeFont(const QFont& newFont);
    void SetLinkMode(LinkMode mode, bool notify);
    void StartFlashing(FlashMode mode, bool flash);
    void UpdateFrameMargins();
    void DrawFrame(QPainter& painter) const;
    void DrawBackground(QPainter& painter, const QRect& client) const;
    void DrawLabelText(QPainter& painter, const QRect& client) const;
    int TextFlags() const;

    int controlId = 0;
    QColor textColour;
    QColor text3DColour;
    QBasicTimer flashTimer;
    bool flashVisible = false;
    LinkMode linkMode = LinkMode::None;
    bool transparent = false;
    bool text3D = false;
    bool notifyParent = false;
    bool rotated = false;
    int rotationDegrees = 0;
    FlashMode flashMode = FlashMode::None;
    bool raised = false;
    bool sunken = false;
    bool border = false;
    bool gradient = false;
    bool solidBackground = false;
    QColor gradientEndColour;
    QColor backgroundColour;
    QString linkAddress;
};
