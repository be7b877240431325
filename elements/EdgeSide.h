#pragma once

// Bits of the side mask that edge effects take: which sides of a picture they treat.
enum EdgeSide : int
{
    SideLeft = 1,
    SideTop = 2,
    SideRight = 4,
    SideBottom = 8,
};
