#include "elements/WindowClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Qt's rectangles count one of zero width or height as empty and contain nothing in it, and the
// subpaths here may be lines along an axis: a box with plain comparisons instead.
struct Box
{
    double left;
    double top;
    double right;
    double bottom;

    static Box Of(const QRectF& rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }
    static Box Around(const QPointF& point) { return {point.x(), point.y(), point.x(), point.y()}; }

    void Add(const QPointF& point)
    {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }

    Box Widened(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool Contains(const Box& other) const
    {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
    bool Meets(const Box& other) const
    {
        return other.left <= right && other.right >= left && other.top <= bottom && other.bottom >= top;
    }
};

// An edge of a subpath in device pixels: a line, or a cubic curve, to point.
struct Edge
{
    QPointF point;
    bool curve = false;
    QPointF control1;
    QPointF control2;
};

struct Subpath
{
    QPointF start;
    std::vector<Edge> edges;
    // The subpath's elements in the original path, to keep it as it was where it needs no cut.
    int firstElement = 0;
    int endElement = 0;

    Box Bounds() const
    {
        Box box = Box::Around(start);
        for (const Edge& edge : edges) {
            box.Add(edge.point);
            if (edge.curve) {
                box.Add(edge.control1);
                box.Add(edge.control2);
            }
        }
        return box;
    }
};

std::vector<Subpath> DeviceSubpaths(const QPainterPath& path, const QTransform& toDevice)
{
    std::vector<Subpath> subpaths;
    const auto at = [&](int i) {
        const QPainterPath::Element element = path.elementAt(i);
        return toDevice.map(QPointF(element.x, element.y));
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::ElementType type = path.elementAt(i).type;
        if (type == QPainterPath::MoveToElement || subpaths.empty()) {
            if (!subpaths.empty())
                subpaths.back().endElement = i;
            subpaths.push_back({at(i), {}, i, i});
            if (type == QPainterPath::MoveToElement)
                continue;
        }
        if (type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            subpaths.back().edges.push_back({at(i + 2), true, at(i), at(i + 1)});
            i += 2;
        } else {
            subpaths.back().edges.push_back({at(i)});
        }
    }
    if (!subpaths.empty())
        subpaths.back().endElement = path.elementCount();
    return subpaths;
}

// Below this size a curve crossing an edge of the window is taken as straight: the window's
// edges lie far outside the device, so the difference never shows.
constexpr double straightEnough = 0.25;
constexpr int deepestSplit = 40;

// The curve from start, split where it crosses the box's edges: the parts inside stay curves,
// the parts outside become straight lines between their ends.
void AddCurve(std::vector<Edge>& edges, const QPointF& start, const Edge& curve, const Box& box,
              int depth = 0)
{
    Box hull = Box::Around(start);
    hull.Add(curve.control1);
    hull.Add(curve.control2);
    hull.Add(curve.point);
    if (box.Contains(hull)) {
        edges.push_back(curve);
        return;
    }
    const bool small = hull.right - hull.left < straightEnough && hull.bottom - hull.top < straightEnough;
    if (!box.Meets(hull) || small || depth == deepestSplit) {
        edges.push_back({curve.point});
        return;
    }
    // Halved at its middle (de Casteljau).
    const QPointF a = (start + curve.control1) / 2;
    const QPointF b = (curve.control1 + curve.control2) / 2;
    const QPointF c = (curve.control2 + curve.point) / 2;
    const QPointF d = (a + b) / 2;
    const QPointF e = (b + c) / 2;
    const QPointF middle = (d + e) / 2;
    AddCurve(edges, start, {middle, true, a, d}, box, depth + 1);
    AddCurve(edges, middle, {curve.point, true, e, c}, box, depth + 1);
}

// The edges with every curve that is not wholly inside the box split or straightened.
std::vector<Edge> Refined(const Subpath& subpath, const Box& box)
{
    std::vector<Edge> edges;
    edges.reserve(subpath.edges.size());
    QPointF previous = subpath.start;
    for (const Edge& edge : subpath.edges) {
        if (edge.curve)
            AddCurve(edges, previous, edge, box);
        else
            edges.push_back(edge);
        previous = edge.point;
    }
    return edges;
}

enum class Side
{
    Left,
    Right,
    Top,
    Bottom,
};

bool Inside(const QPointF& point, Side side, const Box& box)
{
    switch (side) {
    case Side::Left:
        return point.x() >= box.left;
    case Side::Right:
        return point.x() <= box.right;
    case Side::Top:
        return point.y() >= box.top;
    case Side::Bottom:
        break;
    }
    return point.y() <= box.bottom;
}

// Where the line from a to b, which have the side's edge between them, crosses it.
QPointF Crossing(const QPointF& a, const QPointF& b, Side side, const Box& box)
{
    if (side == Side::Left || side == Side::Right) {
        const double x = side == Side::Left ? box.left : box.right;
        return {x, a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y())};
    }
    const double y = side == Side::Top ? box.top : box.bottom;
    return {a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x()), y};
}

