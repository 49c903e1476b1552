/*
 * Judges the pieces a clip produced against an exact intersection and sorts the outcome into a
 * category. IntersectExactly builds the reference record first: the area, the allowed difference
 * and the grid's pieces. JudgePieces takes that record and tests validity, area and count in that
 * order, returning at the first failure, so a complaint about the count means that validity and
 * area have passed. CategoryName and IsFailure turn the category into a word and a pass or fail.
 */
#include "verdict.h"

#include <cmath>
#include <cstdio>

#include "boost_reference.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_problem.h"
#include "reference/reference_clippers.h"
#include "ring_measures.h"

namespace clipora::clip_check {

std::string_view CategoryName(Category category)
{
    switch (category) {
    case Category::Refused:
        return "refused";
    case Category::InvalidRing:
        return "invalid-ring";
    case Category::WrongArea:
        return "wrong-area";
    case Category::WrongPieceCount:
        return "wrong-pieces";
    case Category::OutlineOff:
        return "outline-off";
    case Category::TouchingPieces:
        return "touching";
    case Category::ThinPieces:
        return "thin";
    case Category::Match:
        return "match";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "?";
}

bool IsFailure(Category category)
{
    // Touching and thin pieces are differences the tolerance explains, so they pass. A category
    // added later counts as a failure until it is listed here.
    return category != Category::Match && category != Category::TouchingPieces &&
           category != Category::ThinPieces;
}

ReferenceIntersection IntersectExactly(const Ring& a, const Ring& b, ExactReference exact,
                                       double clipperScale)
{
    ReferenceIntersection reference;
    // A boundary moved by the tolerance sweeps about its length times the tolerance: two unit
    // squares allow 8 * TOLERANCE_2D.
    reference.allowed = TOLERANCE_2D * (RingPerimeter(a) + RingPerimeter(b));
    reference.grid = IntersectOnIntegerGrid(a, b, clipperScale);
    reference.area = reference.grid.area;
    // The split flag stays false on this path, so JudgePieces adds no note about Boost.
    if (exact == ExactReference::Clipper)
        return reference;
    reference.boostArea = IntersectionAreaInDoubles(a, b, reference.boostPieces);
    // Written as a negated <= so that a NaN area also counts as a split, which leaves the grid's
    // area as the reference.
    reference.split = !(std::fabs(reference.boostArea - reference.grid.area) <= reference.allowed);
    if (!reference.split)
        reference.area = reference.boostArea;
    return reference;
}

Verdict JudgePieces(const std::vector<Ring>& pieces, const ReferenceIntersection& reference)
{
    Verdict verdict;
    verdict.referencesSplit = reference.split;
    // Empty without a split, so the failures below can append it unconditionally.
    const std::string split = reference.split ? Format(" [Boost in doubles: area %.17g in %d polygons]",
                                                       reference.boostArea, reference.boostPieces)
                                              : std::string();
    // All pieces are tested for simplicity before the first goes to RingProblem, so a later piece
    // that is not simple is reported ahead of an earlier piece's other problem.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!IsSimpleRing(pieces[i])) {
            verdict.category = Category::InvalidRing;
            verdict.detail = Format("piece %zu of %zu (%zu vertices) is not a simple ring", i, pieces.size(),
                                    pieces[i].size());
            verdict.detail += split;
            return verdict;
        }
    // What the program gives out must pass its own checks, a piece alone and all together.
    PolygonSet set;
    set.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (const auto problem = RingProblem(pieces[i])) {
            verdict.category = Category::InvalidRing;
            verdict.detail = Format("piece %zu of %zu (%zu vertices): %s", i, pieces.size(), pieces[i].size(),
                                    problem->c_str());
            return verdict;
        }
        set.push_back({pieces[i], {}});
    }
    if (const auto problem = PolygonSetProblem(set)) {
        verdict.category = Category::InvalidRing;
        verdict.detail = "the pieces are not a valid set: " + *problem;
        return verdict;
    }

    double area = 0.0;
    for (const Ring& ring : pieces)
        area += RingArea(ring);
    // Negated like the split test: a NaN area fails here instead of slipping through.
    if (!(std::fabs(area - reference.area) <= reference.allowed)) {
        verdict.category = Category::WrongArea;
        verdict.detail = Format("area %.17g, reference %.17g, allowed difference %.3g", area, reference.area,
                                reference.allowed) +
                         split;
        return verdict;
    }

    // Pieces within the tolerance of each other may be one piece, each group as a whole.
    const int count = static_cast<int>(pieces.size());
    const GridIntersection& grid = reference.grid;
    if (count == grid.pieces)
        return verdict;
    const PiecesNearTolerance near = CountPiecesNearTolerance(grid);
    // With 5 grid pieces of which 3 remain apart by the tolerance, counts of 3 and 4 are touching;
    // 2 is too few.
    const bool touching = count >= near.apartByTolerance && count < grid.pieces;
    // Both ends are included: with 2 pieces clear of the tolerance and 6 within reach, counts from
    // 2 to 6 pass. A count that is also touching is reported as touching.
    const bool thin = count >= near.clearOfTolerance && count <= near.withinReach;
    if (!touching && !thin) {
        verdict.category = Category::WrongPieceCount;
        verdict.detail = Format("%d pieces, reference %d", count, grid.pieces) + split;
    } else if (touching) {
        verdict.category = Category::TouchingPieces;
        verdict.detail = Format("%d pieces, exact %d that touch within the tolerance", count, grid.pieces);
    } else if (thin) {
        verdict.category = Category::ThinPieces;
        verdict.detail = Format("%d pieces, exact %d of which %d are clear of the tolerance", count,
                                grid.pieces, near.clearOfTolerance);
    }
    return verdict;
}

}  // namespace clipora::clip_check
