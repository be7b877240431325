#pragma once

#include <QSlider>

// A horizontal slider of a property page or the shadow dialog. Moving it only shows the new
// position; the position is committed (applied) when the user lets go of the mouse, at the end of
// a keyboard action (the key's release, after any auto-repeat) and on each wheel step, and only
// when it moved.
class CPageSlider : public QSlider
{
    Q_OBJECT

public:
    // Where Home and End go: the slider's own ends; as the transparency sliders have always done,
    // to 255 minus the maximum and 255 minus the minimum (clamped to the range); or, as the effect
    // dialogs' sliders do, Home to the maximum and End to the minimum.
    enum class EndKeys
    {
        ownEnds,
        mirroredAt255,
        homeToMaximum,
    };

    explicit CPageSlider(EndKeys endKeys, QWidget* parent = nullptr);

signals:
    void committed(int position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void MoveEndKeys(int action);
    void CommitIfMoved();

    EndKeys endKeys;
    int startPosition = 0;
};
