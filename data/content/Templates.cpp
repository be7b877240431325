#include "data/content/CardBuilder.h"
#include "data/content/CardDesign.h"
#include "data/content/Placeholders.h"
#include "document/PlaketsDoc.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/RectRound.h"
#include "elements/Rectangle.h"
#include "elements/Rhombus.h"
#include "elements/ShapeParallelo.h"
#include "elements/ShapeStar.h"
#include "elements/Text.h"
#include "elements/Triangle.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace P = Placeholder;

std::string CityLine()
{
    return std::string(P::city) + ", " + P::state + " " + P::zip;
}

// Fill pattern numbers the designs use.
constexpr int verticalGradient = 28;   // the pattern colour at the top, the fill colour below
constexpr int horizontalGradient = 25; // the pattern colour at the left, the fill colour at the right
constexpr int horizontalBell = 26;     // the fill colour in the middle, the pattern colour at both ends
constexpr int radialGlow = 37;         // the pattern colour in the centre, the fill colour at the rim
constexpr int centreGlow = 42;         // the same over the whole rectangle
constexpr int forwardDiagonal = 31; // the pattern colour at the top left, the fill colour at the bottom right

// The outline of a leaf of that length and width around its centre, turned by the angle (radians),
// as the points of a closed curve.
std::vector<int> LeafOutline(int centreX, int centreY, int length, int width, double angle)
{
    std::vector<int> points;
    constexpr int steps = 16;
    for (int side : {1, -1})
        for (int step = 0; step <= steps; ++step) {
            const double t = side == 1 ? double(step) / steps : 1.0 - double(step) / steps;
            const double along = (t - 0.5) * length;
            const double across = side * width / 2.0 * std::sin(t * 3.14159265358979);
            points.push_back(int(std::lround(centreX + along * std::cos(angle) - across * std::sin(angle))));
            points.push_back(int(std::lround(centreY + along * std::sin(angle) + across * std::cos(angle))));
        }
    return points;
}

// A white card with a navy bar down its left edge and a gold line beside it.
void Classic(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB navy = 0xFF1F3A5F;
    constexpr ARGB gold = 0xFFC8A24A;
    card.Add<CRectangle>(0, 0, 20, 200, ShapeStyle::Solid(navy));
    card.Add<CRectangle>(20, 0, 24, 200, ShapeStyle::Solid(gold));
    card.Text(42, 20, 335, 46, P::company, {"Georgia", 13, true, false, navy});
    card.Text(42, 46, 335, 60, P::slogan1, {"Georgia", 7, false, true, 0xFF6B6B6B});
    card.Line(42, 68, 335, 68, gold, 1);
    card.Text(42, 90, 335, 112, P::name, {"Arial", 12, true, false, 0xFF222222});
    card.Text(42, 112, 335, 126, P::title, {"Arial", 8, false, false, 0xFF6B6B6B});
    card.Text(42, 146, 190, 190, TextLines({P::address, CityLine()}),
              {"Arial", 7, false, false, 0xFF333333, 0, 2});
    card.Text(190, 146, 335, 190, TextLines({std::string("Tel ") + P::workPhone, P::email, P::website}),
              {"Arial", 7, false, false, 0xFF333333, 2, 2});
}

// A deep blue band across the top with the company and what it does, a diamond mark beside it.
void CorporateBlue(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB deepBlue = 0xFF0B2447;
    constexpr ARGB blue = 0xFF19376D;
    constexpr ARGB orange = 0xFFF28C28;
    card.Add<CRectangle>(0, 0, 350, 66, ShapeStyle::Gradient(verticalGradient, blue, deepBlue));
    card.Text(20, 14, 270, 40, P::company, {"Verdana", 12, true, false, 0xFFFFFFFF});
    card.Text(20, 40, 270, 56, P::whatWeDo, {"Verdana", 7, false, false, 0xFFA5C8F0});
    auto& outer = card.Add<CRhombus>(288, 10, 334, 56, ShapeStyle::Solid(0xFFFFFFFF));
    outer.opacity = 230;
    card.Add<CRhombus>(299, 21, 323, 45, ShapeStyle::Solid(orange));
    card.Add<CRectangle>(0, 66, 350, 70, ShapeStyle::Solid(orange));
    card.Text(20, 88, 330, 110, P::name, {"Verdana", 11, true, false, deepBlue});
    card.Text(20, 110, 330, 124, P::title, {"Verdana", 7, false, false, 0xFF4A5A70});
    card.Text(20, 144, 175, 188, TextLines({P::address, CityLine(), P::country}),
              {"Verdana", 6, false, false, 0xFF333D4A, 0, 2});
    card.Text(175, 144, 330, 188,
              TextLines({std::string("Phone ") + P::workPhone, std::string("Fax ") + P::fax, P::email}),
              {"Verdana", 6, false, false, 0xFF333D4A, 2, 2});
}

