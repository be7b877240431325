#pragma once

#include <functional>

// Runs paint on a thread of Qt's global thread pool and returns when it has run; an exception
// it throws comes out here. Called on a thread of that pool, it runs paint at once.
//
// Qt's raster engine divides a fill of many spans (an antialiased or translucent shape of a few
// dozen rows) among the threads of that pool when it is called from a thread outside the pool,
// and waits for them; a card's many small fills spend more time handing their spans over than
// filling them. On a thread of the pool every fill stays on the thread that paints.
void PaintOnPoolThread(const std::function<void()>& paint);
