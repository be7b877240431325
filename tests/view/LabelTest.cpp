#include "view/Label.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb grey = qRgb(0xD8, 0xD8, 0xD8);

QImage Render(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel of the colour; null when there is none.
QRect Bounds(const QImage& image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool WaitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (condition())
            return true;
    }
    return false;
}

// A label with large bold text in pure red on grey, so that its text pixels are easy to find.
class LabelTest : public ::testing::Test
{
protected:
    LabelTest()
    {
        label.resize(200, 80);
        label.SetText(QStringLiteral("MW"))
            .SetTextColor(0x0000FF)
            .SetBkColor(0xD8D8D8)
            .SetFontSize(28)
            .SetFontBold(true);
        // Glyph edges are smoothed; only exact colours count as text here.
        QFont sharp = label.font();
        sharp.setStyleStrategy(QFont::NoAntialias);
        label.SetLogFont(sharp);
    }

    QRect TextBounds() { return Bounds(Render(label), red); }

    CLabel label;
};

// Records the links that clicks open instead of handing them to the desktop.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    OpenedLinks()
    {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    ~OpenedLinks() override
    {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    std::vector<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

// A shown window holding one label, clicked through the window as a user's click arrives.
class LabelClickTest : public ::testing::Test
{
protected:
    LabelClickTest()
    {
        window.resize(300, 100);
        label = new CLabel(QStringLiteral("www.korvane.com"), 1040, &window);
        label->setGeometry(10, 10, 200, 30);
        window.show();
        QCoreApplication::processEvents();
    }

    void Click()
    {
        const QPointF inside(20, 20);
        QMouseEvent press(QEvent::MouseButtonPress, inside, window.mapToGlobal(inside), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, window.mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &press);
        QCoreApplication::sendEvent(window.windowHandle(), &release);
        QCoreApplication::processEvents();
    }

    QWidget window;
    CLabel* label = nullptr;
    OpenedLinks opened;
};

} // namespace

TEST(LabelGradient, BandsRunFromOneColourToTheOther)
{
    struct Case
    {
        int width;
        int maxBands;
        QColor from;
        QColor to;
        std::vector<int> reds; // the red component of every column
    };
    const std::vector<Case> cases = {
        {4, 4, Qt::black, Qt::red, {0, 63, 127, 191}},
        {8, 4, Qt::black, Qt::red, {0, 0, 63, 63, 127, 127, 191, 191}},
        // The last band takes what the division leaves.
        {10, 4, Qt::black, Qt::red, {0, 0, 63, 63, 127, 127, 191, 191, 191, 191}},
        // Falling steps are truncated toward zero.
        {4, 4, Qt::red, Qt::black, {255, 191, 127, 63}},
        // One requested band, or a one-pixel rectangle, is one band of the start colour.
        {3, 1, Qt::red, Qt::black, {255, 255, 255}},
        {1, 100, Qt::red, Qt::black, {255}},
    };
    for (const Case& test : cases) {
        QImage image(test.width, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        {
            QPainter painter(&image);
            CLabel::DrawGradient(painter, image.rect(), test.from, test.to, test.maxBands);
        }
        for (int x = 0; x < test.width; ++x)
            for (int y = 0; y < image.height(); ++y)
                EXPECT_EQ(image.pixel(x, y), qRgb(test.reds[x], 0, 0))
                    << "width " << test.width << ", bands " << test.maxBands << ", column " << x;
    }
}

TEST(LabelGradient, ZeroWidthDrawsNothing)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    {
        QPainter painter(&image);
        CLabel::DrawGradient(painter, QRect(1, 0, 0, 4), Qt::black, Qt::red, 100);
    }
    EXPECT_EQ(Bounds(image, blue), image.rect());
}

TEST(LabelGradient, FiftyPixelLabelGetsFiftyOnePixelBands)
{
    CLabel label;
    label.resize(50, 10);
    label.SetBkColor(0x000000, 0x0000FF, true);
    const QImage image = Render(label);

    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    for (int x = 1; x < 50; ++x) {
        EXPECT_GT(qRed(image.pixel(x, 5)), qRed(image.pixel(x - 1, 5))) << "column " << x;
        EXPECT_EQ(qGreen(image.pixel(x, 5)), 0);
        EXPECT_EQ(qBlue(image.pixel(x, 5)), 0);
    }
    // The bands reach every row, the last one included.
    for (int x = 0; x < 50; ++x)
        EXPECT_EQ(image.pixel(x, 0), image.pixel(x, 9));
}

TEST(LabelBackground, SolidDefaultAndTransparent)
{
    QWidget parent;
    parent.resize(100, 100);
    QPalette green = parent.palette();
    green.setColor(QPalette::Window, Qt::green);
    parent.setPalette(green);
    parent.setAutoFillBackground(true);
    auto* label = new CLabel(&parent);
    label->setGeometry(10, 10, 40, 20);
    const QPoint inside(30, 20);

    // Without a colour of its own the label shows the face colour of its palette.
    QPalette face = label->palette();
    face.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(face);
    EXPECT_EQ(Render(parent).pixel(inside), qRgb(255, 255, 0));

    // COLORREF order: 0x00BBGGRR.
    label->SetBkColor(0x00FF0000);
    EXPECT_EQ(Render(parent).pixel(inside), blue);

    label->SetTransparent(true);
    EXPECT_EQ(Render(parent).pixel(inside), qRgb(0, 255, 0));

    label->SetTransparent(false);
    EXPECT_EQ(Render(parent).pixel(inside), blue);
}

TEST(LabelBackground, BorderAndSunkenEdgeSurroundTheBackground)
{
    struct Case
    {
        bool border;
        bool sunken;
        int frameWidth;
    };
    for (const Case test :
         {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 2}}) {
        CLabel label;
        label.resize(30, 20);
        label.SetBkColor(0x0000FF).SetBorder(test.border).SetSunken(test.sunken);
        EXPECT_EQ(label.contentsRect(),
                  QRect(0, 0, 30, 20)
                      .adjusted(test.frameWidth, test.frameWidth, -test.frameWidth, -test.frameWidth));
        EXPECT_EQ(Bounds(Render(label), red), label.contentsRect())
            << "border " << test.border << ", sunken " << test.sunken;
        if (test.border) {
            EXPECT_EQ(Render(label).pixel(0, 0), label.palette().color(QPalette::WindowText).rgb());
        }
    }
}

