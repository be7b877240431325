#pragma once

#include "elements/Element.h"

#include <vector>

// A point of a hand-drawn element, in card units.
struct FloatPoint
{
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const FloatPoint&) const = default;
};

// What the freehand line and the closed curve share: the points drawn by hand, which move and
// scale with the element, and the rectangle that follows them.
class CPointListElement : public CElement
{
public:
    // Appends the point unless it repeats the last one; a full array grows by 10 points.
    void AddPoint(const Point& point) override;
    // Moves every point by the change of the left and top edges, then takes the rectangle.
    void MoveTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    // Scales every point from the old rectangle into the new one. On an axis where the old size
    // is 0 the points keep their offset from the old edge.
    void ResizeTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    // The base record, the point count and every point as two floats. Reading replaces the
    // points; a count that the remaining data cannot hold is refused before allocating.
    void Serialize(CArchive& archive) override;

    // The rectangle becomes the bounding box of the points, truncated toward zero; without points
    // it stays as it is. Drawing calls it, so hit tests and handles follow the points.
    void UpdateBounds();

    const std::vector<FloatPoint>& Points() const { return points; }
    // How many points fit before the array grows.
    std::int32_t Capacity() const { return capacity; }

protected:
    using CElement::CElement;

    // The clone of each point-list class: the shared attributes and its own copy of the points.
    template <class T>
    static std::unique_ptr<T> ClonePoints(const T& source)
    {
        auto clone = CloneAttributes(source);
        clone->points = source.points;
        clone->capacity = source.capacity;
        return clone;
    }

private:
    static constexpr std::int32_t growth = 10;

    std::vector<FloatPoint> points;
    std::int32_t capacity = 0;
};
