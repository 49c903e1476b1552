#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "control/own_frame.h"
#include "geometry/polygon_set.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/vector_2d.h"
#include "scene/scene_description.h"

namespace clipora {

// What an edit changes: the two polygons' outlines in their own frames and where those
// frames sit, with each polygon's further rings, holes and parts, in the same frame.
// While drawing, polygon `closed` is the one being drawn, and its last ring is the one
// open; with both closed the scene is whole. Angles and spins are not edits: undo leaves
// the turning alone.
struct EditState {
    std::array<std::vector<Vector_2D>, 2> rings;
    std::array<Vector_2D, 2> positions;
    std::size_t closed = 2;
    std::array<std::vector<InputRing>, 2> more{};

    bool Drawing() const { return closed < rings.size(); }
    friend bool operator==(const EditState& a, const EditState& b)
    {
        return a.closed == b.closed && Identical(a.rings[0], b.rings[0]) &&
               Identical(a.rings[1], b.rings[1]) && Identical(a.positions[0], b.positions[0]) &&
               Identical(a.positions[1], b.positions[1]) && a.more == b.more;
    }
};

// "red polygon", "blue polygon": how the status line and refusals name them.
const char* PolygonName(std::size_t polygon);

// Ring `ring` of polygon `polygon`: 0 is its first ring, k its further ring k - 1.
std::vector<Vector_2D>& RingOf(EditState& state, std::size_t polygon, std::size_t ring);
const std::vector<Vector_2D>& RingOf(const EditState& state, std::size_t polygon, std::size_t ring);
std::size_t RingCount(const EditState& state, std::size_t polygon);
// The ring being drawn: the last ring of the polygon being drawn.
const std::vector<Vector_2D>& DrawnRing(const EditState& state);
// The polygon's rings as a set, InputSetFault's to check.
PolygonSet PolygonSetOf(const EditState& state, std::size_t polygon);

// The pure edits: each returns the new state and leaves the given one alone. Points
// are in the polygon's own frame; `ring` is as RingOf numbers them.
EditState MoveVertex(const EditState& state, std::size_t polygon, std::size_t vertex, Vector_2D to,
                     std::size_t ring = 0);
// Inserts `at` after vertex `edge`, on the edge that leaves it.
EditState InsertVertex(const EditState& state, std::size_t polygon, std::size_t edge, Vector_2D at,
                       std::size_t ring = 0);
EditState DeleteVertex(const EditState& state, std::size_t polygon, std::size_t vertex, std::size_t ring = 0);
// Removes a ring; a part's outer ring goes with the holes that belong to it (PartOfHole).
// The first ring's place goes to the next part. Empty when the ring is the polygon's only
// part, as a polygon cannot be left without one.
std::optional<EditState> DeleteRing(const EditState& state, std::size_t polygon, std::size_t ring);
// Appends a vertex to the ring being drawn.
EditState PlaceVertex(const EditState& state, Vector_2D at);
// Closes the ring being drawn and starts another of the same polygon. A further ring
// takes its role as it closes: a hole inside an odd number of the polygon's rings, as the
// fill leaves it open, else another part.
EditState CloseDrawnRing(const EditState& state);
// Closes the polygon being drawn, its last ring as CloseDrawnRing would (an empty one
// goes), and moves its frame's origin to the middle of the box of its rings, so that it
// turns about itself; `angle` is its frame's turn.
EditState CloseDrawnPolygon(const EditState& state, double angle);
// The polygon being drawn takes `ring` and `more` whole and is closed, as CloseDrawnPolygon.
EditState ReplaceDrawnRing(const EditState& state, std::vector<Vector_2D> ring, double angle,
                           std::vector<InputRing> more = {});

// The state with each ring's repeated vertices (within TOLERANCE_2D of the one before,
// the last also of the first) made one, as the scene's rings keep them.
EditState WithoutRepeatedVertices(EditState state);

// Why a polygon of the state is not valid, "blue polygon: edges 2 and 5 cross or touch",
// "red polygon, hole 1: not inside its outer ring"; only closed polygons are asked, so a
// polygon being drawn is not a problem yet.
std::optional<std::string> ClosedRingProblem(const EditState& state);

// The first closed polygon of the state that is not valid, its rings as a set and the
// fault, named as InputSetFault names it.
struct ClosedRingFault {
    std::size_t polygon = 0;
    PolygonSet set;
    PolygonSetFault fault;
};
std::optional<ClosedRingFault> FirstClosedRingFault(const EditState& state);

// The ring of polygon `polygon`, as RingOf numbers them, at a ring of its PolygonSetOf.
std::size_t RingOfSetRing(const EditState& state, std::size_t polygon, std::size_t part, int hole);

}  // namespace clipora
