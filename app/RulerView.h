#pragma once

#include "app/ClickPane.h"
#include "view/Ruler.h"

#include <vector>

class CPlaketsView;

// A ruler beside the card view: ticks every 10 units of the card at the view's zoom, a long
// labelled tick every 50 units reading inches (or centimetres) from the card's edge, and a marker
// where the mouse is.
class CRulerView : public CClickPane, public IRuler
{
    Q_OBJECT

public:
    CRulerView(CPlaketsView* cardView, QWidget* parent = nullptr);

    void SetRulerZoom(int orientation, float zoom) override;
    void ShowMousePos(int x, int y, int orientation) override;

    int Orientation() const { return orientation; }

    // The labels the ruler shows and the pixel of their long ticks, left to right or top to
    // bottom, within length pixels.
    struct Label
    {
        int position;
        QString text;
    };
    std::vector<Label> Labels(int length) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect MarkerRect(int x, int y) const;
    // The length the ticks run over: the splitter's width or height.
    int Length() const;
    int ScrollOffset() const;

    CPlaketsView* cardView;
    int lastX = -1;
    int lastY = -1;
    int orientation = horizontal;
    float zoom = 1.0f;
};
