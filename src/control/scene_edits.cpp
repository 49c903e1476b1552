#include "control/scene_edits.h"

#include <algorithm>
#include <utility>

#include "geometry/ring_problem.h"

namespace clipora {

namespace {

EditState Closed(EditState next, double angle)
{
    const std::size_t polygon = next.closed;
    std::vector<Vector_2D>& ring = next.rings[polygon];
    if (!ring.empty()) {
        Vector_2D low = ring.front();
        Vector_2D high = ring.front();
        for (const Vector_2D& v : ring) {
            low = {std::min(low.m_x, v.m_x), std::min(low.m_y, v.m_y)};
            high = {std::max(high.m_x, v.m_x), std::max(high.m_y, v.m_y)};
        }
        const Vector_2D mid = (low + high) * 0.5;
        next.positions[polygon] = ToView({next.positions[polygon], angle}, mid);
        for (Vector_2D& v : ring)
            v = v - mid;
    }
    ++next.closed;
    return next;
}

}  // namespace

const char* PolygonName(std::size_t polygon) { return polygon == 0 ? "red polygon" : "blue polygon"; }

EditState MoveVertex(const EditState& state, std::size_t polygon, std::size_t vertex, Vector_2D to)
{
    EditState next = state;
    next.rings.at(polygon).at(vertex) = to;
    return next;
}

EditState InsertVertex(const EditState& state, std::size_t polygon, std::size_t edge, Vector_2D at)
{
    EditState next = state;
    std::vector<Vector_2D>& ring = next.rings.at(polygon);
    ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(std::min(edge + 1, ring.size())), at);
    return next;
}

EditState DeleteVertex(const EditState& state, std::size_t polygon, std::size_t vertex)
{
    EditState next = state;
    std::vector<Vector_2D>& ring = next.rings.at(polygon);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(vertex));
    return next;
}

EditState PlaceVertex(const EditState& state, Vector_2D at)
{
    EditState next = state;
    next.rings.at(next.closed).push_back(at);
    return next;
}

EditState CloseDrawnPolygon(const EditState& state, double angle) { return Closed(state, angle); }

EditState ReplaceDrawnRing(const EditState& state, std::vector<Vector_2D> ring, double angle)
{
    EditState next = state;
    next.rings.at(next.closed) = std::move(ring);
    return Closed(std::move(next), angle);
}

EditState WithoutRepeatedVertices(EditState state)
{
    for (std::vector<Vector_2D>& ring : state.rings) {
        std::vector<Vector_2D> kept;
        for (const Vector_2D& v : ring) {
            if (kept.empty() || !Coincide(kept.back(), v))
                kept.push_back(v);
        }
        while (kept.size() > 1 && Coincide(kept.back(), kept.front()))
            kept.pop_back();
        ring = std::move(kept);
    }
    return state;
}

std::optional<std::string> ClosedRingProblem(const EditState& state)
{
    if (const std::optional<ClosedRingFault> found = FirstClosedRingFault(state))
        return std::string(PolygonName(found->polygon)) + ": " + found->fault.text;
    return std::nullopt;
}

std::optional<ClosedRingFault> FirstClosedRingFault(const EditState& state)
{
    for (std::size_t i = 0; i < std::min(state.closed, state.rings.size()); ++i) {
        if (std::optional<RingFault> fault = RingFaultOf(state.rings[i]))
            return ClosedRingFault{i, std::move(*fault)};
    }
    return std::nullopt;
}

}  // namespace clipora
