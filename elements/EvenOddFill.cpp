#include "elements/EvenOddFill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// An edge that is not horizontal, from its upper end down to its lower end.
struct Edge
{
    std::int64_t x0, y0, x1, y1;
};

// Division rounding toward negative infinity, for a positive divisor.
std::int64_t FloorDivide(std::int64_t numerator, std::int64_t divisor)
{
    const std::int64_t quotient = numerator / divisor;
    return quotient * divisor > numerator ? quotient - 1 : quotient;
}

// The first pixel whose centre lies at or right of where the edge crosses the centre line of row y:
// the crossing is x0 + (y + 1/2 - y0) (x1 - x0) / (y1 - y0), and the pixel is ceil(crossing - 1/2).
std::int64_t FirstPixelRightOf(const Edge& edge, std::int64_t y)
{
    const std::int64_t height = edge.y1 - edge.y0;
    const std::int64_t numerator =
        2 * edge.x0 * height + (2 * y + 1 - 2 * edge.y0) * (edge.x1 - edge.x0) - height;
    return -FloorDivide(-numerator, 2 * height);
}

} // namespace

void FillEvenOdd(QImage& image, const QPolygon& polygon, QRgb colour)
{
    if (image.depth() != 32 || polygon.size() < 3)
        return;
    std::vector<Edge> edges;
    edges.reserve(polygon.size());
    for (qsizetype n = 0; n < polygon.size(); ++n) {
        const QPoint from = polygon[n];
        const QPoint to = polygon[(n + 1) % polygon.size()];
        if (from.y() == to.y())
            continue;
        if (from.y() < to.y())
            edges.push_back({from.x(), from.y(), to.x(), to.y()});
        else
            edges.push_back({to.x(), to.y(), from.x(), from.y()});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    const std::int64_t width = image.width();
    const std::int64_t height = image.height();
    std::vector<const Edge*> active;
    std::vector<std::int64_t> crossings;
    auto next = edges.begin();
    // Rows above the image still take their edges, so that the active list is right from row 0.
    const std::int64_t firstRow = edges.empty() ? 0 : std::max<std::int64_t>(edges.front().y0, 0);
    for (std::int64_t y = firstRow; y < height && (next != edges.end() || !active.empty()); ++y) {
        // A row's centre line y + 1/2 meets the edges with y0 <= y < y1.
        for (; next != edges.end() && next->y0 <= y; ++next)
            active.push_back(&*next);
        std::erase_if(active, [y](const Edge* edge) { return edge->y1 <= y; });

        crossings.clear();
        for (const Edge* edge : active)
            crossings.push_back(FirstPixelRightOf(*edge, y));
        std::sort(crossings.begin(), crossings.end());
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::size_t n = 0; n + 1 < crossings.size(); n += 2) {
            const std::int64_t begin = std::clamp<std::int64_t>(crossings[n], 0, width);
            const std::int64_t end = std::clamp<std::int64_t>(crossings[n + 1], 0, width);
            std::fill(row + begin, row + end, colour);
        }
    }
}
