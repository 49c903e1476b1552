#pragma once

#include <string>
#include <string_view>

namespace clipora::clip_check {

// What a clipped scene shows against the exact intersection, worst first.
enum class Category {
    InvalidRing,      // a piece with fewer than three vertices or crossing itself
    WrongArea,        // total area off by more than the tolerance band allows
    WrongPieceCount,  // a different number of pieces
    OutlineOff,       // a vertex of the drifting outlines off the result's boundary
    TouchingPieces,   // exact pieces within the tolerance of each other made one piece
    Match,
};
inline constexpr int CATEGORY_COUNT = 6;

std::string_view CategoryName(Category category);

struct Verdict {
    Category category = Category::Match;
    std::string detail;
    // Boost.Geometry in doubles and Clipper on the integer grid disagreed on the area
    // by more than the tolerance band; the scene was judged against Clipper.
    bool referencesSplit = false;
};

// Judges the six-entry scene Start Clipping left in g_sceneList.
Verdict JudgeClippedScene();

}  // namespace clipora::clip_check
