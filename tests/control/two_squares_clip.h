#pragma once

#include <vector>

#include "clipping/clip_core.h"

namespace clipora::testing {

// A chain at the end of the walk's, its points standing at no input vertex unless told.
inline void AddChain(Walk& walk, const Ring& points, std::vector<PointSource> sources = {})
{
    sources.resize(points.size());
    walk.chainPoints.insert(walk.chainPoints.end(), points.begin(), points.end());
    walk.chainSources.insert(walk.chainSources.end(), sources.begin(), sources.end());
    walk.chainStarts.push_back(walk.chainPoints.size());
}

// Two 10 x 10 squares overlapping in a 5 x 5 corner, and their clip worked out by hand:
// a enters b at (10, 5) on its edge 1 and leaves it at (5, 10) on its edge 2; each walk
// keeps one chain, and the two chains make the one piece.
inline Ring TwoSquaresA() { return {{0, 0}, {10, 0}, {10, 10}, {0, 10}}; }
inline Ring TwoSquaresB() { return {{5, 5}, {15, 5}, {15, 15}, {5, 15}}; }

inline ClipResult TwoSquaresClip()
{
    ClipResult result;
    result.ringA = TwoSquaresA();
    result.ringB = TwoSquaresB();
    result.crossings = {
        {{10, 5}, 1, 0, 0.5, 0.5, CrossingKind::Proper, Transition::Enters},
        {{5, 10}, 2, 3, 0.5, 0.5, CrossingKind::Proper, Transition::Leaves},
    };
    using L = Location;
    result.walkOfA.stretches = {
        {{0, 0}, {10, 0}, L::Outside, -1},  {{10, 0}, {10, 5}, L::Outside, -1},
        {{10, 5}, {10, 10}, L::Inside, 0},  {{10, 10}, {5, 10}, L::Inside, 0},
        {{5, 10}, {0, 10}, L::Outside, -1}, {{0, 10}, {0, 0}, L::Outside, -1},
    };
    AddChain(result.walkOfA, {{10, 5}, {10, 10}, {5, 10}}, {{}, {2, -1}, {}});
    result.walkOfB.stretches = {
        {{5, 5}, {10, 5}, L::Inside, 0},     {{10, 5}, {15, 5}, L::Outside, -1},
        {{15, 5}, {15, 15}, L::Outside, -1}, {{15, 15}, {5, 15}, L::Outside, -1},
        {{5, 15}, {5, 10}, L::Outside, -1},  {{5, 10}, {5, 5}, L::Inside, 0},
    };
    AddChain(result.walkOfB, {{5, 10}, {5, 5}, {10, 5}}, {{}, {-1, 0}, {}});
    Piece piece;
    piece.ring = {{10, 5}, {10, 10}, {5, 10}, {5, 5}};
    piece.chains = {{Input::A, 0}, {Input::B, 0}};
    piece.sources = {{}, {2, -1}, {}, {-1, 0}};
    result.pieces = {piece};
    return result;
}

}  // namespace clipora::testing
