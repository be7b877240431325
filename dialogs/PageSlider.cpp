/*
 * Notes the slider's value when a mouse, key or wheel action begins and emits committed at its end
 * if the value differs. Home and End are redirected while the action is still pending.
 */
#include "dialogs/PageSlider.h"

#include <QKeyEvent>

#include <algorithm>

namespace {
constexpr int mirrorBase = 255;
} // namespace

CPageSlider::CPageSlider(EndKeys endKeys, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
    , endKeys(endKeys)
{
    setTickPosition(QSlider::TicksBelow);
    connect(this, &QAbstractSlider::actionTriggered, this, &CPageSlider::MoveEndKeys);
}

void CPageSlider::MoveEndKeys(int action)
{
    if (action != SliderToMinimum && action != SliderToMaximum)
        return;
    const bool home = action == SliderToMinimum;
    switch (endKeys) {
    case EndKeys::ownEnds:
        break;
    case EndKeys::mirroredAt255:
        // With a range of 0 to 100, Home aims at 155 and End at 255, and both are clamped to 100.
        setSliderPosition(std::clamp(mirrorBase - (home ? maximum() : minimum()), minimum(), maximum()));
        break;
    case EndKeys::homeToMaximum:
        setSliderPosition(home ? maximum() : minimum());
        break;
    }
}

void CPageSlider::CommitIfMoved()
{
    if (value() == startPosition)
        return;
    // Makes a further release without movement commit nothing.
    startPosition = value();
    emit committed(value());
}

void CPageSlider::mousePressEvent(QMouseEvent* event)
{
    startPosition = value();
    QSlider::mousePressEvent(event);
}

void CPageSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    CommitIfMoved();
}

void CPageSlider::keyPressEvent(QKeyEvent* event)
{
    // Repeats of a held key keep the value from its first press, so the whole run counts as one
    // move.
    if (!event->isAutoRepeat())
        startPosition = value();
    QSlider::keyPressEvent(event);
}

void CPageSlider::keyReleaseEvent(QKeyEvent* event)
{
    QSlider::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        CommitIfMoved();
}

void CPageSlider::wheelEvent(QWheelEvent* event)
{
    startPosition = value();
    QSlider::wheelEvent(event);
    CommitIfMoved();
}
