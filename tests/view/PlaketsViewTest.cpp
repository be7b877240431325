#include "view/PlaketsView.h"

#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "framework/DisplayUnit.h"
#include "framework/Settings.h"
#include "tests/support/QtPrinters.h"
#include "view/StatusBar.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Colours without alpha, as the pixels are compared.
constexpr QRgb Rgb(int red, int green, int blue)
{
    return qRgb(red, green, blue) & 0xFFFFFF;
}

const QRgb desk = Rgb(192, 192, 192);
const QRgb shadow = Rgb(0x6F, 0x6F, 0x6F);
const QRgb white = Rgb(255, 255, 255);
const QRgb black = Rgb(0, 0, 0);

// A card view in a main window with the frame's seven status panes, shown offscreen.
class CardView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnitType = 0;
        panes = new CStatusBar(&window);
        panes->SetPanes({{0, 0, "Ready"},
                         {165, 150, ""},
                         {130, 150, ""},
                         {259, 80, ""},
                         {59141, 200, ""},
                         {59137, 0, ""},
                         {59138, 0, ""}});
        window.setStatusBar(panes);
        view = new CPlaketsView(&document, &window);
        window.setCentralWidget(view);
        Show(QSize(640, 480));
    }

    void Show(const QSize& viewport)
    {
        window.resize(viewport + QSize(0, panes->sizeHint().height()));
        window.show();
        QCoreApplication::processEvents();
        view->OnInitialUpdate();
    }

    QRgb Pixel(const QImage& image, int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    CPlaketsDoc document;
    QMainWindow window;
    CStatusBar* panes = nullptr;
    CPlaketsView* view = nullptr;
};

} // namespace

TEST_F(CardView, PaintsDeskShadowCardAndOutlineAtEveryZoom)
{
    struct Probe
    {
        float zoom;
        int x, y;
        QRgb expected;
        const char* what;
    };
    const Probe probes[] = {
        {1.0f, 20, 20, desk, "desk"},
        {1.0f, 51, 51, white, "card corner"},
        {1.0f, 399, 249, white, "card's last pixel"},
        {1.0f, 50, 120, black, "left outline"},
        {1.0f, 400, 120, black, "right outline"},
        {1.0f, 200, 250, black, "bottom outline"},
        {1.0f, 403, 120, shadow, "shadow right"},
        {1.0f, 200, 255, shadow, "shadow below"},
        {1.0f, 406, 120, desk, "desk past the shadow"},
        {1.0f, 53, 253, desk, "desk under the card's corner"},
        // At 25 % the card covers 87 x 50 pixels from (12, 13); the frame lies at 13..100.
        {0.25f, 12, 30, white, "card's first column"},
        {0.25f, 13, 30, black, "left outline"},
        {0.25f, 100, 30, black, "right outline"},
        {0.25f, 103, 30, shadow, "shadow right"},
        {0.25f, 105, 30, desk, "desk past the shadow"},
        {0.25f, 50, 66, shadow, "shadow below"},
        {3.0f, 151, 151, white, "card corner"},
        {3.0f, 1200, 300, black, "right outline"},
        {3.0f, 1205, 300, shadow, "shadow right"},
        {3.0f, 1206, 300, desk, "desk past the shadow"},
        {3.0f, 600, 755, shadow, "shadow below"},
    };
    Show(QSize(1300, 800));
    for (const Probe& probe : probes) {
        view->SetZoom(probe.zoom);
        const QImage image = view->RenderViewport();
        EXPECT_EQ(Pixel(image, probe.x, probe.y), probe.expected)
            << probe.what << " at " << probe.zoom << " (" << probe.x << ", " << probe.y << ")";
    }
}

