#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "control/own_frame.h"
#include "geometry/ring_problem.h"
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

// The pure edits: each returns the new state and leaves the given one alone. Points
// are in the polygon's own frame.
EditState MoveVertex(const EditState& state, std::size_t polygon, std::size_t vertex, Vector_2D to);
// Inserts `at` after vertex `edge`, on the edge that leaves it.
EditState InsertVertex(const EditState& state, std::size_t polygon, std::size_t edge, Vector_2D at);
EditState DeleteVertex(const EditState& state, std::size_t polygon, std::size_t vertex);
// Appends a vertex to the polygon being drawn.
EditState PlaceVertex(const EditState& state, Vector_2D at);
// Closes the polygon being drawn and moves its frame's origin to the middle of its
// box, so that it turns about itself; `angle` is its frame's turn.
EditState CloseDrawnPolygon(const EditState& state, double angle);
// The polygon being drawn takes `ring` whole and is closed, as CloseDrawnPolygon.
EditState ReplaceDrawnRing(const EditState& state, std::vector<Vector_2D> ring, double angle);

// The state with each ring's repeated vertices (within TOLERANCE_2D of the one before,
// the last also of the first) made one, as the scene's rings keep them.
EditState WithoutRepeatedVertices(EditState state);

// Why a polygon of the state is not simple, "blue polygon: edges 2 and 5 cross or touch";
// only closed polygons are asked, so a polygon being drawn is not a problem yet.
std::optional<std::string> ClosedRingProblem(const EditState& state);

// The first closed polygon of the state that is not simple, and its fault.
struct ClosedRingFault {
    std::size_t polygon = 0;
    RingFault fault;
};
std::optional<ClosedRingFault> FirstClosedRingFault(const EditState& state);

}  // namespace clipora