TEST_F(LabelTest, TextIsDrawnInItsColourFromTheTopLeft)
{
    const QRect text = TextBounds();
    ASSERT_FALSE(text.isNull());
    EXPECT_LT(text.left(), 10);
    EXPECT_LT(text.top(), 20);
    EXPECT_EQ(Render(label).pixel(199, 79), grey);
}

TEST_F(LabelTest, ThreeDCopyLiesOnePixelOffAndOverTheText)
{
    const QRect plain = TextBounds();
    ASSERT_FALSE(plain.isNull());

    label.SetText3DColor(0xFF0000).SetText3D(true, true);
    EXPECT_EQ(Bounds(Render(label), blue), plain.translated(1, 1));

    label.SetText3D(true, false);
    EXPECT_EQ(Bounds(Render(label), blue), plain.translated(-1, -1));

    label.SetText3D(false, false);
    EXPECT_TRUE(Bounds(Render(label), blue).isNull());
}

TEST_F(LabelTest, RotatedTextStartsAtTheCentreAndRunsUpward)
{
    label.resize(200, 200);
    label.SetRotation(90, true);
    const QRect text = TextBounds();
    ASSERT_FALSE(text.isNull());
    // Turned counter-clockwise, the baseline runs up from the centre and the glyphs lie left of it.
    EXPECT_LE(text.bottom(), 100);
    EXPECT_LE(text.right(), 105);
    EXPECT_GT(text.height(), text.width());

    label.SetRotation(90, false);
    const QRect upright = TextBounds();
    EXPECT_GT(upright.width(), upright.height());
}

