/*
 * Writes the closing steps of a step-through, each taken from Next and then given its text and
 * what it highlights. AddJoins goes through the pieces and their chains in joining order,
 * AddAssembly places the holes of an overlay's result, and AddFinish gives the final figures,
 * handing over to AddOverlaidFinish for an overlay. The text numbers pieces, rings and holes from
 * 1, while the references stored in the steps count from 0.
 */
#include <string>
#include <vector>

#include "control/clip_step_builder.h"
#include "control/format_text.h"
#include "control/ring_area.h"
#include "geometry/ring_measures.h"

// The last steps of a clip's step-through: the joins that close each piece, the
// assembly of holes into outer rings, and the result.

namespace clipora::step_building {

namespace {

// "The union", "Red − Blue", ...: what the last step names.
std::string ResultName(SceneOperation operation)
{
    // The differences leave the switch and use the operation's own label, which reads well without
    // an article.
    switch (operation) {
    case SceneOperation::Intersection:
        return "The intersection";
    case SceneOperation::Union:
        return "The union";
    case SceneOperation::ExclusiveOr:
        return "The exclusive or";
    case SceneOperation::RedMinusBlue:
    case SceneOperation::BlueMinusRed:
        break;
    }
    return OperationLabel(operation);
}

double RingsArea(const std::vector<Ring>& rings)
{
    // The run turns every ring with the interior on its left: holes count against.
    double twice = 0.0;
    // An outer ring of area 100 with a hole of area 20 adds 200 and takes off 40, so 160 is halved
    // to 80.
    for (const Ring& ring : rings)
        twice += TwiceSignedArea(ring);
    return twice / 2.0;
}

std::size_t HoleCount(const PolygonSet& polygons)
{
    std::size_t holes = 0;
    for (const Polygon& polygon : polygons)
        holes += polygon.holes.size();
    return holes;
}

}  // namespace

void StepBuilder::AddJoins()
{
    const std::vector<Piece>& pieces = m_result.pieces;
    std::size_t firstJoin = 0;  // the piece's first chain in the joining order
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Piece& piece = pieces[p];
        const std::size_t count = piece.chains.size();
        // A boundary kept whole has no chains to join, so it gets a single step that closes it. It
        // takes no place in the joining order, which is why firstJoin stays put.
        if (count == 0) {
            ClipStep& step = Next(StepPhase::Joins);
            step.joined = {};
            // Pieces close in order, so the closed ones are the first p + 1.
            step.closedPieces = RunOf(m_pieces, 0, p + 1);
            step.text = FormatText("Piece %zu is a whole boundary of %zu vertices, closed on itself.", p + 1,
                                   piece.ring.size());
            continue;
        }
        for (std::size_t j = 0; j < count; ++j) {
            ClipStep& step = Next(StepPhase::Joins);
            // Covers this piece's chains so far. If the first piece has 2 chains, the second has
            // firstJoin 2, and its second chain gives the two joins from index 2 on.
            step.joined = RunOf(m_joins, firstJoin, j + 1);
            const std::string chain = ChainName(m_input, piece.chains[j]);
            if (j == 0)
                step.text = FormatText("Piece %zu starts with %s.", p + 1, chain.c_str());
            else
                step.text = FormatText("%s joins piece %zu (%zu of %zu).", Capitalised(chain).c_str(), p + 1,
                                       j + 1, count);
            // The last chain's step also closes the piece, so the joined chains give way to the
            // closed piece at once. A piece of one chain therefore starts and closes in the same
            // step.
            if (j + 1 == count) {
                step.closedPieces = RunOf(m_pieces, 0, p + 1);
                step.joined = {};
                step.text += FormatText(" Piece %zu closes: %zu chain%s, %zu vertices.", p + 1, count,
                                        count == 1 ? "" : "s", piece.ring.size());
            }
        }
        firstJoin += count;
    }
}

void StepBuilder::AddAssembly()
{
    if (!Overlaid())
        return;
    const PolygonSet& polygons = m_operation.polygons;
    const std::size_t holes = HoleCount(polygons);
    // Without a hole each outer ring is already a finished polygon, so the phase is left out.
    if (holes == 0)
        return;
    ClipStep& start = Next(StepPhase::Assembly);
    // The assembled polygons are filled from here on, in place of the joined chains and closed
    // pieces of the steps before.
    start.joined = {};
    start.closedPieces = {};
    start.polygonsFilled = true;
    start.text = FormatText("Assembly: the %zu closed pieces make %zu outer ring%s and %zu hole%s. A ring "
                            "turning counter-clockwise is an outer ring, one turning clockwise a hole.",
                            m_result.pieces.size(), polygons.size(), polygons.size() == 1 ? "" : "s", holes,
                            holes == 1 ? "" : "s");
    // Runs on across the polygons, while h starts anew in each. With 2 holes in the first polygon
    // and 1 in the second, the last step says hole 3 of 3 and refers to {1, 0}.
    std::size_t number = 0;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        for (std::size_t h = 0; h < polygons[p].holes.size(); ++h) {
            ClipStep& step = Next(StepPhase::Assembly);
            step.polygonsFilled = true;
            step.focusHole = HoleRef{p, h};
            step.text = FormatText("Hole %zu of %zu, area ", ++number, holes) +
                        FigureText(RingArea(polygons[p].holes[h])) +
                        FormatText(", goes into outer ring %zu, area ", p + 1) +
                        FigureText(RingArea(polygons[p].outer)) +
                        ": the smallest outer ring that contains it.";
        }
    }
}

void StepBuilder::AddFinish()
{
    ClipStep& step = Next(StepPhase::Pieces);
    step.joined = {};
    if (Overlaid()) {
        AddOverlaidFinish(step);
        return;
    }
    step.piecesFilled = true;
    const std::size_t count = m_result.pieces.size();
    if (count == 0) {
        step.text = "The intersection is empty: no piece.";
        return;
    }
    // Here a is red and b is blue; only an overlaid run has to look up which of them is red.
    step.text = FormatText("The intersection: %zu piece%s, area ", count, count == 1 ? "" : "s") +
                FigureText(PiecesArea(m_result)) + " (red " + FigureText(RingArea(m_a)) + ", blue " +
                FigureText(RingArea(m_b)) + ").";
}

void StepBuilder::AddOverlaidFinish(ClipStep& step)
{
    step.closedPieces = {};
    step.polygonsFilled = true;
    const PolygonSet& polygons = m_operation.polygons;
    const std::string name = ResultName(m_operation.chosen);
    if (polygons.empty()) {
        step.text = name + " is empty: no polygon.";
        return;
    }
    const std::size_t holes = HoleCount(polygons);
    // The input areas are sums of signed rings, so an input's holes are taken off. Going through
    // m_red keeps each figure with its colour when the run had blue as its a.
    step.text = name +
                FormatText(": %zu polygon%s, %zu hole%s, area ", polygons.size(),
                           polygons.size() == 1 ? "" : "s", holes, holes == 1 ? "" : "s") +
                FigureText(PolygonSetArea(polygons)) + " (red " + FigureText(RingsArea(RingsOf(m_red))) +
                ", blue " + FigureText(RingsArea(RingsOf(OtherOf(m_red)))) + ").";
}

}  // namespace clipora::step_building