// One pass of polygon clipping against the inner side of one edge of the box. The loop is closed:
// its first edge runs from the last edge's end. Curves lie wholly inside the box and pass as they
// are; the parts of lines outside are replaced by lines along the edge, which keeps the winding
// number of every point inside and so the fill under either rule.
std::vector<Edge> ClipLoop(const std::vector<Edge>& loop, Side side, const Box& box)
{
    std::vector<Edge> clipped;
    if (loop.empty())
        return clipped;
    clipped.reserve(loop.size() + 4);
    QPointF previous = loop.back().point;
    for (const Edge& edge : loop) {
        const bool previousInside = Inside(previous, side, box);
        const bool inside = Inside(edge.point, side, box);
        if (edge.curve) {
            clipped.push_back(edge);
        } else if (inside) {
            if (!previousInside)
                clipped.push_back({Crossing(previous, edge.point, side, box)});
            clipped.push_back(edge);
        } else if (previousInside) {
            clipped.push_back({Crossing(previous, edge.point, side, box)});
        }
        previous = edge.point;
    }
    return clipped;
}

void AddEdge(QPainterPath& path, const Edge& edge, const QTransform& fromDevice)
{
    if (edge.curve)
        path.cubicTo(fromDevice.map(edge.control1), fromDevice.map(edge.control2),
                     fromDevice.map(edge.point));
    else
        path.lineTo(fromDevice.map(edge.point));
}

// The part [t0, t1] of the segment from a to b that lies in the box (Liang and Barsky); nothing
// when it misses the box.
std::optional<std::pair<double, double>> SegmentInside(const QPointF& a, const QPointF& b, const Box& box)
{
    double t0 = 0;
    double t1 = 1;
    const auto limit = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    if (limit(-dx, a.x() - box.left) && limit(dx, box.right - a.x()) && limit(-dy, a.y() - box.top) &&
        limit(dy, box.bottom - a.y()))
        return std::make_pair(t0, t1);
    return std::nullopt;
}

QPointF Along(const QPointF& a, const QPointF& b, double t)
{
    return a + (b - a) * t;
}

// The length of a cubic curve, well enough to place a dash pattern: halved until the control
// polygon hugs the chord.
double CurveLength(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, int depth = 0)
{
    const double chord = QLineF(p0, p3).length();
    const double net = QLineF(p0, p1).length() + QLineF(p1, p2).length() + QLineF(p2, p3).length();
    if (net - chord <= 1e-3 * net || depth == 12)
        return (chord + net) / 2;
    const QPointF a = (p0 + p1) / 2;
    const QPointF b = (p1 + p2) / 2;
    const QPointF c = (p2 + p3) / 2;
    const QPointF d = (a + b) / 2;
    const QPointF e = (b + c) / 2;
    const QPointF middle = (d + e) / 2;
    return CurveLength(p0, a, d, middle, depth + 1) + CurveLength(middle, e, c, p3, depth + 1);
}

// A stretch being gathered: where it starts, in device pixels and along its subpath, and its edges.
struct Run
{
    QPointF start;
    double distance = 0;
    bool fromSubpathStart = false;
    bool toSubpathEnd = false;
    std::vector<Edge> edges;
};

} // namespace

WindowClip::WindowClip(const DeviceWindow& window)
    : WindowClip(window, window.Rect())
{}

WindowClip::WindowClip(const DeviceWindow& window, const QRectF& area)
    : window(window)
    , area(area)
{}

bool WindowClip::Holds(const QPainterPath& path, double reach) const
{
    if (!window.IsBounded() || path.isEmpty())
        return true;
    const QRectF bounds = window.ToDevice().mapRect(path.controlPointRect());
    return Box::Of(area).Widened(window.Margin()).Contains(Box::Of(bounds).Widened(reach));
}

QPainterPath WindowClip::ForFill(const QPainterPath& path) const
{
    return Holds(path) ? path : CutForFill(path);
}

