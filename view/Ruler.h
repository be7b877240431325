#pragma once

// A ruler beside the card view: the view tells it the zoom whenever zoom or scroll position
// change, and where the mouse is.
class IRuler
{
public:
    enum Orientation
    {
        vertical = 0,
        horizontal = 1,
    };

    virtual ~IRuler() = default;

    // Takes the orientation and zoom and repaints the whole ruler.
    virtual void SetRulerZoom(int orientation, float zoom) = 0;
    // Moves the mouse marker to the point (card view pixels), erasing it where it was.
    virtual void ShowMousePos(int x, int y, int orientation) = 0;
};