TEST_F(LabelTest, AlignmentAndWrapChooseTheLayout)
{
    struct Case
    {
        const char* name;
        Qt::Alignment alignment;
        bool wordWrap;
        QString text;
        std::function<void(const QRect& text, const QRect& oneLine)> check;
    };
    const QString words = QStringLiteral("MW MW MW MW");
    const std::vector<Case> cases = {
        {"wrapping left", Qt::AlignLeft, true, words,
         [](const QRect& text, const QRect& oneLine) { EXPECT_GT(text.height(), 2 * oneLine.height()); }},
        {"one left line", Qt::AlignLeft, false, words,
         [](const QRect& text, const QRect& oneLine) {
             EXPECT_EQ(text.top(), oneLine.top());
             EXPECT_EQ(text.height(), oneLine.height());
         }},
        {"right", Qt::AlignRight, true, QStringLiteral("MW"),
         [](const QRect& text, const QRect& oneLine) {
             EXPECT_GT(text.left(), 100);
             EXPECT_EQ(text.top(), oneLine.top());
         }},
        {"centred line", Qt::AlignCenter, true, words,
         [](const QRect& text, const QRect& oneLine) {
             EXPECT_EQ(text.height(), oneLine.height());
             EXPECT_NEAR(text.center().y(), 100, 8);
         }},
        {"centred lines from the top", Qt::AlignCenter, true, QStringLiteral("MW\nMW"),
         [](const QRect& text, const QRect& oneLine) {
             EXPECT_EQ(text.top(), oneLine.top());
             EXPECT_GT(text.height(), oneLine.height());
             EXPECT_NEAR(text.center().x(), 100, 8);
         }},
    };

    label.resize(200, 200);
    const QRect oneLine = TextBounds();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        label.setAlignment(test.alignment);
        label.setWordWrap(test.wordWrap);
        label.SetText(test.text);
        test.check(TextBounds(), oneLine);
    }
}

TEST_F(LabelTest, FontSettersEditTheLabelFont)
{
    label.SetFontName(QStringLiteral("Liberation Serif"))
        .SetFontItalic(true)
        .SetFontUnderline(true)
        .SetFontBold(false)
        .SetFontSize(11);
    const QFont font = label.font();
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_EQ(font.pointSize(), 11);

    label.SetFontBold(true).SetFontSize(0);
    EXPECT_EQ(label.font().weight(), QFont::Bold);
    EXPECT_EQ(label.font().pointSize(), 11);
}

TEST_F(LabelTest, FlashingTextHidesItEveryOtherTick)
{
    label.FlashText(true);
    EXPECT_TRUE(TextBounds().isNull());
    EXPECT_TRUE(WaitUntil([this] { return !TextBounds().isNull(); }));
    EXPECT_TRUE(WaitUntil([this] { return TextBounds().isNull(); }));

    label.FlashText(false);
    EXPECT_FALSE(TextBounds().isNull());
}

TEST_F(LabelTest, FlashingBackgroundShowsTheFaceEveryOtherTick)
{
    QPalette face = label.palette();
    face.setColor(QPalette::Window, Qt::yellow);
    label.setPalette(face);
    const QPoint corner(0, 0);

    label.FlashBackground(true);
    EXPECT_EQ(Render(label).pixel(corner), qRgb(255, 255, 0));
    EXPECT_TRUE(WaitUntil([&] { return Render(label).pixel(corner) == grey; }));
    EXPECT_TRUE(WaitUntil([&] { return Render(label).pixel(corner) != grey; }));

    label.FlashBackground(false);
    EXPECT_EQ(Render(label).pixel(corner), grey);
}

TEST_F(LabelTest, StoppingEitherFlashLeavesTheTextShown)
{
    label.FlashText(true);
    ASSERT_TRUE(TextBounds().isNull());
    label.FlashBackground(false);
    EXPECT_FALSE(TextBounds().isNull());
}

