/*
 * Lays out the core's keep rule as a table in red and blue, and puts it in words. KeepGridOf asks
 * KeepOf for each cell, with PlaceOf turning a column into the place the core understands;
 * ColumnOf goes the other way, from a stretch to its column. FocusKeepCell uses that to find the
 * cell of the stretch on show, and KeptText reads the same grid row by row, so the sentence
 * follows the table.
 */
#include "control/keep_grid.h"

#include "clipping/keep_table.h"
#include "control/clip_step_through.h"
#include "control/format_text.h"
#include "control/operation_run.h"

namespace clipora {

namespace {

// Has to stay the inverse of ColumnOf, or the cell on show would not be the one whose rule applies
// to the stretch. The flag matters for shared stretches alone; ColumnOf does not read it for the
// others.
StretchPlace PlaceOf(KeepColumn column)
{
    switch (column) {
    case KeepColumn::Inside:
        return {Location::Inside, false};
    case KeepColumn::Outside:
        return {Location::Outside, false};
    case KeepColumn::SharedSameSide:
        return {Location::Shared, true};
    case KeepColumn::SharedOppositeSides:
        return {Location::Shared, false};
    }
    return {};
}

// What one row of the keep table keeps, in words: "red's stretches outside blue or
// shared with blue, interiors on opposite sides"; empty where it keeps nothing.
std::string KeptByRow(const std::array<Keep, KEEP_COLUMNS>& row, const char* walker, const char* other)
{
    std::string places;
    for (std::size_t c = 0; c < KEEP_COLUMNS; ++c) {
        if (row[c] == Keep::Drop)
            continue;
        // Chosen while the text holds only the earlier columns, so " or " comes between two places
        // and never before the first.
        places += places.empty() ? "" : " or ";
        places += ColumnText(static_cast<KeepColumn>(c), other);
        if (row[c] == Keep::Backwards)
            places += ", walked backwards";
    }
    return places.empty() ? places : std::string(walker) + "'s stretches " + places;
}

}  // namespace

KeepGrid KeepGridOf(SceneOperation operation)
{
    const Operation core = CoreOperation(operation);
    // Blue minus red runs as a - b with blue as a, so red's row is then asked for as B and blue's
    // as A. The rows themselves do not move: row 0 is red's in either case.
    const Input red = SwapsInputs(operation) ? Input::B : Input::A;
    const Input blue = red == Input::A ? Input::B : Input::A;
    KeepGrid grid;
    for (std::size_t c = 0; c < KEEP_COLUMNS; ++c) {
        const StretchPlace place = PlaceOf(static_cast<KeepColumn>(c));
        grid.cells[0][c] = KeepOf(core, red, place);
        grid.cells[1][c] = KeepOf(core, blue, place);
    }
    return grid;
}

KeepColumn ColumnOf(const WalkStretch& stretch)
{
    switch (stretch.location) {
    case Location::Inside:
        return KeepColumn::Inside;
    case Location::Outside:
        return KeepColumn::Outside;
    case Location::Shared:
        break;
    }
    return stretch.sameSide ? KeepColumn::SharedSameSide : KeepColumn::SharedOppositeSides;
}

std::optional<KeepCell> FocusKeepCell(const ClipStepThrough& steps)
{
    if (steps.steps.empty() || !steps.Current().focusStretch)
        return std::nullopt;
    const StretchRef ref = *steps.Current().focusStretch;
    // The reference names the run's a or b, not a colour; IsRed below turns that into the row.
    const Walk& walk = ref.walk == Input::A ? steps.result.walkOfA : steps.result.walkOfB;
    if (ref.index >= walk.stretches.size())
        return std::nullopt;
    return KeepCell{steps.operation.IsRed(ref.walk) ? 0u : 1u, ColumnOf(walk.stretches[ref.index])};
}

SceneOperation StepsOperation(const ClipStepThrough& steps) { return steps.operation.chosen; }

std::string ColumnText(KeepColumn column, const char* other)
{
    switch (column) {
    case KeepColumn::Inside:
        return FormatText("inside %s", other);
    case KeepColumn::Outside:
        return FormatText("outside %s", other);
    case KeepColumn::SharedSameSide:
        return FormatText("shared with %s, interiors on one side", other);
    case KeepColumn::SharedOppositeSides:
        return FormatText("shared with %s, interiors on opposite sides", other);
    }
    return "";
}

// "Union keeps red's stretches outside blue or ... and blue's stretches outside red."
std::string KeptText(SceneOperation operation)
{
    const KeepGrid grid = KeepGridOf(operation);
    const std::string red = KeptByRow(grid.cells[0], "red", "blue");
    const std::string blue = KeptByRow(grid.cells[1], "blue", "red");
    std::string text = OperationLabel(operation) + " keeps " + red;
    // A row that keeps nothing comes back empty, so the joining words appear only between two
    // halves that both say something.
    if (!red.empty() && !blue.empty())
        text += ", and ";
    return text + blue + ".";
}

}  // namespace clipora
