/*
 * Paints nine opaque pictures of one fixed size and hands them out paired with their file names. A
 * painting function starts from a white canvas and then either layers translucent shapes with a
 * QPainter or computes the colour of each pixel through Shade from noise. Where grain is wanted it
 * comes last, after the painter has ended, because it rewrites the finished pixels in place. The
 * functions share nothing but the size constants and small helpers, so one design can change
 * without touching another. FindPicture then looks a picture up by name in such a list.
 */
#include "data/content/Noise.h"
#include "data/content/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Three pixels per card unit: a card of 350 x 200 hundredths of an inch gets 1050 x 600 pixels,
// which is 300 to the inch. Many positions below are plain pixel numbers, so a new size would not
// scale them.
constexpr int width = 1050;
constexpr int height = 600;
constexpr double pi = 3.14159265358979;

QImage Canvas()
{
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so it must be filled before anything translucent is
    // blended onto it.
    picture.fill(Qt::white);
    return picture;
}

// The stops run from 0 at the top edge to 1 at the bottom. fillRect takes the gradient as its own
// brush, so the painter's pen and brush stay as they were.
void FillVertical(QPainter& painter, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient gradient(0, 0, 0, height);
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    painter.fillRect(QRect(0, 0, width, height), gradient);
}

// Changes every pixel by what the function gives for its place.
void Shade(QImage& picture, const std::function<QRgb(int x, int y, QRgb pixel)>& shade)
{
    for (int y = 0; y < picture.height(); ++y) {
        // The cast holds only for formats of 32 bits a pixel, such as the one Canvas makes. Asking
        // for each row anew leaves the row stride to QImage.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = shade(x, y, line[x]);
    }
}

int Clamp(double value)
{
    // Rounds first and limits afterwards, so 254.6 becomes 255 and -3.2 becomes 0. Callers may
    // therefore overshoot the channel range freely.
    return std::clamp(int(std::lround(value)), 0, 255);
}

