#include <stdexcept>
#include <string>
#include <utility>

#include "clipping/clean_ring.h"
#include "clipping/clip_core.h"
#include "clipping/crossing_table.h"
#include "clipping/join_pieces.h"
#include "clipping/keep_table.h"
#include "clipping/stretch_locations.h"
#include "clipping/walks.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_problem.h"

namespace clipora {

namespace {

void ThrowOnProblem(const Ring& ring, const char* name)
{
    if (const auto problem = RingProblem(ring))
        throw std::invalid_argument(std::string(name) + ": " + *problem);
}

// Thinner than the tolerance everywhere: the cleaning leaves a segment.
void ThrowOnSegment(const Ring& cleaned, const char* name)
{
    if (cleaned.size() < 3)
        throw std::invalid_argument(std::string(name) + ": zero area");
}

// The ring cleaned, or std::invalid_argument naming it and what keeps it from being simple.
Ring CheckedRing(const Ring& ring, const char* name)
{
    ThrowOnProblem(ring, name);
    Ring cleaned = CleanRing(ring);
    ThrowOnSegment(cleaned, name);
    return cleaned;
}

// The clip of result.ringA and result.ringB, both checked and cleaned.
void ClipChecked(ClipResult& result)
{
    const double turningA = TwiceSignedArea(result.ringA);
    const double turningB = TwiceSignedArea(result.ringB);

    const CrossingTable table = BuildCrossingTable(result.ringA, result.ringB);
    const std::vector<StretchPlace> placesA =
        LocateStretches(table, Input::A, std::span(&result.ringB, 1), turningA, turningB);
    const std::vector<StretchPlace> placesB =
        LocateStretches(table, Input::B, std::span(&result.ringA, 1), turningB, turningA);
    result.walkOfA = MakeWalk(table, Input::A, placesA, KeepsOf(Operation::Intersection, Input::A, placesA));
    result.walkOfB = MakeWalk(table, Input::B, placesB, KeepsOf(Operation::Intersection, Input::B, placesB));
    result.crossings = CrossingsOf(table, placesA);

    // The pieces run the way a does; b's stretches are turned to match where b turns
    // the other way.
    std::vector<KeptStretch> kept;
    kept.reserve(table.boundaryA.size() + table.boundaryB.size());
    AddKept(table, Input::A, result.walkOfA, false, kept);
    AddKept(table, Input::B, result.walkOfB, (turningA > 0.0) != (turningB > 0.0), kept);
    result.pieces = JoinPieces(kept, table.nodes, turningA > 0.0);
}

}  // namespace

ClipResult ClipRings(const Ring& a, const Ring& b)
{
    ClipResult result;
    result.ringA = CheckedRing(a, "ring a");
    result.ringB = CheckedRing(b, "ring b");
    ClipChecked(result);
    return result;
}

ClipResult ClipCleanRings(Ring a, Ring b)
{
    ThrowOnProblem(a, "ring a");
    ThrowOnSegment(a, "ring a");
    ThrowOnProblem(b, "ring b");
    ThrowOnSegment(b, "ring b");
    ClipResult result;
    result.ringA = std::move(a);
    result.ringB = std::move(b);
    ClipChecked(result);
    return result;
}

}  // namespace clipora