QPainterPath WindowClip::CutForFill(const QPainterPath& path) const
{
    const Box box = Box::Of(area);
    QPainterPath clipped;
    clipped.setFillRule(path.fillRule());
    for (const Subpath& subpath : DeviceSubpaths(path, window.ToDevice())) {
        // Filling closes every subpath with a line back to its start.
        std::vector<Edge> loop;
        loop.reserve(subpath.edges.size() + 1);
        loop.push_back({subpath.start});
        const std::vector<Edge> refined = Refined(subpath, box);
        loop.insert(loop.end(), refined.begin(), refined.end());
        for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom})
            loop = ClipLoop(loop, side, box);
        if (loop.empty())
            continue;
        clipped.moveTo(window.FromDevice().map(loop.back().point));
        for (const Edge& edge : loop)
            AddEdge(clipped, edge, window.FromDevice());
        clipped.closeSubpath();
    }
    return clipped;
}

QLineF WindowClip::PartInside(const QPointF& from, const QPointF& to) const
{
    if (!window.IsBounded())
        return {from, to};
    const auto inside = SegmentInside(from, to, Box::Of(area));
    if (!inside)
        return {};
    return {Along(from, to, inside->first), Along(from, to, inside->second)};
}

std::vector<WindowClip::Stretch> WindowClip::ForStroke(const QPainterPath& path, double reach,
                                                       bool joinAtStart) const
{
    if (Holds(path, reach))
        return {{path, 0}};
    const Box box = Box::Of(area).Widened(reach);
    const QTransform& fromDevice = window.FromDevice();
    std::vector<Stretch> stretches;
    for (const Subpath& subpath : DeviceSubpaths(path, window.ToDevice())) {
        if (box.Contains(subpath.Bounds())) {
            QPainterPath whole;
            for (int i = subpath.firstElement; i < subpath.endElement; ++i) {
                const QPainterPath::Element element = path.elementAt(i);
                if (element.type == QPainterPath::CurveToElement && i + 2 < subpath.endElement) {
                    whole.cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
                    i += 2;
                } else if (element.type == QPainterPath::MoveToElement) {
                    whole.moveTo(element);
                } else {
                    whole.lineTo(element);
                }
            }
            stretches.push_back({whole, 0});
            continue;
        }

        std::vector<Run> runs;
        std::optional<Run> run;
        const auto finish = [&] {
            if (run)
                runs.push_back(std::move(*run));
            run.reset();
        };
        double distance = 0;
        QPointF previous = subpath.start;
        const std::vector<Edge> edges = Refined(subpath, box);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Edge& edge = edges[i];
            double length = 0;
            if (edge.curve) {
                length = CurveLength(fromDevice.map(previous), fromDevice.map(edge.control1),
                                     fromDevice.map(edge.control2), fromDevice.map(edge.point));
                if (!run)
                    run = Run{previous, distance, i == 0, false, {}};
                run->edges.push_back(edge);
            } else {
                length = QLineF(fromDevice.map(previous), fromDevice.map(edge.point)).length();
                const auto inside = SegmentInside(previous, edge.point, box);
                if (!inside) {
                    finish();
                } else {
                    const auto [t0, t1] = *inside;
                    if (t0 > 0 || !run) {
                        finish();
                        run = Run{Along(previous, edge.point, t0),
                                  distance + t0 * length,
                                  i == 0 && t0 == 0,
                                  false,
                                  {}};
                    }
                    run->edges.push_back({Along(previous, edge.point, t1)});
                    if (t1 < 1)
                        finish();
                }
            }
            distance += length;
            previous = edge.point;
        }
        if (run)
            run->toSubpathEnd = true;
        finish();

        const bool closed = !subpath.edges.empty() && subpath.edges.back().point == subpath.start;
        if (joinAtStart && closed && runs.size() > 1 && runs.front().fromSubpathStart &&
            runs.back().toSubpathEnd) {
            Run& last = runs.back();
            last.edges.insert(last.edges.end(), runs.front().edges.begin(), runs.front().edges.end());
            runs.front() = std::move(last);
            runs.pop_back();
        }
        for (const Run& each : runs) {
            QPainterPath stretch;
            stretch.moveTo(fromDevice.map(each.start));
            for (const Edge& edge : each.edges)
                AddEdge(stretch, edge, fromDevice);
            stretches.push_back({stretch, each.distance});
        }
    }
    return stretches;
}