// Two slanted teal bands on the right carry the contact lines; the person stands on the left.
void ModernTeal(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB teal = 0xFF0F7C80;
    constexpr ARGB lightTeal = 0xFF5FC2BA;
    constexpr ARGB charcoal = 0xFF263238;
    // Each parallelogram leans right by a third of its width; the rectangle fills the rest.
    card.Add<CShapeParallelo>(185, 0, 245, 200, ShapeStyle::Solid(lightTeal));
    card.Add<CShapeParallelo>(200, 0, 290, 200, ShapeStyle::Solid(teal));
    card.Add<CRectangle>(260, 0, 350, 200, ShapeStyle::Solid(teal));
    card.Text(20, 40, 200, 64, P::name, {"Arial", 13, true, false, charcoal});
    card.Text(20, 64, 200, 78, P::title, {"Arial", 8, false, false, teal});
    card.Text(20, 130, 190, 150, P::company, {"Arial", 9, true, false, charcoal});
    card.Text(20, 150, 190, 176, P::slogan1, {"Arial", 6, false, true, 0xFF607D8B});
    card.Text(230, 60, 340, 150, TextLines({P::workPhone, P::email, P::website, "", P::address, CityLine()}),
              {"Arial Narrow", 7, false, false, 0xFFFFFFFF, 2, 1});
}

// Cream paper in a double gold frame, everything centred in a serif face.
void ElegantCream(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB cream = 0xFFFBF6EA;
    constexpr ARGB gold = 0xFFB08D3C;
    constexpr ARGB ink = 0xFF3B2F2F;
    card.Add<CRectangle>(0, 0, 350, 200, ShapeStyle::Solid(cream));
    card.Add<CRectangle>(10, 10, 340, 190, ShapeStyle::Outline(gold, 2));
    card.Add<CRectangle>(15, 15, 335, 185, ShapeStyle::Outline(gold, 1));
    card.Text(25, 30, 325, 46, P::company, {"Times New Roman", 9, false, false, gold, 1});
    card.Text(25, 60, 325, 88, P::name, {"Times New Roman", 16, false, false, ink, 1});
    card.Text(25, 88, 325, 102, P::title, {"Times New Roman", 8, false, true, 0xFF6D5D4B, 1});
    card.Line(150, 110, 200, 110, gold, 1);
    card.Text(25, 122, 325, 176,
              TextLines({std::string(P::address) + ", " + CityLine(),
                         std::string(P::workPhone) + "  |  " + P::email, P::website}),
              {"Times New Roman", 7, false, false, ink, 1, 1});
}

// An upright card: a round mark at the top, the texts centred below it.
void UprightMinimal(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB coral = 0xFFE76F51;
    constexpr ARGB slate = 0xFF264653;
    auto& disc = card.Add<CCircle>(70, 36, 130, 96, ShapeStyle::Gradient(radialGlow, coral, 0xFFF4A261));
    CardBuilder::Shadow(disc, 2, 70);
    card.Add<CCircle>(78, 44, 122, 88, ShapeStyle::Outline(0xFFFFFFFF, 2));
    card.Add<CShapeStar>(88, 54, 112, 78, ShapeStyle::Solid(0xFFFFFFFF));
    card.Text(10, 116, 190, 138, P::company, {"Arial", 10, true, false, slate, 1});
    card.Text(10, 138, 190, 152, P::whatWeDo, {"Arial", 6, false, false, 0xFF5A6B70, 1});
    card.Line(80, 176, 120, 176, coral, 2);
    card.Text(10, 192, 190, 214, P::name, {"Arial", 11, true, false, slate, 1});
    card.Text(10, 214, 190, 228, P::title, {"Arial", 7, false, false, coral, 1});
    card.Text(10, 250, 190, 336, TextLines({P::workPhone, P::email, P::website, "", P::address, CityLine()}),
              {"Arial", 7, false, false, 0xFF3D4F55, 1, 0});
}