TEST_F(CardView, PaintsTheSideShownInItsColour)
{
    document.sideCount = 2;
    document.frontSideColor = 0xFF102030;
    document.backSideColor = 0xFFA0B0C0;
    EXPECT_EQ(Pixel(view->RenderViewport(), 100, 100), Rgb(0x10, 0x20, 0x30));
    view->SetCurrentSide(2);
    EXPECT_EQ(document.currentSide, 2);
    EXPECT_EQ(Pixel(view->RenderViewport(), 100, 100), Rgb(0xA0, 0xB0, 0xC0));
    // A one-sided card shows its front whatever is asked.
    document.sideCount = 1;
    view->SetCurrentSide(1);
    view->SetCurrentSide(2);
    EXPECT_EQ(document.currentSide, 1);
}

TEST_F(CardView, DrawsTheElementsOfTheSideShownAtTheZoom)
{
    auto front = std::make_unique<CRectangle>(Point(100, 100), Point(200, 150));
    front->side = 1;
    front->fillColor = 0xFFFF0000;
    auto back = std::make_unique<CRectangle>(Point(250, 100), Point(350, 150));
    back->side = 2;
    back->fillColor = 0xFF0000FF;
    document.elements.push_back(std::move(front));
    document.elements.push_back(std::move(back));
    document.sideCount = 2;

    view->SetZoom(1.0f);
    QImage image = view->RenderViewport();
    EXPECT_EQ(Pixel(image, 150, 125), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(image, 300, 125), white);
    view->SetZoom(2.0f);
    image = view->RenderViewport();
    EXPECT_EQ(Pixel(image, 390, 290), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(image, 190, 290), white);

    view->SetCurrentSide(2);
    view->SetZoom(1.0f);
    image = view->RenderViewport();
    EXPECT_EQ(Pixel(image, 150, 125), white);
    EXPECT_EQ(Pixel(image, 300, 125), Rgb(0, 0, 255));
}

TEST_F(CardView, ConvertsBetweenPixelsAndCardUnits)
{
    struct Case
    {
        float zoom;
        int scroll; // pixels, both axes
        DevicePoint device;
        Point logical;
    };
    // Device to card units and back round to the nearest, halves away from zero.
    const Case toLogical[] = {
        {1.0f, 0, {0, 0}, {0, 0}},        {1.0f, 0, {50, 50}, {50, 50}},   {0.25f, 0, {12, 13}, {48, 52}},
        {0.25f, 0, {-3, -3}, {-12, -12}}, {3.0f, 0, {151, 151}, {50, 50}}, {1.5f, 30, {0, 0}, {20, 20}},
        {1.5f, 30, {45, 45}, {50, 50}},   {0.75f, 10, {7, 0}, {23, 13}},
    };
    const Case toDevice[] = {
        {1.0f, 0, {50, 50}, {50, 50}},   {0.25f, 0, {12, 13}, {50, 50}}, {0.25f, 0, {99, 63}, {400, 250}},
        {3.0f, 0, {150, 150}, {50, 50}}, {1.5f, 30, {45, 45}, {50, 50}}, {1.5f, 30, {-30, -30}, {0, 0}},
    };
    Show(QSize(200, 150));
    auto prepare = [this](const Case& c) {
        view->SetZoom(c.zoom);
        // The status panes keep the window wider than the range of the low zooms: the scroll
        // position is an input here, whatever the range would allow.
        view->horizontalScrollBar()->setMaximum(1000);
        view->verticalScrollBar()->setMaximum(1000);
        view->horizontalScrollBar()->setValue(c.scroll);
        view->verticalScrollBar()->setValue(c.scroll);
        ASSERT_EQ(view->horizontalScrollBar()->value(), c.scroll);
    };
    for (const Case& c : toLogical) {
        prepare(c);
        EXPECT_EQ(view->DeviceToLogicalPoint(c.device), c.logical) << c.zoom << " scrolled " << c.scroll;
    }
    for (const Case& c : toDevice) {
        prepare(c);
        EXPECT_EQ(view->LogicalToDevicePoint(c.logical), c.device) << c.zoom << " scrolled " << c.scroll;
    }

    view->SetZoom(1.0f);
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    EXPECT_EQ(view->LogicalToDeviceRect(Rect(400, 250, 50, 50)), DeviceRect(50, 50, 400, 250));
    // The scroll origin the rulers read follows the scroll bars.
    view->SetZoom(1.5f);
    view->horizontalScrollBar()->setValue(30);
    EXPECT_EQ(view->scrollOrigin.x, 20);
}

