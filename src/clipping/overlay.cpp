#include "clipping/overlay.h"

#include <algorithm>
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
                              std::span<const EdgeOrigin> edgeOriginsB, PiecesGo piecesGo,
                              OverlayRecord record)
{
    const bool steps = record == OverlayRecord::StepThrough;
    // Node: one crossing table over every ring of both.
    CrossingTable table = BuildCrossingTable(a, b);

    OverlayWalks walks;
    std::vector<KeptStretch> kept;
    {
        // Locate.
        const std::vector<StretchPlace> placesA = LocateStretches(table, Input::A, b, turningA, turningB);
        const std::vector<StretchPlace> placesB = LocateStretches(table, Input::B, a, turningB, turningA);

        // Keep.
        if (steps)
            walks.crossings = CrossingsOf(table, placesA);
        const std::vector<Keep> keepsA = KeepsOf(operation, Input::A, placesA);
        const std::vector<Keep> keepsB = KeepsOf(operation, Input::B, placesB);
        const auto keptCount = [](const std::vector<Keep>& keeps) {
            return static_cast<std::size_t>(
                std::count_if(keeps.begin(), keeps.end(), [](Keep keep) { return keep != Keep::Drop; }));
        };
        kept.reserve(keptCount(keepsA) + keptCount(keepsB));
        // For the answer alone a walk only tells which chain each kept stretch goes into,
        // and goes once it has: one walk at a time is held, not both into the join.
        walks.walkOfA = MakeWalk(table, Input::A, placesA, keepsA, steps);
        AddKept(table, Input::A, walks.walkOfA, false, a, edgeOriginsA, kept);
        if (!steps)
            walks.walkOfA = {};
        walks.walkOfB = MakeWalk(table, Input::B, placesB, keepsB, steps);
        AddKept(table, Input::B, walks.walkOfB, (turningA > 0.0) != (turningB > 0.0), b, edgeOriginsB, kept);
        if (!steps)
            walks.walkOfB = {};
    }

    // Join. It reads only the nodes, and holds the most of any phase: the boundaries and
    // the places go before it.
    const std::vector<Node> nodes = std::move(table.nodes);
    table = {};
    walks.pieces = JoinPieces(kept, nodes, turningA > 0.0, piecesGo, a, b);
    return walks;
}

namespace {

// Both inputs come out of the cleaning with the interior on the left of every ring.
constexpr double INTERIOR_ON_LEFT = 1.0;

OverlayResult OverlayInFrame(const PolygonSet& a, const PolygonSet& b, Operation operation,
                             OverlayRecord record)
{
    // Clean.
    CleanInput inputA = CleanPolygonSet(a, "a", Input::A);
    CleanInput inputB = CleanPolygonSet(b, "b", Input::B);

    OverlayWalks walks =
        RunOverlayPhases(inputA.rings, inputB.rings, INTERIOR_ON_LEFT, INTERIOR_ON_LEFT, operation,
                         inputA.edgeOrigins, inputB.edgeOrigins, PiecesGo::ToAssembly, record);

    // Assemble.
    OverlayResult result;
    if (record == OverlayRecord::AnswerOnly) {
        result.polygons = AssemblePolygons(std::move(walks.pieces), &result.edgeOrigins);
        return result;
    }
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

OverlayResult Overlay(const PolygonSet& a, const PolygonSet& b, Operation operation, OverlayRecord record)
{
    // The tolerance questions are decided in the frame of ToleranceFrameExponent.
    const int exponent = ToleranceFrameExponent(a, b);
    if (exponent == 0)
        return OverlayInFrame(a, b, operation, record);
    OverlayResult result =
        OverlayInFrame(ScaledPolygonSet(a, exponent), ScaledPolygonSet(b, exponent), operation, record);
    ScaleResult(result, -exponent);
    return result;
}

}  // namespace clipora
