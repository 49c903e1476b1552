#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "clipping/clean_ring.h"
#include "clipping/clip_core.h"
#include "clipping/overlay.h"
#include "clipping/overlay_assemble.h"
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

// The intersection of result.ringA and result.ringB, both checked and cleaned, through the
// overlay's phases with each ring's own turning, so that the pieces run the way a does;
// they are given out as joined, each one simple, and settled together where the set
// check refuses them together (see SettleNearPieces).
void ClipChecked(ClipResult& result)
{
    OverlayWalks walks = RunOverlayPhases(std::span(&result.ringA, 1), std::span(&result.ringB, 1),
                                          TwiceSignedArea(result.ringA), TwiceSignedArea(result.ringB),
                                          Operation::Intersection, {}, {}, PiecesGo::OutAlone);
    result.crossings = std::move(walks.crossings);
    result.walkOfA = std::move(walks.walkOfA);
    result.walkOfB = std::move(walks.walkOfB);
    result.pieces = SettleNearPieces(std::move(walks.pieces));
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
