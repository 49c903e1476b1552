#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/polygon_set.h"

namespace clipora {

// What keeps a polygon set from being valid, in one line that names the polygon, the ring
// and the edges as the user numbers them, from 1 ("polygon 2, hole 1: edges 3 and 7 cross
// or touch"), or nothing when it is valid: every ring simple (see RingProblem), every hole
// inside its outer ring, no two holes of a polygon and no two polygons overlapping, and
// rings meeting one another at isolated points only, all decided at TOLERANCE_2D.
std::optional<std::string> PolygonSetProblem(const PolygonSet& set);

// Whether two rings, each simple, lie as two parts of one set may: meeting one another at
// isolated points only, neither inside the other (see PolygonSetProblem).
bool RingsApart(const Ring& x, const Ring& y);

// An edge of a polygon set: its polygon, its ring (hole -1 for the outer ring) and its
// index in that ring, all from 0; edge i runs from vertex i to the next.
struct SetEdge {
    std::size_t polygon = 0;
    int hole = -1;
    std::size_t edge = 0;

    friend bool operator==(const SetEdge&, const SetEdge&) = default;
};

// A ring of a polygon set: its polygon and its hole (-1 for the outer ring), from 0.
struct SetRing {
    std::size_t polygon = 0;
    int hole = -1;

    friend bool operator==(const SetRing&, const SetRing&) = default;
};

// PolygonSetProblem's line with the edges it names, for a drawing to mark them; a fault of
// whole rings (a hole outside its outer ring, overlapping parts) names none. `rings` are
// the rings at fault, for a drawing to set apart: those of the edges, or the whole rings
// named.
struct PolygonSetFault {
    std::string text;
    std::vector<SetEdge> edges;
    std::vector<SetRing> rings{};
};

// How a fault names the set's rings and polygons, all numbered from 0 here: a ring (hole
// -1 the outer ring), a polygon whose holes overlap, two polygons that overlap. The
// core's own names the set's polygons in order: "polygon 2, hole 1", "polygon 2",
// "polygons 1 and 2".
struct SetNaming {
    std::function<std::string(std::size_t polygon, int hole)> ring;
    std::function<std::string(std::size_t polygon)> polygon;
    std::function<std::string(std::size_t first, std::size_t second)> polygons;
};
const SetNaming& CoreSetNaming();
// The naming of a set that is one named polygon of several parts: "NAME" for part 1's
// outer ring, "NAME, hole 1", "NAME, part 2", "NAME, part 2, hole 1", "NAME, parts 1 and 2".
SetNaming PartsNaming(const std::string& name);

std::optional<PolygonSetFault> PolygonSetFaultOf(const PolygonSet& set,
                                                 const SetNaming& naming = CoreSetNaming());

// A ring as the messages name it: "polygon 2, outer ring", "polygon 2, hole 1" (hole -1 is
// the outer ring; both numbered from 0 here).
std::string NameOfRing(std::size_t polygon, int hole);

// Throws std::invalid_argument "name: problem" for a set PolygonSetProblem refuses; the one
// answer for every reader of polygon sets.
void CheckPolygonSet(const PolygonSet& set, const std::string& name);

}  // namespace clipora