TEST_F(LabelClickTest, PlainLabelLetsClicksThrough)
{
    int notifications = 0;
    QObject::connect(label, &CLabel::notified, [&] { ++notifications; });
    EXPECT_EQ(window.childAt(20, 20), nullptr);
    Click();
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(opened.urls.empty());
    EXPECT_TRUE(label->LinkTarget().isEmpty());
}

TEST_F(LabelClickTest, NotifyModeTellsTheParentAndOpensNothing)
{
    std::vector<std::pair<int, unsigned int>> notifications;
    QObject::connect(label, &CLabel::notified,
                     [&](int id, unsigned int code) { notifications.emplace_back(id, code); });
    label->SetLink(true, true).SetLinkUrl(QStringLiteral("https://example.com/"));
    EXPECT_EQ(window.childAt(20, 20), label);

    Click();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].first, 1040);
    EXPECT_EQ(notifications[0].second, NM_LABELCLICK);
    EXPECT_TRUE(opened.urls.empty());
}

TEST_F(LabelClickTest, LinksOpenTheirAddressOrTheirText)
{
    struct Case
    {
        const char* name;
        std::function<void(CLabel&)> setUp;
        QUrl expected;
    };
    const std::vector<Case> cases = {
        {"web link with an empty address opens its text", [](CLabel& l) { l.SetLink(true, false); },
         QUrl(QStringLiteral("http://www.korvane.com"))},
        {"web link with an address",
         [](CLabel& l) { l.SetLink(true, false).SetLinkUrl(QStringLiteral("https://example.com/help")); },
         QUrl(QStringLiteral("https://example.com/help"))},
        {"mail link mails to its text",
         [](CLabel& l) { l.SetMailLink(true, false).SetText(QStringLiteral("support@korvane.com")); },
         QUrl(QStringLiteral("mailto:support@korvane.com"))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        opened.urls.clear();
        test.setUp(*label);
        Click();
        ASSERT_EQ(opened.urls.size(), 1u);
        EXPECT_EQ(opened.urls[0], test.expected);
    }

    // Switching the link off makes the label ignore the mouse again.
    label->SetMailLink(false, false);
    opened.urls.clear();
    Click();
    EXPECT_TRUE(opened.urls.empty());
}

#include "LabelTest.moc"

TEST(LabelAccessibility, ALinkIsNamedByItsTextAndPressedLikeAClick)
{
    CLabel label(QStringLiteral("Click for help on File Type!"), 1209, nullptr);
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->text(QAccessible::Name), QStringLiteral("Click for help on File Type!"));
    EXPECT_EQ(plain->role(), QAccessible::StaticText);
    EXPECT_TRUE(plain->actionInterface()->actionNames().isEmpty());

    label.SetLink(true, true);
    std::vector<std::pair<int, unsigned>> notes;
    QObject::connect(&label, &CLabel::notified,
                     [&notes](int id, unsigned code) { notes.emplace_back(id, code); });
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(&label);
    EXPECT_EQ(link->role(), QAccessible::Link);
    ASSERT_EQ(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(notes, (std::vector<std::pair<int, unsigned>>{{1209, NM_LABELCLICK}}));
}

// A modal dialog keeps the mouse from the labels behind it; an assistive tool's press must not get
// past it either, while the dialog's own labels still answer.
TEST(LabelAccessibility, APressReachesNoLabelBehindAModalDialog)
{
    QWidget window;
    auto* behind = new CLabel(QStringLiteral("Behind"), 1, &window);
    QDialog dialog(&window);
    auto* inside = new CLabel(QStringLiteral("Inside"), 2, &dialog);
    std::vector<int> pressed;
    for (CLabel* label : {behind, inside}) {
        label->SetLink(true, true);
        QObject::connect(label, &CLabel::notified, [&pressed](int id, unsigned) { pressed.push_back(id); });
    }
    window.show();
    dialog.setModal(true);
    dialog.show();
    const auto press = [](CLabel* label) {
        QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    };
    press(behind);
    press(inside);
    EXPECT_EQ(pressed, std::vector<int>{2});
    dialog.hide();
    press(behind);
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));
}
