#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// The box of an edge, widened by a margin, and the edge's number through all the rings.
struct EdgeBox {
    double minX, maxX, minY, maxY;
    std::uint32_t edge;
};

inline EdgeBox BoxOfEdge(const Vector_2D& p, const Vector_2D& q, double margin, std::uint32_t edge)
{
    return {std::min(p.m_x, q.m_x) - margin, std::max(p.m_x, q.m_x) + margin, std::min(p.m_y, q.m_y) - margin,
            std::max(p.m_y, q.m_y) + margin, edge};
}

// A stretch of consecutive edges of one ring that runs one way in x and one way in y:
// its edges' boxes come in order along both, so that the edges near a given box are a
// range of it found by halving, and two such stretches are compared by one merge along x.
// A convex ring has four.
struct MonotoneSection {
    std::uint32_t ring = 0;
    std::uint32_t first = 0;  // its edges, by index in the ring: [first, last)
    std::uint32_t last = 0;
    std::uint32_t firstEdge = 0;  // edge `first`'s number through all the rings
    bool fallsInX = false;        // in ring order; read backwards, the boxes then rise in x
    bool fallsInY = false;
    EdgeBox box{};  // around its edges' boxes

    std::size_t size() const { return last - first; }
    // The edges' indices in order of rising x.
    std::uint32_t IndexAt(std::size_t position) const
    {
        return fallsInX ? last - 1 - static_cast<std::uint32_t>(position)
                        : first + static_cast<std::uint32_t>(position);
    }
    // Whether y rises too in that order.
    bool RisesInY() const { return fallsInX == fallsInY; }
};

// The monotone sections of several rings' edges, numbered through all of them, each
// edge's box widened by a margin. The boxes are worked out from the rings, read in place,
// as they are needed: a table of them would be a large fresh buffer on every call.
struct SectionedEdges {
    std::span<const std::vector<Vector_2D>> rings;
    double margin = 0.0;
    std::vector<MonotoneSection> sections;

    // The box of the section's edge at `position` in order of rising x.
    EdgeBox BoxAt(const MonotoneSection& section, std::size_t position) const
    {
        const std::vector<Vector_2D>& ring = rings[section.ring];
        const std::uint32_t i = section.IndexAt(position);
        return BoxOfEdge(ring[i], ring[i + 1 < ring.size() ? i + 1 : 0], margin,
                         section.firstEdge + (i - section.first));
    }
};

// Nothing once the rings fall into more than `mostSections`: rings that turn back every few
// edges are better swept edge by edge, and sectioning them on to the end would be wasted.
std::optional<SectionedEdges> SectionEdges(std::span<const std::vector<Vector_2D>> rings, double margin,
                                           std::size_t mostSections);

// Calls meet(k, l) for each pair of sections, k of `from` and l of `to`, whose boxes meet;
// k < l when both are the same, a section's pair with itself left out. A sweep over x of
// the boxes by their left sides, each met by the other list's boxes still open. Handed on
// as found: a spiky ring's sections meet by the square of their number.
template <typename Meet>
void ForEachMeetingSections(const SectionedEdges& from, const SectionedEdges& to, Meet meet)
{
    const bool same = &from == &to;
    struct Entry {
        double minX;
        std::uint32_t section;
        bool ofFrom;
    };
    std::vector<Entry> entries;
    entries.reserve(from.sections.size() + (same ? 0 : to.sections.size()));
    for (std::uint32_t k = 0; k < from.sections.size(); ++k)
        entries.push_back({from.sections[k].box.minX, k, true});
    if (!same)
        for (std::uint32_t l = 0; l < to.sections.size(); ++l)
            entries.push_back({to.sections[l].box.minX, l, false});
    std::sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) { return l.minX < r.minX; });
    const auto boxOf = [&](const Entry& entry) -> const EdgeBox& {
        return (entry.ofFrom ? from : to).sections[entry.section].box;
    };
    std::vector<Entry> openFrom;
    std::vector<Entry> openTo;
    for (const Entry& entry : entries) {
        const EdgeBox& box = boxOf(entry);
        std::vector<Entry>& others = same || !entry.ofFrom ? openFrom : openTo;
        std::erase_if(others, [&](const Entry& other) { return boxOf(other).maxX < box.minX; });
        for (const Entry& other : others) {
            const EdgeBox& near = boxOf(other);
            if (near.maxY < box.minY || near.minY > box.maxY)
                continue;
            if (same)
                meet(std::min(entry.section, other.section), std::max(entry.section, other.section));
            else if (entry.ofFrom)
                meet(entry.section, other.section);
            else
                meet(other.section, entry.section);
        }
        (entry.ofFrom ? openFrom : openTo).push_back(entry);
    }
}

