/*
 * Repeats whole walks until the set cells span both axes. Each walk first stores its start room in
 * the shared position that WalkStep continues from.
 */
#include "scene/random_walk.h"

#include <stdexcept>

#include "scene/random_sequence.h"

namespace clipora {

CarveReport CarveCells(CellGrid& grid, int callLimit)
{
    if (callLimit < 2)
        throw std::invalid_argument("a walk of fewer than two steps spans no area");
    CarveReport report;
    do {
        grid.fill(0);
        ++report.walks;
        // Column first, then row, so a seed reproduces the walk.
        g_walkColumn = (DrawRandom() % 3) * 2;
        g_walkRow = (DrawRandom() % 3) * 2;
        Cell(grid, g_walkColumn, g_walkRow) = 1;

        bool finished = false;
        for (int calls = 0; calls < callLimit && !finished; ++calls)
            finished = WalkStep(grid);
        // A walk cut short still counts as the result if its cells span an area.
        if (!finished)
            ++report.cutShort;
    } while (!FindCellExtent(grid).SpansArea());
    return report;
}

}  // namespace clipora
