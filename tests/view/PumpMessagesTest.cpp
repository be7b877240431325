#include "view/PumpMessages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

TEST(PumpMessages, HandlesWaitingEvents)
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    EXPECT_TRUE(PumpMessages());
    EXPECT_TRUE(ran);
}

TEST(PumpMessages, HoldsBackClosingUntilTheJobHasReturned)
{
    QWidget window;
    window.show();
    QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);

    // The job learns that the user wants to close, but its window stays while it runs.
    EXPECT_FALSE(PumpMessages());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(PumpMessages());
    EXPECT_TRUE(window.isVisible());

    // Back in the event loop the close is made again.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(PumpMessages());
}
