/*
 * Builds four two-sided sample cards, each by one function that places elements on side 1 and then
 * on side 2 at fixed coordinates of a 350 by 200 card. Texts go in with placeholders, and the
 * closing FillProfile call stores the owner's values in the document and has the elements filled
 * from them, so it must follow the last element. The picture helpers load their sets once and
 * share them between the cards. SampleDesigns lists the functions with each card's name and size
 * and draws nothing itself.
 */
#include "data/content/CardBuilder.h"
#include "data/content/CardDesign.h"
#include "data/content/Pictures.h"
#include "data/content/Placeholders.h"
#include "document/PlaketsDoc.h"
#include "elements/CalloutBL.h"
#include "elements/CalloutBR.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/RectRound.h"
#include "elements/Rectangle.h"
#include "elements/Rhombus.h"
#include "elements/ShapeArrowL.h"
#include "elements/ShapeArrowR.h"
#include "elements/ShapeExplosion.h"
#include "elements/ShapeMoon.h"
#include "elements/ShapeParallelo.h"
#include "elements/ShapeStar.h"
#include "elements/ShapeSun.h"
#include "elements/Text.h"
#include "elements/Triangle.h"

#include <cmath>
#include <string>

namespace {

namespace P = Placeholder;

// The set is made on the first call and kept until the program ends, so the cards that look
// pictures up here do not build it again. The reference stays valid for that whole time.
const std::vector<PictureFile>& Graphics()
{
    static const std::vector<PictureFile> pictures = GraphicsPictures();
    return pictures;
}

// A background at twice the card's resolution: sharp on screen, and the card file stays small.
QImage Backdrop(const QString& fileName)
{
    static const std::vector<PictureFile> pictures = BackgroundPictures();
    // 700 x 400 is twice 350 x 200. Ignoring the aspect ratio forces exactly that size, and does
    // not distort a 3.5 x 2 inch picture at 300 pixels per inch: 1050 x 600 shrinks by the same
    // 2/3 both ways. An unknown file name gives a null image, which stays null when scaled.
    return FindPicture(pictures, fileName).scaled(700, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The business a sample card belongs to, as its owner would have entered it.
void FillProfile(CPlaketsDoc& document,
                 std::initializer_list<std::pair<UserProfile::Field, const char*>> values)
{
    // Clearing first keeps values the document already held out of the sample: a field missing
    // from the list ends up empty instead of keeping its old value.
    for (std::size_t field = 0; field < UserProfile::fieldCount; ++field)
        document.profile[UserProfile::Field(field)].clear();
    for (const auto& [field, value] : values)
        document.profile[field] = value;
    // Runs after the profile is complete and reaches just the elements that exist by now, so a
    // design must add its elements before it calls FillProfile.
    for (const auto& element : document.elements)
        document.FillPlaceholders(element.get());
    // Each sample draws on side 2 as well, so the document has to count two sides.
    document.sideCount = 2;
}

void HarborBakery(CPlaketsDoc& document)
{
    constexpr ARGB cream = 0xFFFFF8EC;
    constexpr ARGB brown = 0xFF6B3E26;
    constexpr ARGB orange = 0xFFF4A236;
    CardBuilder front(document, 1);
    front.Add<CRectangle>(0, 0, 350, 200, ShapeStyle::Solid(cream));
    // Solid takes just the fill colour, so the outline is set on the element afterwards. The
    // reference matters: plain auto would make a copy and leave the card's sun without these
    // settings.
    auto& sun = front.Add<CShapeSun>(28, 30, 82, 84, ShapeStyle::Solid(orange));
    sun.lineColor = 0xFFD9822B;
    sun.penWidth = 1;
    front.Text(100, 28, 335, 56, P::company, {"Georgia", 15, true, false, brown});
    front.Text(100, 56, 335, 70, P::slogan1, {"Georgia", 7, false, true, 0xFF9C6B4E});
    front.Line(100, 80, 335, 80, orange, 1);
    front.Text(170, 104, 335, 124, P::name, {"Georgia", 10, true, false, brown, 2});
    front.Text(170, 124, 335, 136, P::title, {"Georgia", 7, false, true, 0xFF9C6B4E, 2});
    front.Text(150, 146, 335, 188, TextLines({P::workPhone, P::email, P::website}),
               {"Arial", 6, false, false, 0xFF4E3426, 2, 2});
    // The badge and its text below use the same rectangle, so move or resize both together.
    auto& badge = front.Add<CRectRound>(20, 150, 140, 178, ShapeStyle::Solid(brown));
    CardBuilder::Shadow(badge, 2, 70);
    front.Text(20, 150, 140, 178, P::customField1, {"Arial", 7, true, false, 0xFFFFFFFF, 1, 1});
    // The name must match a fileName in the graphics set exactly; otherwise Picture receives a
    // null image.
    front.Picture(20, 108, 56, 144, FindPicture(Graphics(), QStringLiteral("Coffee Cup.png")));
    front.Text(60, 116, 160, 140, TextLines({P::address, P::city}), {"Arial", 6, false, false, 0xFF4E3426});

    CardBuilder back(document, 2);
    back.Add<CRectangle>(0, 0, 350, 200, ShapeStyle::Solid(cream));
    back.Text(20, 12, 330, 36, "Loyalty Card", {"Georgia", 13, true, false, brown, 1});
    back.Text(20, 36, 330, 50, "Nine stamps, and the tenth coffee is on us",
              {"Georgia", 7, false, true, 0xFF9C6B4E, 1});
    for (int stamp = 0; stamp < 9; ++stamp) {
        // Five stamps to a row, 54 apart and 38 wide, which leaves gaps of 16. Stamp 6, for
        // example, has 6 % 5 = 1, so left is 98 and top is 106: the second place in the second
        // row.
        const int left = 44 + (stamp % 5) * 54;
        const int top = stamp < 5 ? 60 : 106;
        ShapeStyle circle = ShapeStyle::Outline(brown, 1, 2);
        circle.pattern = 1;
        circle.fill = 0xFFFFFFFF;
        back.Add<CCircle>(left, top, left + 38, top + 38, circle);
    }
    // Takes the place of the tenth stamp: index 9 would cover 260 to 298 across and 106 to 144
    // down, which lies inside this rectangle. Changing the stamp grid means moving this and its
    // text too.
    auto& free = back.Add<CShapeExplosion>(256, 100, 310, 150, ShapeStyle::Solid(orange));
    free.lineColor = 0xFFD9822B;
    free.penWidth = 1;
    back.Text(256, 100, 310, 150, "FREE", {"Arial", 8, true, false, 0xFFFFFFFF, 1, 1});
    auto& callout = back.Add<CCalloutBR>(196, 150, 318, 180, ShapeStyle::Solid(0xFFFCE3C2));
    callout.lineColor = 0xFFD9A066;
    callout.penWidth = 1;
    CardBuilder::Shadow(callout, 3, 60);
    back.Text(200, 151, 314, 170, P::slogan2, {"Arial", 6, false, true, brown, 1, 1});
    back.Text(20, 160, 190, 190,
              TextLines({P::address, std::string(P::city) + ", " + P::state + " " + P::zip}),
              {"Arial", 6, false, false, 0xFF4E3426, 0, 2});

    // Every placeholder drawn above has its value here. A further one on the card needs an entry
    // as well, since FillProfile empties the fields that are not listed.
    FillProfile(document, {{UserProfile::Company, "Harbor Bakery"},
                           {UserProfile::Name, "Rosa Martell"},
                           {UserProfile::Title, "Owner & Head Baker"},
                           {UserProfile::Address, "18 Quay Street"},
                           {UserProfile::City, "Port Ellis"},
                           {UserProfile::State, "ME"},
                           {UserProfile::Zip, "04101"},
                           {UserProfile::WorkPhone, "(207) 555-0148"},
                           {UserProfile::Email, "hello@harborbakery.example"},
                           {UserProfile::Website, "www.harborbakery.example"},
                           {UserProfile::CompanySlogan1, "Fresh bread every morning since 1998"},
                           {UserProfile::CompanySlogan2, "Ask about our birthday cakes!"},
                           {UserProfile::CustomField1, "Open daily 6 - 14"}});
}

// Rolling hills as a closed curve along the bottom of a card that wide.
std::vector<int> Hills(int width, int base, int height, double waves, double phase)
{
    // The list holds x and y in turn. It starts and ends on y = 200, the card's bottom edge, so
    // that the closed curve encloses the ground below the hills.
    std::vector<int> points = {0, 200};
    // The sine term runs from 0 to 1, so y stays between base - height and base; waves counts the
    // full swings across the width. With base 176, height 26 and phase 0.6, x = 0 gives 176 - 26 *
    // 0.78, cut to 155. The width should be a multiple of 10, as 350 is, for the last step to land
    // on the right edge.
    for (int x = 0; x <= width; x += 10)
        points.insert(points.end(),
                      {x, int(base - height * (0.5 + 0.5 * std::sin(phase + waves * x / width * 6.2832)))});
    points.insert(points.end(), {width, 200});
    return points;
}

void SummitTrailGuides(CPlaketsDoc& document)
{
    constexpr ARGB night = 0xFF1C3144;
    constexpr ARGB slate = 0xFF455A64;
    constexpr ARGB pine = 0xFF2E7D32;
    CardBuilder front(document, 1);
    front.Background(Backdrop(QStringLiteral("Soft Blue Waves.jpg")));
    front.Add<CTriangle>(150, 92, 262, 170, ShapeStyle::Solid(0xFF78909C));
    front.Add<CTriangle>(206, 56, 346, 170, ShapeStyle::Solid(slate));
    // Shares its top, 56, and its middle, x = 276, with the slate triangle before it, so the two
    // must move together.
    front.Add<CTriangle>(256, 56, 296, 78, ShapeStyle::Solid(0xFFFFFFFF));
    // These hills keep y between 150 and 176, the next ones between 172 and 192, so the darker row
    // sits lower.
    front.Points<CClosedCurve>(Hills(350, 176, 26, 1.3, 0.6), ShapeStyle::Solid(0xFF66BB6A));
    front.Points<CClosedCurve>(Hills(350, 192, 20, 2.1, 2.4), ShapeStyle::Solid(pine));
    front.Text(20, 22, 240, 50, P::company, {"Verdana", 13, true, false, night});
    front.Text(20, 50, 240, 64, P::slogan1, {"Verdana", 7, false, true, 0xFF37617F});
    front.Text(20, 86, 170, 106, P::name, {"Verdana", 9, true, false, night});
    front.Text(20, 106, 170, 118, P::title, {"Verdana", 6, false, false, 0xFF37617F});
    front.Text(20, 118, 170, 150, TextLines({P::cellPhone, P::email}),
               {"Verdana", 6, false, false, night, 0, 2});

    CardBuilder back(document, 2);
    back.Add<CRectangle>(0, 0, 350, 200, ShapeStyle::Solid(0xFFF3EFE4));
    back.Text(20, 14, 330, 34, "Trail of the month: Eagle Ridge Loop", {"Verdana", 9, true, false, night});
    // \x95 is the bullet in the Windows-1252 code page, a single byte that is not valid UTF-8 by
    // itself. The space after it is needed: a hex escape takes in every hex digit that follows, so
    // "\x951" would be read as one number.
    back.Text(20, 34, 330, 46, "7.4 miles  \x95  1,850 ft climb  \x95  about 5 hours",
              {"Verdana", 6, false, false, slate});
    // Twelve points as x and y in turn. The last, (284, 66), lies inside the star added next,
    // whose centre is (290, 66), so the trail ends at the summit.
    back.Points<CFreehandLine>({40,  168, 70,  150, 88,  156, 112, 132, 140, 138, 160, 112,
                                186, 118, 204, 94,  226, 100, 246, 78,  262, 86,  284, 66},
                               ShapeStyle::Outline(0xFFC62828, 2, 1));
    auto& summit = back.Add<CShapeStar>(276, 52, 304, 80, ShapeStyle::Solid(0xFFFFB300));
    summit.lineColor = 0xFFE65100;
    summit.penWidth = 1;
    back.Text(190, 56, 272, 70, "Eagle Ridge 4,310 ft", {"Verdana", 5, false, false, night, 2, 1});
    back.Add<CShapeArrowR>(14, 176, 40, 190, ShapeStyle::Solid(pine));
    back.Text(44, 174, 200, 192, "Start at the Pine Hollow car park",
              {"Verdana", 5, false, false, night, 0, 1});
    back.Text(200, 150, 336, 192, TextLines({P::workPhone, P::website}),
              {"Verdana", 6, false, false, night, 2, 2});

    FillProfile(document, {{UserProfile::Company, "Summit Trail Guides"},
                           {UserProfile::Name, "Daniel Okafor"},
                           {UserProfile::Title, "Lead Mountain Guide"},
                           {UserProfile::WorkPhone, "(406) 555-0192"},
                           {UserProfile::CellPhone, "(406) 555-0177"},
                           {UserProfile::Email, "daniel@summittrails.example"},
                           {UserProfile::Website, "www.summittrails.example"},
                           {UserProfile::CompanySlogan1, "Guided hikes for every level"}});
}

void NovaDigitalStudio(CPlaketsDoc& document)
{
    constexpr ARGB navy = 0xFF0B132B;
    constexpr ARGB cyan = 0xFF5BC0EB;
    constexpr ARGB gold = 0xFFFDE74C;
    CardBuilder front(document, 1);
    ShapeStyle sky;
    // Templates.cpp calls this pattern centreGlow: the pattern colour in the middle, the fill
    // colour at the rim. The sky is therefore lighter in the centre and navy at the edges.
    sky.pattern = 42;
    sky.fill = navy;
    sky.patternColour = 0xFF1C2541;
    front.Add<CRectangle>(0, 0, 350, 200, sky);
    front.Add<CShapeMoon>(24, 24, 60, 76, ShapeStyle::Solid(gold));
    // x and y are the top left corner, unlike in MidnightGold in Templates.cpp, where they are the
    // centre: {316, 28, 8} covers 316 to 324 across and 28 to 36 down. All entries must have the
    // same tuple type, or the list does not compile.
    for (const auto& [x, y, size] : {std::tuple{78, 30, 10}, std::tuple{94, 62, 6}, std::tuple{316, 28, 8},
                                     std::tuple{110, 78, 5}, std::tuple{330, 96, 10}}) {
        ShapeStyle star = ShapeStyle::Solid(0xFFFFFFFF);
        star.opacity = 200;
        front.Add<CShapeStar>(x, y, x + size, y + size, star);
    }
    front.Text(110, 28, 330, 56, P::company, {"Verdana", 13, true, false, 0xFFFFFFFF});
    front.Text(110, 56, 330, 70, P::whatWeDo, {"Verdana", 6, false, false, cyan});
    front.Line(24, 96, 326, 96, cyan, 1);
    auto& mark = front.Add<CRhombus>(24, 112, 40, 128, ShapeStyle::Solid(cyan));
    mark.opacity = 230;
    front.Text(48, 108, 240, 128, P::name, {"Verdana", 9, true, false, 0xFFFFFFFF});
    front.Text(48, 128, 240, 140, P::title, {"Verdana", 6, false, false, 0xFFB8C4D6});
    front.Text(150, 150, 326, 190, TextLines({P::workPhone, P::email, P::website}),
               {"Verdana", 6, false, false, 0xFFE0E6F0, 2, 2});

    CardBuilder back(document, 2);
    back.Add<CRectangle>(0, 0, 350, 200, ShapeStyle::Solid(0xFFFFFFFF));
    // A band across the top whose right end slants, with a cyan stripe beside it.
    back.Add<CRectangle>(0, 0, 150, 44, ShapeStyle::Solid(navy));
    // A parallelogram leans by a third of its width, here 90 / 3 = 30, so its slanted left side
    // lies between 120 and 150. The navy rectangle reaches to 150 and fills that corner, leaving
    // just the right end slanted.
    back.Add<CShapeParallelo>(120, 0, 210, 44, ShapeStyle::Solid(navy));
    back.Add<CShapeParallelo>(188, 0, 233, 44, ShapeStyle::Solid(cyan));
    back.Text(16, 10, 180, 36, "What we do", {"Verdana", 10, true, false, 0xFFFFFFFF, 0, 1});
    // Rows start at 60, 82 and 104, and the last ends at 118, level with the bottom of the bubble
    // on the right.
    int top = 60;
    for (const char* service :
         {"Websites that load fast", "Apps for phones and tablets", "Logos and brand kits"}) {
        back.Add<CRhombus>(24, top + 2, 34, top + 12, ShapeStyle::Solid(cyan));
        back.Text(42, top, 220, top + 14, service, {"Verdana", 7, false, false, navy});
        top += 22;
    }
    auto& bubble = back.Add<CCalloutBL>(210, 70, 334, 118, ShapeStyle::Solid(0xFFE8F6FD));
    bubble.lineColor = cyan;
    bubble.penWidth = 1;
    CardBuilder::Shadow(bubble, 3, 60);
    // Inset by 6 at the sides and 4 at the top but 10 at the bottom, which keeps the text in the
    // upper part of the bubble.
    back.Text(216, 74, 328, 108, P::slogan1, {"Verdana", 6, true, false, navy, 1, 1});
    back.Add<CShapeArrowL>(236, 160, 270, 178, ShapeStyle::Solid(gold));
    back.Text(20, 156, 232, 182, P::website, {"Verdana", 8, true, false, navy, 2, 1});

    FillProfile(document, {{UserProfile::Company, "Nova Digital Studio"},
                           {UserProfile::Name, "Mei Tanaka"},
                           {UserProfile::Title, "Creative Director"},
                           {UserProfile::WorkPhone, "(312) 555-0126"},
                           {UserProfile::Email, "mei@novadigital.example"},
                           {UserProfile::Website, "novadigital.example"},
                           {UserProfile::WhatWeDo, "Websites, apps and brands that shine"},
                           {UserProfile::CompanySlogan1, "Let's build something great together!"}});
}

void GreenLeafGardening(CPlaketsDoc& document)
{
    constexpr ARGB forest = 0xFF1B5E20;
    CardBuilder front(document, 1);
    front.Background(Backdrop(QStringLiteral("Linen Paper.jpg")));
    front.Add<CRectangle>(0, 170, 350, 200, ShapeStyle::Solid(forest));
    front.Add<CRectangle>(0, 166, 350, 170, ShapeStyle::Solid(0xFFA5D6A7));
    front.Picture(22, 22, 96, 96, FindPicture(Graphics(), QStringLiteral("Leaf.png")));
    front.Text(108, 30, 335, 58, P::company, {"Georgia", 12, true, false, forest});
    front.Text(108, 58, 335, 72, P::whatWeDo, {"Georgia", 7, false, true, 0xFF558B2F});
    front.Text(108, 98, 335, 118, P::name, {"Arial", 10, true, false, 0xFF263238});
    front.Text(108, 118, 335, 130, P::title, {"Arial", 7, false, false, 0xFF558B2F});
    front.Text(20, 172, 335, 198,
               std::string(P::workPhone) + "   \x95   " + P::email + "   \x95   " + P::website,
               {"Arial", 6, false, false, 0xFFFFFFFF, 1, 1});

    CardBuilder back(document, 2);
    back.Background(Backdrop(QStringLiteral("Green Bokeh.jpg")));
    back.Text(24, 16, 326, 40, "Our services", {"Georgia", 12, true, false, 0xFFFFFFFF});
    // Four rows 20 apart end at 124, which leaves room above the address lines at 150; a fifth
    // would still fit, ending at 144.
    int top = 50;
    for (const char* service :
         {"Lawn care and mowing", "Hedges, pruning and planting", "Garden design", "Seasonal clean-ups"}) {
        back.Add<CCircle>(26, top + 3, 34, top + 11, ShapeStyle::Solid(0xFFC5E1A5));
        back.Text(42, top, 220, top + 14, service, {"Arial", 7, false, false, 0xFFFFFFFF});
        top += 20;
    }
    auto& offer = back.Add<CRectangle>(232, 60, 330, 120, ShapeStyle::Outline(0xFFC5E1A5, 2));
    offer.shadowOn = 0;
    // Fills the same rectangle as the frame before it, so change both together.
    back.Text(232, 60, 330, 120, P::slogan1, {"Georgia", 8, true, false, 0xFFFFFFFF, 1, 1});
    back.Text(24, 150, 326, 190,
              TextLines({P::address, std::string(P::city) + ", " + P::state + " " + P::zip}),
              {"Arial", 6, false, false, 0xFFE8F5E9, 0, 2});

    FillProfile(document, {{UserProfile::Company, "Green Leaf Gardening"},
                           {UserProfile::Name, "Tom Brennan"},
                           {UserProfile::Title, "Head Gardener"},
                           {UserProfile::Address, "3 Orchard Lane"},
                           {UserProfile::City, "Millbrook"},
                           {UserProfile::State, "OR"},
                           {UserProfile::Zip, "97301"},
                           {UserProfile::WorkPhone, "(503) 555-0163"},
                           {UserProfile::Email, "tom@greenleaf.example"},
                           {UserProfile::Website, "greenleaf.example"},
                           {UserProfile::WhatWeDo, "Gardens cared for all year round"},
                           {UserProfile::CompanySlogan1, "Free estimates, call today"}});
}

} // namespace

std::vector<CardDesign> SampleDesigns()
{
    // The functions are named here, not called, so listing the samples loads no pictures. The size
    // must stay 350 x 200, because the designs' coordinates and the 700 x 400 backdrops are
    // written for it.
    return {
        {QStringLiteral("Green Leaf Gardening"), 350, 200, GreenLeafGardening},
        {QStringLiteral("Harbor Bakery"), 350, 200, HarborBakery},
        {QStringLiteral("Nova Digital Studio"), 350, 200, NovaDigitalStudio},
        {QStringLiteral("Summit Trail Guides"), 350, 200, SummitTrailGuides},
    };
}
