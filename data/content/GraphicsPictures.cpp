/*
 * Draws eight small icons with transparent backgrounds and returns them with their file names. The
 * icon functions know only a 100 x 100 grid and a painter; Draw supplies both, scales the grid to
 * pixels and converts the result. Within an icon later shapes cover earlier ones, so the order of
 * the calls is part of the drawing. Pen and brush carry over from one shape to the next until they
 * are set again.
 */
#include "data/content/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

// The edge in pixels. The icons are drawn in grid units, so changing this alone resizes them; at
// 150 one grid unit is 1.5 pixels.
constexpr int side = 150;
constexpr double pi = 3.14159265358979;

// A transparent square picture drawn by the function on a 100 x 100 grid.
QImage Draw(const std::function<void(QPainter&)>& draw)
{
    // Painting blends in premultiplied form, and the return converts to plain ARGB once the
    // painter has ended.
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 100.0, side / 100.0);
    draw(painter);
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// The gradient spans the whole grid, not the shape filled with it. A wall from y = 46 to 90
// therefore shows only the part from 46 to 90 percent of the way from light to dark.
QLinearGradient Shine(const QColor& light, const QColor& dark)
{
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

void Leaf(QPainter& painter)
{
    QPainterPath leaf;
    leaf.moveTo(18, 84);
    // One curve runs from the base at 18, 84 to the tip at 88, 10 and the next returns along the
    // other side, which closes the outline.
    leaf.cubicTo(14, 46, 44, 14, 88, 10);
    leaf.cubicTo(88, 54, 62, 86, 18, 84);
    painter.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 2.5));
    painter.setBrush(Shine(QColor(0x8B, 0xC3, 0x4A), QColor(0x2E, 0x7D, 0x32)));
    painter.drawPath(leaf);
    QPainterPath vein;
    vein.moveTo(10, 94);
    vein.cubicTo(34, 68, 56, 42, 82, 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xE8, 0xF5, 0xE9), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(vein);
    for (double t : {0.3, 0.5, 0.7}) {
        // Branch points are taken from the curve itself, so the side veins stay attached if the
        // main vein is reshaped.
        const QPointF from = vein.pointAtPercent(t);
        painter.drawLine(from, from + QPointF(16, 10));
        painter.drawLine(from, from + QPointF(-8, -16));
    }
}

void House(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC6, 0x28, 0x28));
    const QPointF roof[] = {{8, 48}, {50, 12}, {92, 48}};
    painter.drawPolygon(roof, 3);
    painter.setBrush(QColor(0x8D, 0x6E, 0x63));
    // Painted over the roof: its top at 18 rises above the slope, and its foot at 40 ends inside
    // the red area.
    painter.drawRect(QRectF(68, 18, 10, 22));
    painter.setBrush(Shine(QColor(0xFF, 0xF8, 0xE1), QColor(0xFF, 0xE0, 0xB2)));
    painter.setPen(QPen(QColor(0x5D, 0x40, 0x37), 2));
    // Starts at 46 and so covers the lowest edge of the roof, which reaches down to 48. Door and
    // windows follow with the same outline pen.
    painter.drawRect(QRectF(18, 46, 64, 44));
    painter.setBrush(QColor(0x4E, 0x34, 0x2E));
    painter.drawRect(QRectF(42, 62, 16, 28));
    painter.setBrush(QColor(0x81, 0xD4, 0xFA));
    painter.drawRect(QRectF(24, 54, 12, 12));
    painter.drawRect(QRectF(64, 54, 12, 12));
}

void Phone(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shine(QColor(0x42, 0xA5, 0xF5), QColor(0x15, 0x65, 0xC0)));
    painter.drawEllipse(QRectF(4, 4, 92, 92));
    QPainterPath handset;
    handset.moveTo(30, 24);
    handset.cubicTo(24, 30, 22, 40, 28, 52);
    handset.cubicTo(36, 66, 48, 76, 60, 76);
    handset.cubicTo(68, 76, 74, 72, 76, 66);
    handset.lineTo(66, 58);
    handset.cubicTo(62, 62, 58, 64, 54, 62);
    handset.cubicTo(46, 56, 42, 50, 40, 44);
    handset.cubicTo(40, 40, 42, 38, 46, 34);
    // Closes the shape with a straight edge from 46, 34 back to the start.
    handset.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(handset);
}

void Envelope(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x6A, 0x1B, 0x9A), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Shine(QColor(0xF3, 0xE5, 0xF5), QColor(0xE1, 0xBE, 0xE7)));
    painter.drawRoundedRect(QRectF(8, 22, 84, 58), 6, 6);
    painter.setBrush(Qt::NoBrush);
    const QPointF flap[] = {{10, 26}, {50, 56}, {90, 26}};
    painter.drawPolyline(flap, 3);
}