// Blends channel by channel: t = 0 gives a, t = 1 gives b, and 249 towards 229 at 0.5 gives 239. A
// t slightly outside 0 to 1 extrapolates and is then limited by Clamp. The result is opaque,
// whatever alpha a and b had.
QRgb Mix(QRgb a, QRgb b, double t)
{
    return qRgb(Clamp(qRed(a) + (qRed(b) - qRed(a)) * t), Clamp(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                Clamp(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// Fine grain, so that large smooth areas do not band when printed.
void Grain(QImage& picture, double strength, std::uint32_t seed)
{
    const Noise noise(seed);
    Shade(picture, [&](int x, int y, QRgb pixel) {
        // One offset serves all three channels, so the grain changes lightness and hardly the hue.
        // A hash between 0 and 1 with strength 4 moves a channel by at most 2 levels.
        const double d = (noise.Hash(x, y) - 0.5) * strength;
        return qRgb(Clamp(qRed(pixel) + d), Clamp(qGreen(pixel) + d), Clamp(qBlue(pixel) + d));
    });
}

// Builds the closed area between a sine line and the bottom or top edge. The waves argument counts
// full periods over the width, and baseline 430 with amplitude 40 keeps the line between 390 and
// 470. As y grows downwards, a positive sine lowers the line.
QPainterPath Wave(double baseline, double amplitude, double waves, double phase, bool toBottom)
{
    QPainterPath path;
    path.moveTo(0, baseline + amplitude * std::sin(phase));
    // The width is a multiple of the step, so the last point falls exactly on the right edge.
    // Otherwise the line would slant from its last point to the corner.
    for (int x = 0; x <= width; x += 10)
        path.lineTo(x, baseline + amplitude * std::sin(phase + waves * 2 * pi * x / width));
    path.lineTo(width, toBottom ? height : 0);
    path.lineTo(0, toBottom ? height : 0);
    path.closeSubpath();
    return path;
}

QImage SoftBlueWaves()
{
    QImage picture = Canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    FillVertical(painter, {{0, QColor(0xF4, 0xF9, 0xFD)}, {1, QColor(0xD6, 0xE9, 0xF6)}});
    // Without this the painter's default pen would outline the waves.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9C, 0xC9, 0xEA, 70));
    painter.drawPath(Wave(430, 40, 1.2, 0.4, true));
    painter.setBrush(QColor(0x5E, 0xA3, 0xD8, 80));
    painter.drawPath(Wave(480, 30, 1.6, 2.0, true));
    painter.setBrush(QColor(0x2F, 0x7C, 0xC0, 90));
    painter.drawPath(Wave(530, 22, 2.1, 4.1, true));
    // The last wave fills upwards instead, laying a translucent white band along the top edge.
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawPath(Wave(80, 25, 0.8, 1.3, false));
    // Painting has to be finished before Grain writes to the pixel memory directly.
    painter.end();
    Grain(picture, 4, 11);
    return picture;
}

QImage WarmSunset()
{
    QImage picture = Canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    FillVertical(painter, {{0, QColor(0x5B, 0x1F, 0x5E)},
                           {0.45, QColor(0xC8, 0x4B, 0x6A)},
                           {0.8, QColor(0xF7, 0x8E, 0x4F)},
                           {1, QColor(0xFC, 0xC1, 0x6A)}});
    QRadialGradient glow(QPointF(780, 470), 260);
    glow.setColorAt(0, QColor(255, 236, 170, 230));
    glow.setColorAt(0.25, QColor(255, 210, 130, 140));
    // Fully transparent at the rim. A gradient repeats its last colour beyond its radius, so
    // filling the whole picture with it changes nothing outside the glow.
    glow.setColorAt(1, QColor(255, 180, 110, 0));
    painter.fillRect(picture.rect(), glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x12, 0x3C, 200));
    painter.drawPath(Wave(540, 18, 1.4, 0.7, true));
    painter.end();
    Grain(picture, 5, 12);
    return picture;
}

QImage LinenPaper()
{
    QImage picture = Canvas();
    const Noise noise(21);
    const Noise fibres(22);
    Shade(picture, [&](int x, int y, QRgb) {
        const double cloud = noise.Fractal(x / 180.0, y / 180.0, 4) - 0.5;
        // The x coordinate moves 40 times faster than y here (60 / 1.5), which draws the noise out
        // into vertical streaks. The next line swaps the scales for horizontal ones and adds 100
        // to read another region of the same noise.
        const double weft = fibres.At(x / 1.5, y / 60.0) - 0.5;
        const double warp = fibres.At(x / 60.0 + 100, y / 1.5) - 0.5;
        const double shade = 247 + cloud * 10 + (weft + warp) * 9;
        // Taking 5 from green and 15 from blue warms the grey: a shade of 247 becomes 247, 242,
        // 232.
        return qRgb(Clamp(shade), Clamp(shade - 5), Clamp(shade - 15));
    });
    return picture;
}

QImage GreenBokeh()
{
    QImage picture = Canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    FillVertical(painter, {{0, QColor(0x0B, 0x3D, 0x2E)}, {1, QColor(0x1F, 0x6E, 0x4E)}});
    SequenceRandom random(31);
    painter.setPen(Qt::NoPen);
    for (int light = 0; light < 46; ++light) {
        const QPointF centre(random.Between(0, width), random.Between(0, height));
        const double radius = random.Between(25, 110);
        const int alpha = int(random.Between(25, 85));
        QRadialGradient spot(centre, radius);
        spot.setColorAt(0, QColor(0xD8, 0xF3, 0xA8, alpha));
        // Half the opacity is still there at 80 percent of the radius and the rest goes in the
        // last fifth, so a spot looks like a disc with a soft rim. An alpha of 60 runs 60, 30, 0.
        spot.setColorAt(0.8, QColor(0xB7, 0xE4, 0x8A, alpha / 2));
        spot.setColorAt(1, QColor(0xB7, 0xE4, 0x8A, 0));
        painter.setBrush(spot);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.end();
    Grain(picture, 5, 32);
    return picture;
}

QImage SlateLines()
{
    QImage picture = Canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(0, 0, width, height);
    base.setColorAt(0, QColor(0x2C, 0x3E, 0x50));
    base.setColorAt(1, QColor(0x1B, 0x26, 0x31));
    painter.fillRect(picture.rect(), base);
    painter.setPen(QPen(QColor(255, 255, 255, 16), 2));
    // Each line climbs at 45 degrees, moving right by the picture's height. The first must start
    // that far left of the edge, ending at the top left corner, or that corner would stay bare.
    for (int x = -height; x < width; x += 22)
        painter.drawLine(x, height, x + height, 0);
    QRadialGradient light(QPointF(220, 120), 520);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(picture.rect(), light);
    painter.end();
    Grain(picture, 6, 41);
    return picture;
}

QImage WhiteMarble()
{
    QImage picture = Canvas();
    const Noise noise(51);
    const Noise fine(52);
    const QRgb white = qRgb(249, 249, 247);
    const QRgb shade = qRgb(229, 229, 233);
    const QRgb vein = qRgb(140, 144, 156);
    Shade(picture, [&](int x, int y, QRgb) {
        // Veins run diagonally and meander with a smooth turbulence.
        const double turbulence = noise.Fractal(x / 260.0, y / 260.0, 4);
        // The sine crosses zero along slanted lines, and the turbulence added to its phase bends
        // them.
        const double band = std::sin((x + y * 0.6) / 70.0 + turbulence * 7.0);
        // Is 1 where the band crosses zero and falls off steeply beside it: 0.9 to the power 28 is
        // about 0.05. A higher exponent makes thinner veins.
        const double veins = std::pow(1.0 - std::abs(band), 28.0);
        // A second set slanting the other way, closer together and thinner, sharing the turbulence
        // of the first.
        const double faint =
            std::pow(1.0 - std::abs(std::sin((x * 0.4 - y) / 45.0 + turbulence * 11.0)), 40.0);
        const double cloud = noise.Fractal(x / 320.0 + 7, y / 320.0, 3);
        // Added to the blend factor rather than the colour. With a hash between 0 and 1 it shifts
        // red by at most 0.4 of a level, enough to vary the rounding, so no Grain pass follows.
        const double grain = (fine.Hash(x, y) - 0.5) * 0.04;
        // The inner blend lays the clouds, the outer two the veins. A main vein reaches at most
        // halfway to its colour, taking red from 249 to 195.
        return Mix(Mix(Mix(white, shade, cloud * 0.7 + grain), vein, veins * 0.5), vein, faint * 0.22);
    });
    return picture;
}

QImage PastelTriangles()
{
    QImage picture = Canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int columns = 14;
    constexpr int rows = 8;
    const double cellWidth = double(width) / columns;
    const double cellHeight = double(height) / rows;
    SequenceRandom random(61);
    // The corners of the grid, each moved a little so the triangles differ.
    QPointF corners[rows + 1][columns + 1];
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            // A corner on the border keeps the coordinate that puts it there and may only slide
            // along the edge, so the triangles reach the border without gaps.
            const bool edgeX = column == 0 || column == columns;
            const bool edgeY = row == 0 || row == rows;
            // Cells measure 75 x 75, so shifts of up to 22 and 18 leave neighbouring corners at
            // least 31 pixels apart and they cannot change places.
            corners[row][column] = QPointF(column * cellWidth + (edgeX ? 0 : random.Between(-22, 22)),
                                           row * cellHeight + (edgeY ? 0 : random.Between(-18, 18)));
        }
    const QColor from(0xE8, 0xF1, 0xFA);
    const QColor to(0xF6, 0xE8, 0xF1);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QPointF& a = corners[row][column];
            const QPointF& b = corners[row][column + 1];
            const QPointF& c = corners[row + 1][column];
            const QPointF& d = corners[row + 1][column + 1];
            // Cuts the cell along the diagonal from a to d. Neighbouring cells read the same
            // stored corners, so their edges meet.
            for (const auto& triangle : {std::array<QPointF, 3>{a, b, d}, std::array<QPointF, 3>{a, d, c}}) {
                // The mean x of the three corners as a share of the width, which moves the colour
                // from left to right. Corners at 0, 75 and 75 give about 0.05.
                const double t = (triangle[0].x() + triangle[1].x() + triangle[2].x()) / (3.0 * width);
                const double light = random.Between(-10, 10);
                painter.setBrush(QColor(Clamp(from.red() + (to.red() - from.red()) * t + light),
                                        Clamp(from.green() + (to.green() - from.green()) * t + light),
                                        Clamp(from.blue() + (to.blue() - from.blue()) * t + light)));
                painter.drawPolygon(triangle.data(), 3);
            }
        }
    painter.end();
    return picture;
}

QImage NightSky()
{
    QImage picture = Canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    FillVertical(
        painter,
        {{0, QColor(0x05, 0x0B, 0x1F)}, {0.7, QColor(0x10, 0x24, 0x4A)}, {1, QColor(0x23, 0x3E, 0x6E)}});
    SequenceRandom random(71);
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < 420; ++star) {
        // Centres stay in the upper 552 rows, leaving the strip above the bottom edge almost
        // empty.
        const QPointF at(random.Between(0, width), random.Between(0, height * 0.92));
        // The sizes are radii, so the largest star is 6.4 pixels across. With Next uniform from 0
        // to 1, about 386 of the 420 stars are small.
        const double size = random.Next() < 0.92 ? random.Between(0.6, 1.6) : random.Between(1.8, 3.2);
        painter.setBrush(QColor(255, 255, int(random.Between(220, 255)), int(random.Between(90, 255))));
        painter.drawEllipse(at, size, size);
    }
    painter.end();
    return picture;
}

QImage CornerSwoosh()
{
    QImage picture = Canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A larger sweep starts the curve lower on the right edge: 0, 0.15 and 0.3 give y = 210, 300
    // and 390. The curves share their end on the bottom edge, so the areas narrow and the later,
    // more opaque ones must be drawn last to leave bands of the earlier ones showing.
    const auto swoosh = [&](double sweep, const QColor& colour) {
        QPainterPath path;
        path.moveTo(width, height * (0.35 + sweep));
        path.cubicTo(width * 0.75, height * (0.75 + sweep / 2), width * 0.45, height * 0.95, width * 0.1,
                     height);
        path.lineTo(width, height);
        path.closeSubpath();
        painter.setBrush(colour);
        painter.drawPath(path);
    };
    swoosh(0.0, QColor(0x9A, 0xD1, 0xD4, 150));
    swoosh(0.15, QColor(0x3D, 0x9B, 0xB5, 170));
    swoosh(0.3, QColor(0x1B, 0x5E, 0x86, 210));
    painter.end();
    Grain(picture, 3, 81);
    return picture;
}

} // namespace

