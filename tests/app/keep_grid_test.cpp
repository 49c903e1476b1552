/*
 * Checks the small table in the explanation panel that tells, for red and blue, which stretches of
 * boundary an operation keeps, drops or reverses. Each test builds the steps of one or more
 * operations and CheckEveryStep walks them through a panel, comparing the grid with both the
 * operation's table and the decisions stored in the clip's result.
 */
#include <QLabel>
#include <QTest>

#include "../control/two_squares_clip.h"
#include "app/explanation_panel.h"
#include "app/keep_grid_widget.h"
#include "control/clip_steps.h"
#include "control/keep_grid.h"
#include "control/operation_steps.h"

using namespace clipora;

namespace {

QString Word(Keep keep)
{
    return keep == Keep::Drop       ? QStringLiteral("drop")
           : keep == Keep::Forwards ? QStringLiteral("keep")
                                    : QStringLiteral("reversed");
}

// Goes through every step in the panel: the grid shows in the walk steps only, says the
// operation's table, and lights the cell of the stretch in focus.
void CheckEveryStep(ClipStepThrough& steps, SceneOperation operation)
{
    // A failed check returns from this function only; QTest still marks the test as failed, and
    // the caller goes on.
    ExplanationPanel panel;
    panel.show();
    const KeepGridWidget& grid = panel.KeepGrid();
    const KeepGrid table = KeepGridOf(operation);
    std::size_t lit = 0;
    // The step-through's own index is the loop counter, as ShowStep reads it. Afterwards it stands
    // one past the last step.
    for (steps.index = 0; steps.index < steps.steps.size(); ++steps.index) {
        panel.ShowStep(steps, QString());
        const ClipStep& step = steps.Current();
        const bool walking = step.phase == StepPhase::WalkOfA || step.phase == StepPhase::WalkOfB;
        QCOMPARE(grid.isVisible(), walking);
        QVERIFY(grid.LitCell() == FocusKeepCell(steps));
        if (!grid.LitCell())
            continue;
        ++lit;
        const StretchRef ref = *step.focusStretch;
        const Walk& walk = ref.walk == Input::A ? steps.result.walkOfA : steps.result.walkOfB;
        // The word in the lit cell must match what the clip really did with this stretch, not just
        // what the table says.
        QCOMPARE(grid.CellText(grid.LitCell()->row, grid.LitCell()->column),
                 Word(walk.stretches[ref.index].keep));
    }
    // Without this, a grid that never lit a cell would skip the comparison above and pass.
    QVERIFY(lit > 0);
    // Covers the cells that no step lit as well.
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t c = 0; c < KEEP_COLUMNS; ++c)
            QCOMPARE(grid.CellText(row, static_cast<KeepColumn>(c)), Word(table.cells[row][c]));
}

}  // namespace

class KeepGridTest : public QObject {
    Q_OBJECT

private slots:
    void theIntersectionsGridFollowsItsWalkSteps()
    {
        ClipStepThrough steps;
        steps.a = testing::TwoSquaresA();
        steps.b = testing::TwoSquaresB();
        steps.result = ClipRings(steps.a, steps.b);
        steps.steps = BuildClipSteps(steps.a, steps.b, steps.result);
        CheckEveryStep(steps, SceneOperation::Intersection);
    }

    void everyOperationsGridFollowsItsWalkSteps()
    {
        // The squares share the area from 5 to 10 on both axes, so each boundary has stretches
        // inside and outside the other.
        const PolygonSet red{Polygon{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}}};
        const PolygonSet blue{Polygon{{{5, 5}, {15, 5}, {15, 15}, {5, 15}}, {}}};
        for (const SceneOperation operation : {SceneOperation::Union, SceneOperation::RedMinusBlue,
                                               SceneOperation::BlueMinusRed, SceneOperation::ExclusiveOr}) {
            ClipStepThrough steps = OperationStepThrough(red, blue, operation);
            CheckEveryStep(steps, operation);
        }
    }

    void theDifferencesGridSaysBlueInsideRedRunsReversed()
    {
        // Row 1 is blue. Red's outline reaches (10, 5) and must go on by (5, 5) to (5, 10), while
        // blue runs from (5, 10) to (10, 5), so its inner stretches are taken backwards.
        const KeepGrid grid = KeepGridOf(SceneOperation::RedMinusBlue);
        QCOMPARE(grid.cells[1][static_cast<std::size_t>(KeepColumn::Inside)], Keep::Backwards);
        const KeepGrid swapped = KeepGridOf(SceneOperation::BlueMinusRed);
        QCOMPARE(swapped.cells[0][static_cast<std::size_t>(KeepColumn::Inside)], Keep::Backwards);
        QCOMPARE(swapped.cells[1][static_cast<std::size_t>(KeepColumn::Outside)], Keep::Forwards);
    }
};

QTEST_MAIN(KeepGridTest)
#include "keep_grid_test.moc"
