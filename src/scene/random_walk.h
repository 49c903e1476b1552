#pragma once

#include "scene/cell_grid.h"

namespace clipora {

// The room the walk stands on (each 0, 2 or 4); kept from one step to the next.
extern int g_walkColumn;
extern int g_walkRow;

// The most WalkStep calls one walk may make.
inline constexpr int WALK_CALL_LIMIT = 145;

// One step of the walk: moves to a random unset neighbouring room, setting the
// connector between, or jumps to a random set room when every neighbour is set.
// True, changing nothing, once all nine rooms are set.
bool WalkStep(CellGrid& grid);

// How a carving went: walks started (more than 1 when a walk left all its cells in
// one column or one row and was begun again), and walks the call limit cut short.
struct CarveReport {
    int walks = 0;
    int cutShort = 0;
};

// Fills a cleared grid with a connected set of cells: a walk from a random start
// room (drawn column first), set at once so the walk never closes a loop through it.
// A walk whose cells span no area is thrown away and begun again from a new room.
// Each walk makes at most callLimit WalkStep calls; fewer than 2 could never span an
// area, so std::invalid_argument is thrown for them rather than walking for ever.
CarveReport CarveCells(CellGrid& grid, int callLimit = WALK_CALL_LIMIT);

}  // namespace clipora
