#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/polygon_set.h"

namespace clipora {

// Which input a boundary, a chain or an edge belongs to.
enum class Input { A, B };

// What an overlay of a and b computes. Difference is a - b; b - a is the difference with
// the arguments swapped.
enum class Operation { Intersection, Union, Difference, ExclusiveOr };

// Where a ring of an input comes from: its polygon, and its hole there, -1 for the outer
// ring.
struct RingOrigin {
    std::size_t polygon = 0;
    int hole = -1;
};

// The edge of an input that an edge of the result lies along, numbered as given to the
// overlay (before the cleaning, the turning and the cutting of folds): the polygon, its
// hole or -1 for the outer ring, and the edge, from vertex `edge` to the one after it.
// Where the cleaning merged several given edges into one, the result edge lies along
// `count` of them, from `edge` on in the given ring's order, and `edge` is the first of
// those. Where both inputs run along the result edge, it names the input whose walk kept
// it; where an input's parts along each other were drawn as one, and the edge runs on from
// one given ring along another's, it names the first of those.
struct EdgeOrigin {
    Input input = Input::A;
    std::uint32_t polygon = 0;
    std::int32_t hole = -1;
    std::uint32_t edge = 0;
    std::uint32_t count = 1;
};

// Where each edge of one result polygon came from: for each edge of its outer ring, and
// of each hole, in ring order, the input edge it lies along.
struct PolygonOrigins {
    std::vector<EdgeOrigin> outer;
    std::vector<std::vector<EdgeOrigin>> holes;
};

// How a pair of edges meets at a crossing.
enum class CrossingKind {
    Proper,        // the two edges cross at interior points of both
    VertexOnEdge,  // a vertex of one ring lies on an edge (or a vertex) of the other
    OverlapEnd,    // one end of a stretch the two boundaries share
};

// What the walk of a does at a crossing, read from the stretches on either side of it.
enum class Transition {
    Enters,   // outside b before, inside b or along its boundary after
    Leaves,   // inside b or along its boundary before, outside b after
    Touches,  // the same side before and after: the boundaries only meet there
};

// One point where the two boundaries meet, decided once for both walks. Edge i of a ring
// runs from point i to point i + 1 (the last edge back to point 0); t is the parameter
// along it, 0 at its start and 1 at its end.
// Inputs of several rings number their edges through all of them (see Node), and name
// the ring of each edge.
struct Crossing {
    Vector_2D point;
    std::size_t edgeA = 0;
    std::size_t edgeB = 0;
    double tA = 0.0;
    double tB = 0.0;
    CrossingKind kind = CrossingKind::Proper;
    Transition walkOfA = Transition::Touches;
    std::size_t ringA = 0;
    std::size_t ringB = 0;
};

// Where a stretch of one boundary, between two consecutive walk points, lies against the
// other polygon.
enum class Location { Inside, Outside, Shared };

// What a result does with a stretch of a walk: leaves it out, or runs along it the way
// the walk went or against it.
enum class Keep { Drop, Forwards, Backwards };

// The input vertices a point of a chain or a piece stands at: the vertex index in the
// cleaned ringA and ringB (see ClipResult), or -1. A crossing point has neither.
struct PointSource {
    int vertexA = -1;
    int vertexB = -1;
};

// One stretch of a walk: from one walk point (a ring vertex or a crossing) to the next.
struct WalkStretch {
    Vector_2D from;
    Vector_2D to;
    Location location = Location::Outside;
    // Index into the walk's chains of the chain this stretch went into, or -1 when it was
    // not kept (outside, or a shared stretch the other walk keeps).
    int chain = -1;
    Keep keep = Keep::Drop;
    // For a shared stretch: whether both interiors lie on the same side of it, which the
    // keep decision reads beside the location.
    bool sameSide = false;
};

// A walk of one input's boundary against the other input, ring after ring, each in ring
// order from its first point. A chain is a run of stretches kept the same way, within one
// ring; a run across the ring's first point is one chain, from where it starts before it.
// The chains are open polylines, in the order the walk collected them, their points held
// one chain after another in one list: a walk has a chain at every other crossing, and a
// list of its own for each cost two allocations a chain.
struct Walk {
    std::vector<WalkStretch> stretches;
    // Ring r's stretches are those from ringStarts[r] up to ringStarts[r + 1].
    std::vector<std::size_t> ringStarts;
    // Chain k's points, and the input vertices they stand at, are those from
    // chainStarts[k] up to chainStarts[k + 1].
    std::vector<Vector_2D> chainPoints;
    std::vector<PointSource> chainSources;
    std::vector<std::size_t> chainStarts{0};

    std::size_t ChainCount() const { return chainStarts.size() - 1; }
    std::span<const Vector_2D> Chain(std::size_t k) const
    {
        return std::span(chainPoints).subspan(chainStarts[k], chainStarts[k + 1] - chainStarts[k]);
    }
    std::span<const PointSource> ChainSources(std::size_t k) const
    {
        return std::span(chainSources).subspan(chainStarts[k], chainStarts[k + 1] - chainStarts[k]);
    }
};

struct ChainRef {
    Input input = Input::A;
    std::size_t index = 0;  // into that input's walk chains
};

// A closed piece of the intersection and the chains it was joined from, in joining order.
// The ring runs the way a's does, from the first point of the chain it starts on, or from
// its ring's first point where that chain runs across it. Where pieces touch at a point
// of a chain, that chain goes on in the next piece, so it is named in both.
struct Piece {
    Ring ring;
    std::vector<ChainRef> chains;
    std::vector<PointSource> sources;  // for each point of the ring
    // For each edge of the ring, from point k to the one after it; empty where the pieces
    // were joined without origins.
    std::vector<EdgeOrigin> edgeOrigins;
};

// The whole clip as plain values. Crossings are numbered along a's boundary: ordered by
// edgeA, then tA.
struct ClipResult {
    // The rings as the clip read them, cleaned (see CleanRing): edge and point indices
    // refer to these.
    Ring ringA;
    Ring ringB;
    std::vector<Crossing> crossings;
    Walk walkOfA;  // a's boundary against b: its chains are a's boundary inside b
    Walk walkOfB;  // b's boundary against a
    std::vector<Piece> pieces;
};

// The intersection of two simple rings in one frame. Points closer than TOLERANCE_2D are
// one point; a point closer than it to an edge lies on that edge. Pieces thinner than the
// tolerance are left out; the same pieces come out whichever ring is first. Touches no
// global state.
// Throws std::invalid_argument naming the ring ("ring a" or "ring b") and what is wrong
// with it, for a ring that is not simple (see RingProblem).
ClipResult ClipRings(const Ring& a, const Ring& b);

// ClipRings for rings that CleanRing leaves as they are (see KeptPoints): they become the
// result's ringA and ringB without being cleaned again.
ClipResult ClipCleanRings(Ring a, Ring b);

}  // namespace clipora
