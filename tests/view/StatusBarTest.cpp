/*
 * Checks how status bar panes are found by index and by id, how they share the width, and when
 * they repaint. The first test needs a shown window of known width, the second counts the paint
 * events of a single pane's label.
 */
#include "view/StatusBar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

TEST(StatusBar, PanesKeepTheirIdsWidthsAndTexts)
{
    QMainWindow window;
    auto* bar = new CStatusBar(&window);
    window.setStatusBar(bar);
    bar->SetPanes({{0, 0, QStringLiteral("Ready")},
                   {165, 150, QStringLiteral("Card Size")},
                   {130, 150, QStringLiteral("x,y")},
                   {259, 80, QStringLiteral("Zoom")}});
    // The fixed panes take 150 + 150 + 80 = 380 of the 900 pixels. The message pane must be wider
    // than 460, which leaves 60 for what lies between and around the panes.
    window.resize(900, 300);
    window.show();
    QCoreApplication::processEvents();

    ASSERT_EQ(bar->PaneCount(), 4);
    EXPECT_EQ(bar->CommandToIndex(259), 3);
    EXPECT_EQ(bar->CommandToIndex(999), -1);
    EXPECT_EQ(bar->PaneId(1), 165);
    EXPECT_EQ(bar->PaneText(2), QStringLiteral("x,y"));
    EXPECT_EQ(bar->PaneRect(1).width(), 150);
    EXPECT_EQ(bar->PaneRect(3).width(), 80);
    // The message pane takes what the others leave and lies left of them.
    EXPECT_GT(bar->PaneRect(0).width(), 900 - 150 - 150 - 80 - 60);
    EXPECT_LT(bar->PaneRect(0).right(), bar->PaneRect(1).left());

    bar->SetPaneText(3, QStringLiteral("Zoom:100%"));
    EXPECT_EQ(bar->PaneText(3), QStringLiteral("Zoom:100%"));
    // Unknown panes are ignored.
    bar->SetPaneText(7, QStringLiteral("lost"));
    EXPECT_TRUE(bar->PaneRect(7).isNull());
    EXPECT_TRUE(bar->PaneText(-1).isEmpty());
}

namespace {
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the label, so counting does not stop it from painting.
        return false;
    }
    int paints = 0;
};
} // namespace

TEST(StatusBar, RepaintsAPaneOnlyWhenItsTextChanges)
{
    // The card view writes its panes from inside its own paint; repainting a pane there draws its
    // text over itself.
    QMainWindow window;
    auto* bar = new CStatusBar(&window);
    window.setStatusBar(bar);
    bar->SetPanes({{0, 0, QStringLiteral("Ready")}, {259, 80, QStringLiteral("Zoom")}});
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    // Installed after the first events have run, so the paints of the opening window are not
    // counted.
    bar->findChild<QLabel*>(QStringLiteral("pane_1"))->installEventFilter(&counter);

    bar->SetPaneText(1, QStringLiteral("Zoom:100%"));
    // Read without running the event loop, so the paint must happen inside SetPaneText itself.
    const int afterChange = counter.paints;
    EXPECT_GE(afterChange, 1) << "a changed text shows at once";
    bar->SetPaneText(1, QStringLiteral("Zoom:100%"));
    EXPECT_EQ(counter.paints, afterChange);
}
