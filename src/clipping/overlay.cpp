#include "clipping/overlay.h"

#include <utility>

#include "clipping/crossing_table.h"
#include "clipping/join_pieces.h"
#include "clipping/keep_table.h"
#include "clipping/overlay_assemble.h"
#include "clipping/overlay_clean.h"
#include "clipping/stretch_locations.h"
#include "clipping/walks.h"

namespace clipora {

namespace {

// Both inputs come out of the cleaning with the interior on the left of every ring.
constexpr double INTERIOR_ON_LEFT = 1.0;

}  // namespace

OverlayWalks RunOverlayPhases(std::span<const Ring> a, std::span<const Ring> b, double turningA,
                              double turningB, Operation operation)
{
    // Node: one crossing table over every ring of both.
    const CrossingTable table = BuildCrossingTable(a, b);

    // Locate.
    const std::vector<StretchPlace> placesA = LocateStretches(table, Input::A, b, turningA, turningB);
    const std::vector<StretchPlace> placesB = LocateStretches(table, Input::B, a, turningB, turningA);

    // Keep.
    OverlayWalks walks;
    walks.crossings = CrossingsOf(table, placesA);
    walks.walkOfA = MakeWalk(table, Input::A, placesA, KeepsOf(operation, Input::A, placesA));
    walks.walkOfB = MakeWalk(table, Input::B, placesB, KeepsOf(operation, Input::B, placesB));

    // Join.
    std::vector<KeptStretch> kept;
    kept.reserve(table.boundaryA.size() + table.boundaryB.size());
    AddKept(table, Input::A, walks.walkOfA, false, kept);
    AddKept(table, Input::B, walks.walkOfB, (turningA > 0.0) != (turningB > 0.0), kept);
    walks.pieces = JoinPieces(kept, table.nodes, turningA > 0.0);
    return walks;
}

OverlayResult Overlay(const PolygonSet& a, const PolygonSet& b, Operation operation)
{
    // Clean.
    CleanInput inputA = CleanPolygonSet(a, "a");
    CleanInput inputB = CleanPolygonSet(b, "b");

    OverlayWalks walks =
        RunOverlayPhases(inputA.rings, inputB.rings, INTERIOR_ON_LEFT, INTERIOR_ON_LEFT, operation);

    // Assemble.
    OverlayResult result;
    result.polygons = AssemblePolygons(walks.pieces);
    result.crossings = std::move(walks.crossings);
    result.walkOfA = std::move(walks.walkOfA);
    result.walkOfB = std::move(walks.walkOfB);
    result.pieces = std::move(walks.pieces);
    result.ringsA = std::move(inputA.rings);
    result.ringsB = std::move(inputB.rings);
    result.originsA = std::move(inputA.origins);
    result.originsB = std::move(inputB.origins);
    return result;
}

}  // namespace clipora