TEST_F(CardView, ACardWithoutWidthOrHeightStillPaints)
{
    document.cardWidth = 0;
    document.cardHeight = 0;
    view->DeviceToLogicalPoint(DevicePoint(10, 10));
    view->OnZoomIn();
    EXPECT_EQ(Pixel(view->RenderViewport(), 20, 20), desk);
}

TEST_F(CardView, ZoomStepsAndTheirLimits)
{
    const std::pair<float, float> zoomIn[] = {{0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1.0f}, {1.0f, 1.5f},
                                              {1.5f, 2.0f},  {2.0f, 3.0f},  {3.0f, 3.0f}};
    const std::pair<float, float> zoomOut[] = {{3.0f, 2.0f},  {2.0f, 1.5f},  {1.5f, 1.0f},  {1.0f, 0.75f},
                                               {0.75f, 0.5f}, {0.5f, 0.25f}, {0.25f, 0.25f}};
    for (const auto& [from, to] : zoomIn) {
        view->SetZoom(from);
        view->OnZoomIn();
        EXPECT_FLOAT_EQ(view->zoom, to) << from;
    }
    for (const auto& [from, to] : zoomOut) {
        view->SetZoom(from);
        view->OnZoomOut();
        EXPECT_FLOAT_EQ(view->zoom, to) << from;
    }
    // The commands are disabled at the ends.
    CCmdUI in(250);
    CCmdUI out(251);
    view->SetZoom(3.0f);
    ASSERT_TRUE(view->OnUpdateCommand(in));
    EXPECT_FALSE(in.IsEnabled());
    view->SetZoom(0.25f);
    ASSERT_TRUE(view->OnUpdateCommand(out));
    EXPECT_FALSE(out.IsEnabled());
    ASSERT_TRUE(view->OnCommand(231));
    EXPECT_FLOAT_EQ(view->zoom, 1.5f);
}

TEST_F(CardView, EveryZoomLetsTheCardsFarCornerBeScrolledIntoSight)
{
    // A small window: at most zooms the card with its shadow is larger than the view.
    Show(QSize(300, 200));
    const int commands[] = {228, 225, 229, 230, 231, 226, 232, 251, 251, 250, 250, 250};
    for (int command : commands) {
        ASSERT_TRUE(view->OnCommand(command));
        const DevicePoint corner =
            view->LogicalToDevicePoint(Point(document.cardWidth + 50, document.cardHeight + 50));
        const int shadow = 6;
        EXPECT_GE(view->horizontalScrollBar()->maximum() + view->viewport()->width(), corner.x + shadow)
            << "command " << command << " at zoom " << view->zoom;
        EXPECT_GE(view->verticalScrollBar()->maximum() + view->viewport()->height(), corner.y + shadow)
            << "command " << command << " at zoom " << view->zoom;
    }
}

