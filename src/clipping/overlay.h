#pragma once

#include <span>
#include <vector>

#include "clipping/clip_core.h"
#include "clipping/join_pieces.h"

namespace clipora {

// The overlay of two polygon sets as plain values: the result, and what the run went
// through to make it, for a step-through.
struct OverlayResult {
    PolygonSet polygons;
    std::vector<PolygonOrigins> edgeOrigins;  // for each result polygon
    // The rings as the overlay read them (see CleanPolygonSet): the crossings' rings and
    // edges and the walks' rings refer to these.
    std::vector<Ring> ringsA;
    std::vector<Ring> ringsB;
    std::vector<RingOrigin> originsA;
    std::vector<RingOrigin> originsB;
    std::vector<Crossing> crossings;
    Walk walkOfA;               // a's boundary against b
    Walk walkOfB;               // b's boundary against a
    std::vector<Piece> pieces;  // in joining order, before assembly
};

// What an overlay keeps beside its answer, the polygons and the origins of their edges:
// everything a step-through shows, or nothing more. The step-through's data grows with
// the crossings, to several times the answer where the boundaries cross often.
enum class OverlayRecord { StepThrough, AnswerOnly };

// What the phases between the cleaning and the assembly give: the crossings, both walks
// and the joined pieces; for the answer alone only the pieces, whose chain numbers then
// name chains that were not kept.
struct OverlayWalks {
    std::vector<Crossing> crossings;
    Walk walkOfA;
    Walk walkOfB;
    std::vector<Piece> pieces;
};

// The node, locate, keep and join phases over cleaned rings. Each input's interior lies on
// the left of its rings where its turning is positive, on the right where negative (the
// overlay turns every ring to the left first; ClipRings keeps a's own sense). The pieces
// run the way a's rings do: b's kept stretches are turned where b turns the other way.
// Each piece's edges name their input edges from the origins of a's and b's edges, one
// for each edge of the rings in order, or the cleaned rings' own edges where none are given.
// The pieces are joined for where they go (see JoinPieces).
OverlayWalks RunOverlayPhases(std::span<const Ring> a, std::span<const Ring> b, double turningA,
                              double turningB, Operation operation,
                              std::span<const EdgeOrigin> edgeOriginsA = {},
                              std::span<const EdgeOrigin> edgeOriginsB = {},
                              PiecesGo piecesGo = PiecesGo::ToAssembly,
                              OverlayRecord record = OverlayRecord::StepThrough);

// The intersection, union, difference (a - b) or exclusive or of two valid polygon sets
// in one frame, each polygon given in either orientation, holes allowed. Points closer
// than TOLERANCE_2D are one point, and pieces thinner than it are left out, as in
// ClipRings, in the frame of ToleranceFrameExponent: inputs smaller than a unit are
// resolved in proportion to their size, and the result, the rings and every point of the
// run come back in the inputs' own units. The result's rings turn with the interior on
// their left. Touches no global state.
// Throws std::invalid_argument naming the input ("a" or "b"), the polygon, the ring and
// what is wrong with it, for a set that is not valid (see CheckPolygonSet). With
// AnswerOnly the result holds the polygons and their origins, and nothing of the run.
OverlayResult Overlay(const PolygonSet& a, const PolygonSet& b, Operation operation,
                      OverlayRecord record = OverlayRecord::StepThrough);

}  // namespace clipora
