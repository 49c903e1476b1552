#include "clipping/overlay.h"

#include <cmath>
#include <utility>

#include "clipping/crossing_table.h"
#include "clipping/join_pieces.h"
#include "clipping/keep_table.h"
#include "clipping/overlay_assemble.h"
#include "clipping/overlay_clean.h"
#include "clipping/stretch_locations.h"
#include "clipping/walks.h"
#include "geometry/tolerance_frame.h"

namespace clipora {

namespace {

// Both inputs come out of the cleaning with the interior on the left of every ring.
constexpr double INTERIOR_ON_LEFT = 1.0;

OverlayResult OverlayInFrame(const PolygonSet& a, const PolygonSet& b, Operation operation)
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

Vector_2D ScaledPoint(const Vector_2D& p, int exponent)
{
    return {std::ldexp(p.m_x, exponent), std::ldexp(p.m_y, exponent)};
}

void ScaleRings(std::vector<Ring>& rings, int exponent)
{
    for (Ring& ring : rings)
        ring = ScaledRing(std::move(ring), exponent);
}

void ScaleWalk(Walk& walk, int exponent)
{
    for (WalkStretch& stretch : walk.stretches) {
        stretch.from = ScaledPoint(stretch.from, exponent);
        stretch.to = ScaledPoint(stretch.to, exponent);
    }
    ScaleRings(walk.chains, exponent);
}

// Everything the run made, every point multiplied by 2^exponent; the parameters along
// edges stay as they are.
void ScaleResult(OverlayResult& result, int exponent)
{
    result.polygons = ScaledPolygonSet(std::move(result.polygons), exponent);
    ScaleRings(result.ringsA, exponent);
    ScaleRings(result.ringsB, exponent);
    for (Crossing& crossing : result.crossings)
        crossing.point = ScaledPoint(crossing.point, exponent);
    ScaleWalk(result.walkOfA, exponent);
    ScaleWalk(result.walkOfB, exponent);
    for (Piece& piece : result.pieces)
        piece.ring = ScaledRing(std::move(piece.ring), exponent);
}

}  // namespace

OverlayResult Overlay(const PolygonSet& a, const PolygonSet& b, Operation operation)
{
    // The tolerance questions are decided in the frame of ToleranceFrameExponent.
    const int exponent = ToleranceFrameExponent(a, b);
    if (exponent == 0)
        return OverlayInFrame(a, b, operation);
    OverlayResult result =
        OverlayInFrame(ScaledPolygonSet(a, exponent), ScaledPolygonSet(b, exponent), operation);
    ScaleResult(result, -exponent);
    return result;
}

}  // namespace clipora
