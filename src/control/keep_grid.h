#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "clipping/clip_core.h"
#include "control/scene_operation.h"

namespace clipora {

struct ClipStepThrough;

// The keep table's columns: where a stretch lies against the other input.
enum class KeepColumn { Inside, Outside, SharedSameSide, SharedOppositeSides };
inline constexpr std::size_t KEEP_COLUMNS = 4;

// One operation's keep table as the window shows it: row 0 red's walk, row 1 blue's,
// whichever input the run takes as its a.
struct KeepGrid {
    std::array<std::array<Keep, KEEP_COLUMNS>, 2> cells{};
};
KeepGrid KeepGridOf(SceneOperation operation);

// A cell of the grid: the row (0 red, 1 blue) and the column.
struct KeepCell {
    std::size_t row = 0;
    KeepColumn column = KeepColumn::Inside;

    friend bool operator==(const KeepCell&, const KeepCell&) = default;
};

KeepColumn ColumnOf(const WalkStretch& stretch);

// The cell of the stretch the step on show is about; none on other steps.
std::optional<KeepCell> FocusKeepCell(const ClipStepThrough& steps);

// The operation whose table a step-through shows.
SceneOperation StepsOperation(const ClipStepThrough& steps);

// Where a stretch of `walker`'s walk lies, in words, against `other`: "inside blue",
// "shared with blue, interiors on one side", ...
std::string ColumnText(KeepColumn column, const char* other);

// What the operation keeps, in words, from its table: "Union keeps red's stretches outside
// blue or shared with blue, interiors on one side, and blue's stretches outside red."
std::string KeptText(SceneOperation operation);

}  // namespace clipora
