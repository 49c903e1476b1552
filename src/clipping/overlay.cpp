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

OverlayResult Overlay(const PolygonSet& a, const PolygonSet& b, Operation operation)
{
    // Clean.
    CleanInput inputA = CleanPolygonSet(a, "a");
    CleanInput inputB = CleanPolygonSet(b, "b");

    // Node: one crossing table over every ring of both.
    const CrossingTable table = BuildCrossingTable(inputA.rings, inputB.rings);

    // Locate.
    const std::vector<StretchPlace> placesA =
        LocateStretches(table, Input::A, inputB.rings, INTERIOR_ON_LEFT, INTERIOR_ON_LEFT);
    const std::vector<StretchPlace> placesB =
        LocateStretches(table, Input::B, inputA.rings, INTERIOR_ON_LEFT, INTERIOR_ON_LEFT);

    // Keep.
    OverlayResult result;
    result.crossings = CrossingsOf(table, placesA);
    result.walkOfA = MakeWalk(table, Input::A, placesA, KeepsOf(operation, Input::A, placesA));
    result.walkOfB = MakeWalk(table, Input::B, placesB, KeepsOf(operation, Input::B, placesB));

    // Join.
    std::vector<KeptStretch> kept;
    kept.reserve(table.boundaryA.size() + table.boundaryB.size());
    AddKept(table, Input::A, result.walkOfA, false, kept);
    AddKept(table, Input::B, result.walkOfB, false, kept);
    result.pieces = JoinPieces(kept, table.nodes, true);

    // Assemble.
    result.polygons = AssemblePolygons(result.pieces);

    result.ringsA = std::move(inputA.rings);
    result.ringsB = std::move(inputB.rings);
    result.originsA = std::move(inputA.origins);
    result.originsB = std::move(inputB.origins);
    return result;
}

}  // namespace clipora