TEST_F(CardView, WritesTheStatusTexts)
{
    view->SetZoom(1.0f);
    view->RenderViewport();
    EXPECT_EQ(panes->PaneText(CPlaketsView::zoomPane), QStringLiteral("Zoom:100%"));
    EXPECT_EQ(panes->PaneText(CPlaketsView::cardSizePane), QStringLiteral("Card Size: 3.500 x 2.000 inch"));
    view->ShowMouseStatus(Point(50, 50));
    EXPECT_EQ(panes->PaneText(CPlaketsView::mousePane), QStringLiteral("Mouse: 0.00, 0.00 inch"));
    EXPECT_EQ(panes->PaneText(CPlaketsView::selectionPane), QStringLiteral(" "));
    view->ShowMouseStatus(Point(0, 25));
    EXPECT_EQ(panes->PaneText(CPlaketsView::mousePane), QStringLiteral("Mouse: -0.50, -0.25 inch"));

    document.elements.push_back(std::make_unique<CRectangle>(Point(60, 70), Point(160, 120)));
    document.selection.push_back(document.elements.back().get());
    UnitType = 1;
    view->SetZoom(0.75f);
    EXPECT_EQ(panes->PaneText(CPlaketsView::zoomPane), QStringLiteral("Zoom:75%"));
    EXPECT_EQ(panes->PaneText(CPlaketsView::cardSizePane), QStringLiteral("Card Size: 8.890 x 5.080 cm"));
    view->ShowMouseStatus(Point(150, 50));
    EXPECT_EQ(panes->PaneText(CPlaketsView::mousePane), QStringLiteral("Mouse: 2.54, 0.00 cm"));
    EXPECT_EQ(panes->PaneText(CPlaketsView::selectionPane),
              QStringLiteral("Selected Object: 2.54 x 1.27 cm"));
    UnitType = 0;
}

TEST_F(CardView, TheCardSizeShowsItsFineSizeToThreeDecimals)
{
    struct Case
    {
        std::int32_t fineWidth, fineHeight;
        std::uint8_t unit;
        const char* shown;
    };
    const Case cases[] = {
        {350123, 200000, 0, "Card Size: 3.501 x 2.000 inch"},
        {350000, 200999, 0, "Card Size: 3.500 x 2.010 inch"},
        {254000, 100000, 1, "Card Size: 6.452 x 2.540 cm"},
    };
    for (const Case& c : cases) {
        document.cardWidthFine = c.fineWidth;
        document.cardHeightFine = c.fineHeight;
        UnitType = c.unit;
        view->UpdateStatusPanes(1.0f);
        EXPECT_EQ(panes->PaneText(CPlaketsView::cardSizePane), QString::fromLatin1(c.shown));
    }
    UnitType = 0;
}

TEST_F(CardView, AZoomStepShowsBothScrollBars)
{
    // At 25 % the card fits the window, so no bar is needed, yet both steps show both bars, which
    // then stay.
    const std::pair<int, float> steps[] = {{251, 0.25f}, {250, 0.5f}};
    for (const auto& [step, zoomed] : steps) {
        CPlaketsView stepped(&document);
        stepped.resize(640, 480);
        stepped.show();
        const auto shown = [&stepped] {
            QCoreApplication::processEvents();
            return std::pair(stepped.horizontalScrollBar()->isVisible(),
                             stepped.verticalScrollBar()->isVisible());
        };
        ASSERT_TRUE(stepped.OnCommand(228));
        EXPECT_EQ(shown(), std::pair(false, false)) << step;
        ASSERT_TRUE(stepped.OnCommand(step));
        EXPECT_FLOAT_EQ(stepped.zoom, zoomed);
        EXPECT_EQ(shown(), std::pair(true, true)) << "after step " << step;
        ASSERT_TRUE(stepped.OnCommand(228));
        EXPECT_EQ(shown(), std::pair(true, true)) << "after a fixed zoom that followed " << step;
    }
}

TEST_F(CardView, DrawsTheGridAtItsSize)
{
    const QRgb grid = Rgb(0xE6, 0xE6, 0xE6);
    view->SetZoom(1.0f);
    ASSERT_TRUE(view->OnCommand(147));
    ASSERT_EQ(view->showGrid, 1);
    QImage image = view->RenderViewport();
    for (int x : {90, 130, 370})
        EXPECT_EQ(Pixel(image, x, 150), grid) << x;
    for (int y : {90, 130, 210})
        EXPECT_EQ(Pixel(image, 150, y), grid) << y;
    EXPECT_EQ(Pixel(image, 110, 110), white);

    view->gridSize = 20;
    view->SetZoom(2.0f);
    image = view->RenderViewport();
    // Lines every 40 pixels from the card's edge at 100 pixels.
    EXPECT_EQ(Pixel(image, 140, 310), grid);
    EXPECT_EQ(Pixel(image, 160, 310), white);

    // A step under two pixels draws no grid rather than painting the card over.
    view->gridSize = 4;
    view->SetZoom(0.25f);
    image = view->RenderViewport();
    EXPECT_EQ(Pixel(image, 30, 30), white);
    EXPECT_EQ(Pixel(image, 31, 31), white);

    // Dotted lines leave gaps.
    view->gridSize = 40;
    view->gridType = 0;
    view->SetZoom(1.0f);
    image = view->RenderViewport();
    int gaps = 0;
    for (int y = 60; y < 240; ++y)
        gaps += Pixel(image, 90, y) == white ? 1 : 0;
    EXPECT_GT(gaps, 40);
    EXPECT_LT(gaps, 140);
}

