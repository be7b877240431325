#pragma once

#include "view/ViewCommandPart.h"

// The card view's commands that arrange the selected elements: the z-order (front, back, one step
// either way; backgrounds always stay at the bottom), group alignment, same width and height,
// centring on the card and rotation by 45 degrees. Each records one undo level before it changes
// the card; locked elements are moved too.
class CArrangeCommands : public CViewCommandPart
{
public:
    enum class Edge
    {
        left,
        right,
        top,
        bottom,
        center, // horizontal centre of the selection's union
        middle, // vertical centre of the selection's union
    };

    static constexpr int sameWidth = 1;
    static constexpr int sameHeight = 2;
    static constexpr int sameWidthAndHeight = 3;

    explicit CArrangeCommands(CPlaketsView& view);

    bool OnUpdateCommand(CCmdUI& ui) override;

    void OnMoveToFront();
    void OnMoveToBack();
    void OnMoveOneStepFront();
    void OnMoveOneStepBack();
    void Align(Edge edge);
    // The reference is the element selected first (the last of the selection list).
    void MakeSameSize(int mode);
    void CenterOnCard(bool horizontally, bool vertically);
    // degrees -45 turns clockwise, 45 anti-clockwise.
    void Rotate(int degrees);

protected:
    bool Run(int id) override;

private:
    // Backgrounds move to the bottom of the z-order, each in its turn.
    void PutBackgroundsUnderneath();
};