// Paints the whole set anew on each call, so a caller needing several pictures should keep the
// list. The extension matters: it decides the format on saving, and .jpg also sets the quality.
std::vector<PictureFile> BackgroundPictures()
{
    return {
        {QStringLiteral("Corner Swoosh.png"), CornerSwoosh()},
        {QStringLiteral("Green Bokeh.jpg"), GreenBokeh()},
        {QStringLiteral("Linen Paper.jpg"), LinenPaper()},
        {QStringLiteral("Night Sky.jpg"), NightSky()},
        {QStringLiteral("Pastel Triangles.png"), PastelTriangles()},
        {QStringLiteral("Slate Lines.jpg"), SlateLines()},
        {QStringLiteral("Soft Blue Waves.jpg"), SoftBlueWaves()},
        {QStringLiteral("Warm Sunset.jpg"), WarmSunset()},
        {QStringLiteral("White Marble.jpg"), WhiteMarble()},
    };
}

// Compares the full name with its extension, case included, and returns the first match. An
// unknown name gives a null image, which the caller can test with isNull. The copy returned shares
// its pixels with the list until one of them is changed.
QImage FindPicture(const std::vector<PictureFile>& pictures, const QString& fileName)
{
    for (const PictureFile& file : pictures) {
        if (file.fileName == fileName)
            return file.picture;
    }
    return QImage();
}