TEST(CardViewSettings, AbsentValuesAreWrittenWithTheirDefaults)
{
    CPlaketsDoc document;
    CPlaketsView view(&document);
    const Settings settings;
    const std::pair<const char*, std::int32_t> defaults[] = {
        {"DisplayGrid", 0},
        {"GridColor", 0x00E6E6E6},
        {"GridType", 1},
        {"UnitType", 0},
        {"GridSize", 40},
        {"ShowTip", 1},
        {"ShadowColor", 0x00C0C0C0},
        {"ShadowLength", 6},
    };
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(settings.ReadInt(Settings::options, QLatin1String(key)), value) << key;
    EXPECT_EQ(view.gridColor, 0xFFE6E6E6u);
    // The document takes the view's shadow defaults.
    view.OnInitialUpdate();
    EXPECT_EQ(document.shadowColor, 0xFFC0C0C0u);
    EXPECT_EQ(document.shadowLength, 6);
}

TEST(CardViewSettings, StoredValuesAreReadWithTheirConversions)
{
    struct Case
    {
        const char* key;
        std::int32_t stored;
    };
    const Case stored[] = {
        {"DisplayGrid", 5}, {"GridColor", 0x000000FF},   {"GridType", 0},     {"UnitType", 256},
        {"GridSize", 0},    {"ShadowColor", 0x00FF0000}, {"ShadowLength", 9}, {"ShowTip", 0}};
    {
        Settings settings;
        for (const Case& c : stored)
            settings.WriteInt(Settings::options, QLatin1String(c.key), c.stored);
    }
    CPlaketsDoc document;
    UnitType = 1;
    CPlaketsView view(&document);
    EXPECT_EQ(view.showGrid, 1);
    EXPECT_EQ(view.gridColor, 0xFFFF0000u);
    EXPECT_EQ(view.gridType, 0);
    EXPECT_EQ(UnitType, 0) << "only the low byte of 256 counts";
    EXPECT_EQ(view.gridSize, 40) << "a grid size of 0 falls back to the default";
    EXPECT_EQ(view.shadowColor, 0xFF0000FFu);
    EXPECT_EQ(view.shadowLength, 9);
    // "ShowTip" belongs to start-up: the view leaves its own value alone.
    EXPECT_EQ(view.showTip, 1);

    Settings().WriteInt(Settings::options, QStringLiteral("UnitType"), 2);
    CPlaketsView centimetres(&document);
    EXPECT_EQ(UnitType, 1);
    UnitType = 0;
}

TEST(CardViewSettings, AGridSizeOutsideAnyCardFallsBackToTheDefault)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {{12, 12}, {10000, 10000}, {0, 40},
                                                           {-7, 40}, {10001, 40},    {2147483647, 40}};
    for (const auto& [stored, used] : cases) {
        Settings settings;
        settings.WriteInt(Settings::options, QStringLiteral("DisplayGrid"), 1);
        settings.WriteInt(Settings::options, QStringLiteral("GridSize"), stored);
        CPlaketsDoc document;
        CPlaketsView view(&document);
        EXPECT_EQ(view.gridSize, used) << stored;
        // Painting at the largest zoom turns the step into pixels.
        view.resize(200, 100);
        view.SetZoom(CPlaketsView::maximumZoom);
        view.RenderViewport();
    }
}