// Overlapping see-through circles in warm colours fill the top-right corner.
void CreativeCircles(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB plum = 0xFF4A2040;
    struct Bubble
    {
        int left, top, size;
        ARGB colour;
    };
    for (const Bubble& bubble : {Bubble{240, 10, 100, 0xFFF94144}, Bubble{280, 62, 62, 0xFFF8961E},
                                 Bubble{214, 70, 50, 0xFFF9C74F}, Bubble{302, 14, 38, 0xFF90BE6D}}) {
        ShapeStyle style = ShapeStyle::Solid(bubble.colour);
        style.opacity = 170;
        card.Add<CCircle>(bubble.left, bubble.top, bubble.left + bubble.size, bubble.top + bubble.size,
                          style);
    }
    card.Text(20, 24, 220, 50, P::name, {"Verdana", 12, true, false, plum});
    card.Text(20, 50, 220, 64, P::title, {"Verdana", 7, false, false, 0xFF8A5A7A});
    card.Text(20, 120, 200, 136, P::company, {"Verdana", 8, true, false, plum});
    card.Text(20, 138, 230, 188, TextLines({P::workPhone, P::email, P::website}),
              {"Verdana", 6, false, false, 0xFF4A4A4A, 0, 2});
    card.Text(230, 160, 335, 188, TextLines({P::address, CityLine()}),
              {"Verdana", 6, false, false, 0xFF4A4A4A, 2, 2});
}

// A fresh green leaf drawn as a curve with its stem, on a pale green card.
void FreshGreen(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB forest = 0xFF2D6A4F;
    constexpr ARGB leaf = 0xFF52B788;
    card.Add<CRectangle>(0, 0, 350, 200, ShapeStyle::Gradient(verticalGradient, 0xFFE9F5EC, 0xFFFFFFFF));
    card.Add<CRectangle>(0, 186, 350, 200, ShapeStyle::Solid(forest));
    ShapeStyle leafStyle = ShapeStyle::Gradient(forwardDiagonal, leaf, 0xFF95D5B2);
    leafStyle.line = forest;
    leafStyle.penWidth = 1;
    card.Points<CClosedCurve>(LeafOutline(290, 72, 60, 22, -0.8), leafStyle);
    card.Points<CFreehandLine>({250, 126, 258, 116, 270, 100, 284, 84, 300, 64, 318, 44},
                               ShapeStyle::Outline(forest, 2));
    card.Text(20, 26, 240, 52, P::company, {"Georgia", 13, true, false, forest});
    card.Text(20, 52, 240, 66, P::slogan1, {"Georgia", 7, false, true, 0xFF40916C});
    card.Text(20, 96, 240, 116, P::name, {"Arial", 10, true, false, 0xFF1B4332});
    card.Text(20, 116, 240, 128, P::title, {"Arial", 7, false, false, 0xFF40916C});
    card.Text(20, 140, 240, 182,
              TextLines({std::string(P::workPhone) + "   " + P::email, P::website,
                         std::string(P::address) + ", " + CityLine()}),
              {"Arial", 6, false, false, 0xFF2F3E36, 0, 2});
}

// A midnight-blue card with gold lettering and a few stars.
void MidnightGold(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB midnight = 0xFF0D1B2A;
    constexpr ARGB gold = 0xFFE0B95B;
    card.Add<CRectangle>(0, 0, 350, 200, ShapeStyle::Gradient(centreGlow, midnight, 0xFF1B3A5C));
    struct Star
    {
        int x, y, size;
    };
    for (const Star& star : {Star{300, 24, 22}, Star{324, 58, 12}, Star{276, 62, 9}, Star{30, 170, 8}}) {
        ShapeStyle style = ShapeStyle::Solid(gold);
        style.opacity = 220;
        card.Add<CShapeStar>(star.x - star.size / 2, star.y - star.size / 2, star.x + star.size / 2,
                             star.y + star.size / 2, style);
    }
    card.Text(30, 50, 300, 78, P::name, {"Times New Roman", 16, false, false, gold});
    card.Text(30, 78, 300, 92, P::title, {"Times New Roman", 8, false, true, 0xFFCBD5E1});
    card.Line(30, 102, 110, 102, gold, 1);
    card.Text(30, 112, 320, 126, P::company, {"Arial", 8, true, false, 0xFFFFFFFF});
    card.Text(50, 146, 320, 188, TextLines({P::workPhone, P::email, P::website}),
              {"Arial", 6, false, false, 0xFFCBD5E1, 2, 2});
}

