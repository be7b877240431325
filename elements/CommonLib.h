#pragma once

#include "elements/EdgeSide.h"
#include "framework/Colors.h"

#include <QImage>
#include <QPolygon>

#include <vector>

class ClassicRandom;

// The edge effects: a torn, saw, sharktooth or wave outline cut into chosen sides of a picture, the
// cut-away parts showing the back colour, or with the shadow option a soft shadow of the remaining
// picture over the back colour. Stateless.
class CCommonLib
{
public:
    // Cuts the outline of effect (EFFECT_TORN_EDGES to EFFECT_WAVE_EDGES), size pixels deep, into
    // the sides of the EdgeSide mask. Nothing happens for another effect, when size is not positive
    // or when the picture is not wider than size + 5. Without shadow the picture keeps its size; with it the
    // picture becomes the composed result, larger by |shadowDx| + 6 and |shadowDy| + 6, the picture at its
    // top-left (or moved by a negative offset) and the shadow of shadowColor offset behind it,
    // softened with blur level blurLevel. The picture is a Format_RGB32 image (others are
    // converted); torn edges draw from random.
    static void ApplyEdgeEffect(QImage& picture, int effect, int size, int sides, COLORREF backColor,
                                bool shadow, COLORREF shadowColor, int shadowDx, int shadowDy, int blurLevel,
                                ClassicRandom& random);

    // The polygons that cut a width x height picture, one for each side of the mask in the order
    // left, top, right, bottom; a side too short for its outline has none.
    static std::vector<QPolygon> TornEdge(int width, int height, int depth, int sides, ClassicRandom& random);
    static std::vector<QPolygon> SawEdge(int width, int height, int depth, int sides);
    static std::vector<QPolygon> SharktoothEdge(int width, int height, int depth, int sides);
    static std::vector<QPolygon> WaveEdge(int width, int height, int depth, int sides);
};
