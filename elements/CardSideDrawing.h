#pragma once

#include "elements/ElementList.h"

#include <QPointF>

#include <cstdint>
#include <functional>

class QPainter;

// The one way a side of a card is drawn, on screen, in previews, on paper and in exported
// pictures: every element of the side in drawing order, moved by cellShift card units to where
// the card lies in a cell of a sheet (no shift draws each at its own place), on a painter whose
// unit is the card unit; zoom, scroll and print scale are the caller's transform. afterBackground, when
// given, runs after each background picture of the list, of either side, so that what the caller keeps above
// the backgrounds (the view's grid and frame) is drawn over them. Elements that lie wholly outside the
// painter's clip are skipped: drawing them would change no pixel.
void DrawCardSide(QPainter& painter, const ElementList& elements, std::int32_t side,
                  const QPointF& cellShift = {}, const std::function<void()>& afterBackground = {});
