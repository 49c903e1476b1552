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

OverlayWalks RunOverlayPhases(std::span<const Ring> a, std::span<const Ring> b, double turningA,
                              double turningB, Operation operation, std::span<const EdgeOrigin> edgeOriginsA,
                              std::span<const EdgeOrigin> edgeOriginsB)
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
    AddKept(table, Input::A, walks.walkOfA, false, a, edgeOriginsA, kept);
    AddKept(table, Input::B, walks.walkOfB, (turningA > 0.0) != (turningB > 0.0), b, edgeOriginsB, kept);
    walks.pieces = JoinPieces(kept, table.nodes, turningA > 0.0);
    return walks;
}

namespace {

// Both inputs come out of the cleaning with the interior on the left of every ring.
constexpr double INTERIOR_ON_LEFT = 1.0;

OverlayResult OverlayInFrame(const PolygonSet& a, const PolygonSet& b, Operation operation)
{
    // Clean.
    CleanInput inputA = CleanPolygonSet(a, "a", Input::A);
    CleanInput inputB = CleanPolygonSet(b, "b", Input::B);

    OverlayWalks walks = RunOverlayPhases(inputA.rings, inputB.rings, INTERIOR_ON_LEFT, INTERIOR_ON_LEFT,
                                          operation, inputA.edgeOrigins, inputB.edgeOrigins);

    // Assemble.
    OverlayResult result;
    result.polygons = AssemblePolygons(walks.pieces, &result.edgeOrigins);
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
    for (Vector_2D& point : walk.chainPoints)
        point = ScaledPoint(point, exponent);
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