// A little house in a blue square beside the agent's name, for homes and real estate.
void HomeAndEstate(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB blue = 0xFF1D4E89;
    constexpr ARGB sky = 0xFF7BAFD4;
    auto& badge = card.Add<CRectRound>(20, 24, 84, 88, ShapeStyle::Solid(blue));
    CardBuilder::Shadow(badge, 2, 80);
    card.Add<CTriangle>(30, 34, 74, 58, ShapeStyle::Solid(0xFFFFFFFF));
    card.Add<CRectangle>(36, 58, 68, 80, ShapeStyle::Solid(0xFFFFFFFF));
    card.Add<CRectangle>(47, 64, 57, 80, ShapeStyle::Solid(sky));
    card.Text(98, 26, 335, 52, P::company, {"Arial", 12, true, false, blue});
    card.Text(98, 52, 335, 66, P::whatWeDo, {"Arial", 7, false, false, 0xFF5A6F87});
    card.Add<CRectangle>(20, 104, 335, 106, ShapeStyle::Solid(sky));
    card.Text(20, 118, 200, 138, P::name, {"Arial", 10, true, false, 0xFF1F2A38});
    card.Text(20, 138, 200, 150, P::title, {"Arial", 7, false, false, 0xFF5A6F87});
    card.Text(20, 158, 200, 188, TextLines({P::address, CityLine()}),
              {"Arial", 6, false, false, 0xFF33404F, 0, 2});
    card.Text(
        200, 118, 335, 188,
        TextLines({std::string("Phone ") + P::workPhone, std::string("Fax ") + P::fax, P::email, P::website}),
        {"Arial", 6, false, false, 0xFF33404F, 2, 2});
}

// Warm bands like a sunrise along the bottom, the texts above them.
void SunriseBands(CPlaketsDoc& document)
{
    CardBuilder card(document, 1);
    constexpr ARGB wine = 0xFF6A1B4D;
    card.Add<CRectangle>(0, 160, 350, 168, ShapeStyle::Gradient(horizontalBell, 0xFFFFC971, 0xFFFFE5B4));
    card.Add<CRectangle>(0, 168, 350, 182, ShapeStyle::Gradient(horizontalBell, 0xFFFF8C69, 0xFFFFC971));
    card.Add<CRectangle>(0, 182, 350, 200, ShapeStyle::Gradient(horizontalGradient, 0xFF6A1B4D, 0xFFC2456B));
    card.Text(24, 22, 326, 48, P::name, {"Verdana", 13, true, false, wine});
    card.Text(24, 48, 326, 62, P::title, {"Verdana", 7, false, false, 0xFFB83B5E});
    card.Text(24, 80, 200, 96, P::company, {"Verdana", 8, true, false, 0xFF3A2E39});
    card.Text(24, 98, 200, 140, TextLines({P::address, CityLine()}),
              {"Verdana", 6, false, false, 0xFF4A3F48});
    card.Text(200, 80, 326, 140, TextLines({P::workPhone, P::email, P::website}),
              {"Verdana", 6, false, false, 0xFF4A3F48, 2, 0});
}

} // namespace

std::vector<CardDesign> TemplateDesigns()
{
    return {
        {QStringLiteral("Classic"), 350, 200, Classic},
        {QStringLiteral("Corporate Blue"), 350, 200, CorporateBlue},
        {QStringLiteral("Creative Circles"), 350, 200, CreativeCircles},
        {QStringLiteral("Elegant Cream"), 350, 200, ElegantCream},
        {QStringLiteral("Fresh Green"), 350, 200, FreshGreen},
        {QStringLiteral("Home and Estate"), 350, 200, HomeAndEstate},
        {QStringLiteral("Midnight Gold"), 350, 200, MidnightGold},
        {QStringLiteral("Modern Teal"), 350, 200, ModernTeal},
        {QStringLiteral("Sunrise Bands"), 350, 200, SunriseBands},
        {QStringLiteral("Upright Minimal"), 200, 350, UprightMinimal},
    };
}
