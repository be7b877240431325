#pragma once

#include "dialogs/ColorButton.h"
#include "dialogs/ColorPalettePopup.h"
#include "dialogs/ModelessPropSheet.h"
#include "dialogs/PageEdit.h"
#include "dialogs/ShadowSettings.h"
#include "elements/ImageEffectParams.h"
#include "elements/ShadowParams.h"
#include "framework/DisplayUnit.h"
#include "framework/ModalDialog.h"
#include "view/ActiveCardView.h"
#include "view/ViewMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The active card view as the pages see it: it records what they send and, like the real view,
// can have the sheet copy the page values into an element.
class RecordingView : public IViewMessages
{
public:
    RecordingView()
    {
        previous = ActiveCardView::Install([this] { return this; });
    }
    ~RecordingView() override { ActiveCardView::Install(previous); }
    RecordingView(const RecordingView&) = delete;
    RecordingView& operator=(const RecordingView&) = delete;

    void OnPropertiesApply(int refreshPictureAlpha) override
    {
        messages.push_back("apply " + std::to_string(refreshPictureAlpha));
        if (onApply)
            onApply(refreshPictureAlpha);
    }
    void OnImageEffect(int effectId, const ImageEffectParams* params) override
    {
        messages.push_back("effect " + std::to_string(effectId));
        effects.push_back(*params);
    }
    void OnImageEditBackup(int mode) override { messages.push_back("backup " + std::to_string(mode)); }
    void OnShadowToAll(const ShadowParams* params) override
    {
        messages.push_back("shadow to all");
        shadowsToAll.push_back(*params);
    }

    int Applies() const
    {
        int count = 0;
        for (const std::string& message : messages)
            count += message.rfind("apply", 0) == 0 ? 1 : 0;
        return count;
    }

    std::vector<std::string> messages;
    std::vector<ShadowParams> shadowsToAll;
    std::vector<ImageEffectParams> effects; // the record of each effect, in order
    std::function<void(int)> onApply;

private:
    ActiveCardView::Lookup previous;
};

// A user's action on a page and what it must send the card view.
struct PageAction
{
    const char* name;
    std::function<void()> act;
    std::vector<std::string> sent = {"apply 0"};
};

// Runs the actions in turn and checks what each one sends.
inline void ExpectEachSends(RecordingView& view, const std::vector<PageAction>& actions)
{
    for (const PageAction& action : actions) {
        SCOPED_TRACE(action.name);
        view.messages.clear();
        action.act();
        EXPECT_EQ(view.messages, action.sent);
    }
}

// Answers the shadow dialog: the test edits the record and says OK or Cancel.
class ScriptedShadowDialog
{
public:
    explicit ScriptedShadowDialog(std::function<bool(ShadowSettings&)> answer)
    {
        previous = ModalDialog<ShadowSettings>::Install([this, answer](ShadowSettings& settings) {
            opened.push_back(settings);
            return answer(settings);
        });
    }
    ~ScriptedShadowDialog() { ModalDialog<ShadowSettings>::Install(previous); }
    ScriptedShadowDialog(const ScriptedShadowDialog&) = delete;
    ScriptedShadowDialog& operator=(const ScriptedShadowDialog&) = delete;

    std::vector<ShadowSettings> opened;

private:
    ModalDialog<ShadowSettings>::Runner previous;
};

// A window that holds the widget under test, shown and active so that focus moves as it does
// for a user.
inline void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Clicks a button, check box or radio button where its indicator or its left edge lies.
inline void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Types text into an edit over what it holds, then leaves it with Tab.
inline void TypeAndLeave(CPageEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Focuses a control and presses a key on it.
inline void PressKey(QWidget* control, Qt::Key key)
{
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, key);
}

// Drags a slider's handle with the mouse to the position of a value and lets go.
inline void DragSlider(QSlider* slider, int value)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QRect groove =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const int span = groove.width() - handle.width();
    const int target = groove.x() + handle.width() / 2 +
                       QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QMouseEvent move(QEvent::MouseMove, QPointF(target, handle.center().y()),
                     slider->mapToGlobal(QPointF(target, handle.center().y())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(target, handle.center().y()));
}

// Drops down a colour button's palette and clicks one of its entries.
inline void PickColor(CColorButton* button, const char* entry)
{
    Click(button);
    ASSERT_NE(button->Palette(), nullptr);
    ASSERT_TRUE(button->Palette()->isVisible());
    QToolButton* picked = button->Palette()->Entry(QLatin1String(entry));
    ASSERT_NE(picked, nullptr) << entry;
    QTest::mouseClick(picked, Qt::LeftButton);
}

// A sheet in its own window, with the recording view active and inch display.
class SheetTest : public ::testing::Test
{
protected:
    SheetTest() { UnitType = 0; }
    ~SheetTest() override { UnitType = 0; }

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(sheet);
        window.resize(260, 900);
        ShowActive(window);
    }

    template <class T>
    T* Find(const QWidget& page, const char* name) const
    {
        T* found = page.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QWidget window;
    CModelessPropSheet* sheet = new CModelessPropSheet(99, &window);
    RecordingView view;
};
