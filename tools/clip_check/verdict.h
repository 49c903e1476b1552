#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clipper_reference.h"
#include "clipping/clip_core.h"
#include "pair_families.h"

namespace clipora::clip_check {

// What a clip shows against the exact intersection, worst first.
enum class Category {
    Refused,          // the clip threw on two simple rings
    InvalidRing,      // a piece not simple, or refused by the program's own ring or set check
    WrongArea,        // total area off by more than the tolerance band allows
    WrongPieceCount,  // a different number of pieces
    OutlineOff,       // a vertex of the drifting outlines off the result's boundary
    TouchingPieces,   // exact pieces within the tolerance of each other made one piece
    ThinPieces,       // exact pieces too thin for the tolerance kept or left out
    Match,
};
inline constexpr int CATEGORY_COUNT = 8;

std::string_view CategoryName(Category category);
bool IsFailure(Category category);

struct Verdict {
    Category category = Category::Match;
    std::string detail;
    // Boost.Geometry in doubles and Clipper on the integer grid disagreed on the area
    // by more than the tolerance band, or Boost gave up (asked of Boost pairs only).
    bool referencesSplit = false;
};

// The exact intersection of two rings, as the references give it.
struct ReferenceIntersection {
    double area = 0.0;
    GridIntersection grid;  // the pieces are always Clipper's
    // The area that boundaries within the tolerance of the exact ones can move.
    double allowed = 0.0;
    bool split = false;
    double boostArea = 0.0;
    int boostPieces = 0;
};

// Clipper on a grid of 1 / clipperScale, and for a Boost pair Boost.Geometry too; the
// area is the exact reference's, Clipper's for a Boost pair where the two split.
ReferenceIntersection IntersectExactly(const Ring& a, const Ring& b, ExactReference exact,
                                       double clipperScale);

// The pieces' validity, area and count against the reference; a split is noted in the
// detail of a failure. Valid means simple, each piece passing RingProblem and all of
// them, as one set, PolygonSetProblem.
Verdict JudgePieces(const std::vector<Ring>& pieces, const ReferenceIntersection& reference);

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace clipora::clip_check
