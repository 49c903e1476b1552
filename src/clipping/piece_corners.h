#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "clipping/clip_core.h"
#include "clipping/crossing_table.h"

namespace clipora {

// One input's rings, their vertices numbered through all of them as the nodes name them
// (see Node).
class RingVertices {
public:
    explicit RingVertices(std::span<const Ring> rings) : m_rings(rings) {}

    bool Empty() const { return m_rings.empty(); }
    const Vector_2D& At(int vertex) const;
    // The vertex one step along its ring from `vertex`, forwards or backwards.
    const Vector_2D& Beside(int vertex, bool forwards) const;

private:
    const Vector_2D& Beside(int vertex, bool forwards, std::size_t steps) const;

    std::span<const Ring> m_rings;
};

// An edge as its two ends, in the direction a piece runs along it.
struct EdgeEnds {
    Vector_2D from;
    Vector_2D to;
};

// One place of a piece's corner: where it lies, and the input vertices it stands at.
struct CornerPlace {
    Vector_2D point;
    PointSource source;
};

// A piece's way through a node that stands for a vertex of each input, passing from one
// input's boundary to the other's: p, the vertex of the input it arrives along, reached
// along pIn and followed on by pOut, and q, the vertex of the one it leaves along, which
// comes along qIn and goes on along qOut, each edge as its ends in the way the piece
// runs. The node's point lies halfway between the two vertices, and a neighbour within
// the tolerance of the edge it closes can take a piece between two such nodes narrower
// than the exact one. The exact boundaries meet there where one of p's edges crosses one
// of q's, near either vertex: the piece runs along the arriving boundary to that crossing
// and on along the leaving one, through p where the crossing lies beyond it, and through
// q where the crossing lies before it. Where no such crossing tells (the boundaries only
// touch there, or cross more than once), it passes p and then q.
std::vector<CornerPlace> CornerPlaces(const EdgeEnds& pIn, const EdgeEnds& pOut, PointSource pSource,
                                      const EdgeEnds& qIn, const EdgeEnds& qOut, PointSource qSource);

// Where a corner's places all lie closer than the tolerance to one another, the one of
// them that stands for them all: the one farthest out from the piece, between the piece's
// place before the corner and the one after it. The exact piece bulges out to it, and a
// piece drawn through a point farther in is narrower than the exact one, sometimes
// narrower there than the tolerance. Read the same whichever way the piece runs.
void KeepOutermostOfClosePlaces(std::vector<CornerPlace>& places, const Vector_2D& before,
                                const Vector_2D& after, bool counterClockwise);

}  // namespace clipora
