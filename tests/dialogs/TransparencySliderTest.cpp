#include "dialogs/TransparencySlider.h"

#include "dialogs/PageSlider.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>

TEST(TransparencySlider, ShowsTheOpacityAsTransparencyAndReadsItBack)
{
    struct Case
    {
        int maximum;
        int opacity;
        int position;
        int readBack;
    };
    const Case cases[] = {
        {250, 255, 0, 255}, {250, 250, 5, 250}, {250, 128, 127, 128},
        {250, 3, 250, 5},   {250, 0, 250, 5},   {255, 0, 255, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.opacity);
        CTransparencySlider control;
        control.SetMaximum(test.maximum);
        control.ShowOpacity(test.opacity);
        EXPECT_EQ(control.Position(), test.position);
        EXPECT_EQ(control.findChild<QLabel*>(QStringLiteral("transparencyValue"))->text(),
                  QStringLiteral("(%1)").arg(test.position));
        EXPECT_EQ(control.Opacity(), test.readBack);
    }
}

TEST(TransparencySlider, CommitsWhenTheUserLetsGoAfterAMove)
{
    QWidget window;
    auto* control = new CTransparencySlider(&window);
    window.resize(240, 80);
    control->resize(240, 80);
    ShowActive(window);
    QSignalSpy committed(control, &CTransparencySlider::committed);
    CPageSlider* slider = control->Slider();

    // A key held down repeats; the move commits once, when the key is let go.
    slider->setFocus();
    const auto send = [slider](QEvent::Type type, bool repeated) {
        QKeyEvent key(type, Qt::Key_Right, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(slider, &key);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    EXPECT_EQ(committed.count(), 0);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(control->Position(), 10);
    // A key that moves nothing commits nothing.
    QTest::keyClick(slider, Qt::Key_A);
    EXPECT_EQ(committed.count(), 1);
    DragSlider(slider, 250);
    EXPECT_EQ(committed.count(), 2);
    EXPECT_EQ(control->Opacity(), 5);
    // Pressed and let go where it is: no change, no commit.
    DragSlider(slider, 250);
    EXPECT_EQ(committed.count(), 2);
}
