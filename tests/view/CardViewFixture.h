#pragma once

#include "document/PlaketsDoc.h"
#include "tests/support/UndoLevels.h"
#include "view/PlaketsView.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A card view at 100 % in a shown window: a pixel of its client area is a card unit, the card's
// corner at (50, 50). Mouse and keys reach it as real events.
class CardViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = new CPlaketsView(&document, &window);
        window.setCentralWidget(view);
        window.resize(640, 480);
        window.show();
        QCoreApplication::processEvents();
        view->OnInitialUpdate();
        view->setFocus();
    }

public:
    QWidget* Surface() const { return view->viewport(); }

    void Press(const QPoint& at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(Surface(), Qt::LeftButton, modifiers, at);
    }
    void MoveTo(const QPoint& at) { QTest::mouseMove(Surface(), at); }
    void Release(const QPoint& at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(Surface(), Qt::LeftButton, modifiers, at);
    }
    void Click(const QPoint& at, Qt::KeyboardModifiers modifiers = {})
    {
        Press(at, modifiers);
        Release(at, modifiers);
    }
    // As the system delivers a double click: press, release, double click, release.
    void DoubleClick(const QPoint& at)
    {
        Click(at);
        QTest::mouseDClick(Surface(), Qt::LeftButton, {}, at);
        Release(at);
    }
    // Press, a few moves on the way and the release at the end.
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = {})
    {
        Press(from, modifiers);
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + (to - from) * step / 4);
        Release(to, modifiers);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(view, Qt::Key(key), modifiers);
    }

    template <class T>
    T& Add(const Rect& rect, int side = 1)
    {
        auto element = std::make_unique<T>(rect.TopLeft(), rect.BottomRight());
        element->side = side;
        T& added = *element;
        document.elements.push_back(std::move(element));
        return added;
    }

    int UndoLevels() const { return ::UndoLevels(document); }

    CPlaketsDoc document;
    QMainWindow window;
    CPlaketsView* view = nullptr;
};