void Globe(QPainter& painter)
{
    // The centre lies up and to the left of the disc's own centre at 50, 50, which puts the
    // highlight there.
    QRadialGradient sea(QPointF(38, 34), 60);
    sea.setColorAt(0, QColor(0x80, 0xDE, 0xEA));
    sea.setColorAt(1, QColor(0x00, 0x83, 0x8F));
    painter.setPen(QPen(QColor(0x00, 0x60, 0x64), 2));
    painter.setBrush(sea);
    painter.drawEllipse(QRectF(8, 8, 84, 84));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.8));
    painter.drawEllipse(QRectF(30, 8, 40, 84));
    painter.drawLine(QPointF(50, 8), QPointF(50, 92));
    painter.drawLine(QPointF(8, 50), QPointF(92, 50));
    // At 20 units from the centre the disc reaches from about 13 to 87, so 16 to 84 keeps this
    // line and the one below inside the rim.
    painter.drawLine(QPointF(16, 30), QPointF(84, 30));
    painter.drawLine(QPointF(16, 70), QPointF(84, 70));
}

void CoffeeCup(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x79, 0x55, 0x48), 5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at -90 and sweeping 180 gives the right half of the ellipse, the handle.
    painter.drawArc(QRectF(66, 40, 24, 26), -90 * 16, 180 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shine(QColor(0xBC, 0xAA, 0xA4), QColor(0x6D, 0x4C, 0x41)));
    QPainterPath cup;
    cup.moveTo(14, 34);
    cup.lineTo(76, 34);
    cup.lineTo(70, 80);
    cup.cubicTo(68, 88, 22, 88, 20, 80);
    cup.closeSubpath();
    painter.drawPath(cup);
    painter.setBrush(QColor(0x4E, 0x34, 0x2E));
    // As wide as the cup's rim, 14 to 76, and centred on its height of 34, so the surface fits the
    // opening.
    painter.drawEllipse(QRectF(14, 29, 62, 10));
    painter.setPen(QPen(QColor(0xA1, 0x88, 0x7F), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (double x : {32.0, 45.0, 58.0}) {
        QPainterPath steam;
        steam.moveTo(x, 24);
        // Control points on opposite sides give an S-shaped wisp that ends straight above its
        // start.
        steam.cubicTo(x - 6, 18, x + 6, 12, x, 4);
        painter.drawPath(steam);
    }
}

void Camera(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shine(QColor(0x54, 0x6E, 0x7A), QColor(0x26, 0x32, 0x38)));
    painter.drawRoundedRect(QRectF(6, 28, 88, 58), 10, 10);
    // Overlaps the body by 6 units, so the two join without a gap.
    painter.drawRoundedRect(QRectF(32, 18, 36, 16), 4, 4);
    painter.setBrush(QColor(0xEC, 0xEF, 0xF1));
    painter.drawEllipse(QRectF(28, 36, 44, 44));
    QRadialGradient lens(QPointF(45, 52), 20);
    lens.setColorAt(0, QColor(0x90, 0xCA, 0xF9));
    lens.setColorAt(1, QColor(0x0D, 0x47, 0xA1));
    painter.setBrush(lens);
    // Shares its centre, 50, 58, with the larger pale circle, leaving a ring 6 units wide around
    // the lens.
    painter.drawEllipse(QRectF(34, 42, 32, 32));
    painter.setBrush(QColor(0xFF, 0xCA, 0x28));
    painter.drawEllipse(QRectF(78, 34, 8, 8));
}

// A star of that many points between the two radii around the centre, its first point upwards.
QPainterPath StarPath(int points, double outer, double inner, const QPointF& centre)
{
    QPainterPath star;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Steps by half the angle between two tips. The quarter turn taken off puts corner 0 at
        // the top, as y grows downwards.
        const double angle = pi * corner / points - pi / 2;
        // Even corners are tips and odd ones notches. With 5 points, radii 26 and 11 and centre
        // 50, 52, corner 0 is at 50, 26 and corner 1 near 56.5, 43.1.
        const double radius = corner % 2 ? inner : outer;
        const QPointF at = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        corner == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

void StarBadge(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shine(QColor(0xFF, 0xD5, 0x4F), QColor(0xF5, 0x7F, 0x17)));
    painter.drawPath(StarPath(12, 47, 40, QPointF(50, 50)));
    painter.setBrush(Qt::white);
    // A five-pointed star reaches 26 up but only about 21 down from its centre. Placing it at 52
    // makes it span roughly 26 to 73, close to the middle of the badge.
    painter.drawPath(StarPath(5, 26, 11, QPointF(50, 52)));
}

} // namespace

// The names end in .png because the format must keep the transparency, which JPEG cannot store.
std::vector<PictureFile> GraphicsPictures()
{
    return {
        {QStringLiteral("Camera.png"), Draw(Camera)},     {QStringLiteral("Coffee Cup.png"), Draw(CoffeeCup)},
        {QStringLiteral("Envelope.png"), Draw(Envelope)}, {QStringLiteral("Globe.png"), Draw(Globe)},
        {QStringLiteral("House.png"), Draw(House)},       {QStringLiteral("Leaf.png"), Draw(Leaf)},
        {QStringLiteral("Phone.png"), Draw(Phone)},       {QStringLiteral("Star Badge.png"), Draw(StarBadge)},
    };
}
