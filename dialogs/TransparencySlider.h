#pragma once

#include <QWidget>

#include <cstdint>

class CPageSlider;
class QLabel;

// The transparency control of the Line, Style and Text pages and the shadow dialog: "Transparency:",
// a slider between "Min" and "Max" and its position in parentheses. The slider shows 255 minus an
// opacity, so an opaque element shows 0; on a 0 to 250 slider the lowest opacity reachable is 5.
class CTransparencySlider : public QWidget
{
    Q_OBJECT

public:
    static constexpr int defaultMaximum = 250;

    explicit CTransparencySlider(QWidget* parent = nullptr);

    // The Text page's slider runs to 255.
    void SetMaximum(int maximum);
    // Position 255 - opacity, kept in the slider's range, and its label.
    void ShowOpacity(int opacity);
    // 255 minus the position.
    std::uint8_t Opacity() const;
    int Position() const;
    CPageSlider* Slider() const { return slider; }

signals:
    // The user let go of the slider at a new position (mouse, keyboard or wheel).
    void committed();

private:
    void ShowPosition(int position);

    CPageSlider* slider;
    QLabel* value;
};
