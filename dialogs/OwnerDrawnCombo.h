#pragma once

#include <QComboBox>

class QPainter;

// A drop-down list that draws its items itself, all of one height: in the list, and the current
// one in the closed box, where having the focus counts as being selected.
class COwnerDrawnCombo : public QComboBox
{
    Q_OBJECT

public:
    COwnerDrawnCombo(int itemHeight, QWidget* parent);

    // Draws one item (or, with item -1, what an empty box shows) into rect.
    virtual void DrawItem(QPainter& painter, const QRect& rect, int item, bool selected) const = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