namespace detail {

// Below this many pairs of edges, two sections are compared edge by edge.
inline constexpr std::size_t FEW_EDGE_PAIRS = 16;

// The first position of the section, in order of rising x, where `past` stops holding;
// it holds on a prefix.
template <typename Past>
std::size_t FirstNotPast(const SectionedEdges& edges, const MonotoneSection& section, Past past)
{
    std::size_t low = 0;
    std::size_t high = section.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (past(edges.BoxAt(section, middle)))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The positions of the section's boxes that may meet `box`: those within its x range
// and within its y range, one range of positions as both come in order.
inline std::pair<std::size_t, std::size_t> PositionsNear(const SectionedEdges& edges,
                                                         const MonotoneSection& section, const EdgeBox& box)
{
    std::size_t low = FirstNotPast(edges, section, [&box](const EdgeBox& e) { return e.maxX < box.minX; });
    std::size_t high = FirstNotPast(edges, section, [&box](const EdgeBox& e) { return e.minX <= box.maxX; });
    if (section.RisesInY()) {
        low = std::max(low,
                       FirstNotPast(edges, section, [&box](const EdgeBox& e) { return e.maxY < box.minY; }));
        high = std::min(
            high, FirstNotPast(edges, section, [&box](const EdgeBox& e) { return e.minY <= box.maxY; }));
    } else {
        low = std::max(low,
                       FirstNotPast(edges, section, [&box](const EdgeBox& e) { return e.minY > box.maxY; }));
        high = std::min(
            high, FirstNotPast(edges, section, [&box](const EdgeBox& e) { return e.maxY >= box.minY; }));
    }
    return {low, std::max(low, high)};
}

}  // namespace detail

// Calls meet(e, f) for each pair of boxes of one section that meet, e before f in order
// of rising x, f at least `gap` places after e (a gap of 2 leaves out neighbours). Along
// the section x and y both move one way, so the boxes after e that meet it are the run
// up to the first one past it in either.
template <typename Meet>
void ForEachMeetingPairWithin(const SectionedEdges& edges, const MonotoneSection& section, std::size_t gap,
                              Meet meet)
{
    const bool risesInY = section.RisesInY();
    const std::size_t n = section.size();
    // The next two boxes are held as the loop moves on: nearly every run stops at one of
    // them, and each box is then worked out once.
    EdgeBox e = n > 0 ? edges.BoxAt(section, 0) : EdgeBox{};
    EdgeBox next = n > 1 ? edges.BoxAt(section, 1) : EdgeBox{};
    for (std::size_t p = 0; p + 1 < n; ++p) {
        const EdgeBox after = p + 2 < n ? edges.BoxAt(section, p + 2) : EdgeBox{};
        for (std::size_t q = p + gap; q < n; ++q) {
            const EdgeBox f = q == p + 1 ? next : q == p + 2 ? after : edges.BoxAt(section, q);
            if (f.minX > e.maxX || (risesInY ? f.minY > e.maxY : f.maxY < e.minY))
                break;
            meet(e, f);
        }
        e = next;
        next = after;
    }
}

// Calls meet(e, f) for each pair of a box e of section s (of `edgesS`) and a box f of
// section t (of `edgesT`) that meet: the boxes of each within the other's box, merged
// along x.
template <typename Meet>
void ForEachMeetingPairBetween(const SectionedEdges& edgesS, const MonotoneSection& s,
                               const SectionedEdges& edgesT, const MonotoneSection& t, Meet meet)
{
    // Short sections, as a spiky ring's are, cost less compared edge by edge than found
    // in each other by halving.
    if (s.size() * t.size() <= detail::FEW_EDGE_PAIRS) {
        for (std::size_t p = 0; p < s.size(); ++p) {
            const EdgeBox e = edgesS.BoxAt(s, p);
            for (std::size_t q = 0; q < t.size(); ++q) {
                const EdgeBox f = edgesT.BoxAt(t, q);
                if (f.minX <= e.maxX && f.maxX >= e.minX && f.maxY >= e.minY && f.minY <= e.maxY)
                    meet(e, f);
            }
        }
        return;
    }
    const auto [s0, s1] = detail::PositionsNear(edgesS, s, t.box);
    const auto [t0, t1] = detail::PositionsNear(edgesT, t, s.box);
    std::size_t start = t0;
    for (std::size_t p = s0; p < s1; ++p) {
        const EdgeBox e = edgesS.BoxAt(s, p);
        // Both the left and the right sides rise along t: those left of e stay left of
        // every later one.
        while (start < t1 && edgesT.BoxAt(t, start).maxX < e.minX)
            ++start;
        for (std::size_t q = start; q < t1; ++q) {
            const EdgeBox f = edgesT.BoxAt(t, q);
            if (f.minX > e.maxX)
                break;
            if (f.maxY >= e.minY && f.minY <= e.maxY)
                meet(e, f);
        }
    }
}

}  // namespace clipora
