/*
 * Runs three small pairs of polygon sets through all five operations and checks the explained
 * steps that OperationStepThrough makes of each run. Cases() holds one row for each pair and
 * operation, and every TEST_P below runs once on each row, looking at phase order, keep-table
 * cells, rings without crossings, hole assembly and figures. The wording tests then read single
 * sentences, and the OperationStepping tests go through the controller, where the steps live in
 * the scene: a test enters them, moves about, and copies what it needs before it leaves them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "control/clip_figures.h"
#include "control/keep_grid.h"
#include "control/operation_run.h"
#include "control/operation_steps.h"
#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

// Runs from the lower left corner to the right, counter-clockwise with y upwards. Holes are made
// with it too, so they are handed over in the same direction as outer rings.
Ring Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// Makes a set of exactly one polygon; the arguments are taken by value so that they can be moved
// into it.
PolygonSet Set(Ring outer, std::vector<Ring> holes = {})
{
    return {Polygon{std::move(outer), std::move(holes)}};
}

// The three fixtures: two overlapping squares; red inside blue; red with a hole that blue
// never reaches, against a square across red's right side.
struct Fixture {
    const char* name;
    PolygonSet red;
    PolygonSet blue;
};

const Fixture& Squares()
{
    // A function-local static is built once and lives until the program ends, so the pointers kept
    // in the cases stay valid and all refer to the same fixture.
    static const Fixture f{"squares", Set(Box(0, 0, 10, 10)), Set(Box(5, 5, 15, 15))};
    return f;
}
const Fixture& Nested()
{
    // The boundaries do not meet at all, which makes this the pair where both rings are decided
    // whole.
    static const Fixture f{"nested", Set(Box(2, 2, 4, 4)), Set(Box(0, 0, 10, 10))};
    return f;
}
const Fixture& Holed()
{
    // Blue starts at x = 8, to the right of the hole that ends at 7, and crosses red's right side
    // at (10, 2) and (10, 8). Only the hole's ring is left without a crossing.
    static const Fixture f{"holed", Set(Box(0, 0, 10, 10), {Box(3, 3, 7, 7)}), Set(Box(8, 2, 14, 8))};
    return f;
}

// What each untouched ring's step decides, in the order the walks come to them (red's
// rings, then blue's), and how many holes the result has.
struct Case {
    const Fixture* fixture;
    SceneOperation operation;
    std::vector<std::string> untouched;  // the end of each untouched ring's text
    std::size_t holes;
};

// These are matched against the end of a step's text. No one of them ends in another, so a text
// can match at most one.
const std::string DROPS = "drops the ring.";
const std::string KEEPS = "keeps the ring as it runs.";
const std::string REVERSES = "keeps the ring reversed.";

const std::vector<Case>& Cases()
{
    // The squares cross each other, so no ring there is left untouched. In the nested pair, blue
    // minus red keeps red's ring reversed, and that ring becomes the one hole in blue. Red minus
    // blue drops both rings and leaves nothing, a run that must still give its steps.
    static const std::vector<Case> cases{
        {&Squares(), SceneOperation::Intersection, {}, 0},
        {&Squares(), SceneOperation::Union, {}, 0},
        {&Squares(), SceneOperation::RedMinusBlue, {}, 0},
        {&Squares(), SceneOperation::BlueMinusRed, {}, 0},
        {&Squares(), SceneOperation::ExclusiveOr, {}, 0},
        // Red lies inside blue, and blue outside red.
        {&Nested(), SceneOperation::Intersection, {KEEPS, DROPS}, 0},
        {&Nested(), SceneOperation::Union, {DROPS, KEEPS}, 0},
        {&Nested(), SceneOperation::RedMinusBlue, {DROPS, DROPS}, 0},
        {&Nested(), SceneOperation::BlueMinusRed, {REVERSES, KEEPS}, 1},
        {&Nested(), SceneOperation::ExclusiveOr, {REVERSES, KEEPS}, 1},
        // Red's hole lies outside blue.
        {&Holed(), SceneOperation::Intersection, {DROPS}, 0},
        {&Holed(), SceneOperation::Union, {KEEPS}, 1},
        {&Holed(), SceneOperation::RedMinusBlue, {KEEPS}, 1},
        {&Holed(), SceneOperation::BlueMinusRed, {DROPS}, 0},
        {&Holed(), SceneOperation::ExclusiveOr, {KEEPS}, 1},
    };
    return cases;
}

std::size_t CountOf(const std::vector<ClipStep>& steps, StepPhase phase)
{
    std::size_t count = 0;
    for (const ClipStep& step : steps)
        count += step.phase == phase ? 1 : 0;
    return count;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size check must come first: with a shorter text the unsigned subtraction would wrap
    // round, and compare would throw for a position past the end.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class OperationSteps : public ::testing::TestWithParam<Case> {};

TEST_P(OperationSteps, FollowTheIntersectionsPhasesInOrder)
{
    const Case& c = GetParam();
    const ClipStepThrough through = OperationStepThrough(c.fixture->red, c.fixture->blue, c.operation);
    const std::vector<ClipStep>& steps = through.steps;
    ASSERT_FALSE(steps.empty());
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(static_cast<int>(steps[i - 1].phase), static_cast<int>(steps[i].phase)) << i;
    EXPECT_EQ(CountOf(steps, StepPhase::Inputs), 1u);
    // Even a run without crossings, such as the nested pair, has one step to say so, hence the
    // lower bound of 1. The template argument is spelled out so that both operands of max have the
    // same type.
    EXPECT_EQ(CountOf(steps, StepPhase::Crossings),
              std::max<std::size_t>(1, through.result.crossings.size()));
    // Input::A is the core's first operand, which need not be red. Asking IsRed sorts the two
    // walks by colour before anything is counted.
    const Walk& red = through.operation.IsRed(Input::A) ? through.result.walkOfA : through.result.walkOfB;
    const Walk& blue = through.operation.IsRed(Input::A) ? through.result.walkOfB : through.result.walkOfA;
    std::size_t redStretches = 0;
    std::size_t blueStretches = 0;
    for (const ClipStep& step : steps) {
        if (!step.focusStretch)
            continue;
        const bool isRed = through.operation.IsRed(step.focusStretch->walk);
        (isRed ? redStretches : blueStretches) += 1;
        // In these steps the phase goes by colour, not by operand: WalkOfA is red's walk even
        // where the core calls that walk B.
        EXPECT_EQ(step.phase, isRed ? StepPhase::WalkOfA : StepPhase::WalkOfB) << step.text;
    }
    // Equal counts on both sides mean that no stretch goes without a step and none is told twice.
    EXPECT_EQ(redStretches, red.stretches.size());
    EXPECT_EQ(blueStretches, blue.stretches.size());
    // Without holes there is nothing to assemble and the phase is missing. Otherwise it has one
    // step more than there are holes, so one hole gives 2.
    EXPECT_EQ(CountOf(steps, StepPhase::Assembly), c.holes == 0 ? 0 : c.holes + 1);
    EXPECT_EQ(CountOf(steps, StepPhase::Pieces), 1u);
    EXPECT_TRUE(steps.back().polygonsFilled);
    // The first step says what the operation keeps.
    EXPECT_NE(steps.front().text.find(OperationLabel(c.operation) + " keeps "), std::string::npos)
        << steps.front().text;
}

TEST_P(OperationSteps, EachWalkStepLightsTheKeepTableCellThatDecidedItsStretch)
{
    const Case& c = GetParam();
    // Not const, because the loop moves the index, and both Current and FocusKeepCell answer for
    // the step the index stands on.
    ClipStepThrough through = OperationStepThrough(c.fixture->red, c.fixture->blue, c.operation);
    const KeepGrid grid = KeepGridOf(c.operation);
    std::size_t walkSteps = 0;
    for (through.index = 0; through.index < through.steps.size(); ++through.index) {
        const ClipStep& step = through.Current();
        const std::optional<KeepCell> cell = FocusKeepCell(through);
        // A cell is lit exactly when the step looks at a stretch. The check is fatal because
        // focusStretch is read without another test further down.
        ASSERT_EQ(cell.has_value(), step.focusStretch.has_value()) << step.text;
        if (!cell)
            continue;
        ++walkSteps;
        const StretchRef ref = *step.focusStretch;
        // The table's rows go by colour, red first. The walk two lines on is looked up by operand
        // instead, as the stretch reference uses the core's naming.
        EXPECT_EQ(cell->row, through.operation.IsRed(ref.walk) ? 0u : 1u);
        const Walk& walk = ref.walk == Input::A ? through.result.walkOfA : through.result.walkOfB;
        const WalkStretch& stretch = walk.stretches[ref.index];
        // The stretch's keep was decided by the run and the grid is made from the operation alone,
        // so agreement here shows that the lit cell is the rule that was applied.
        EXPECT_EQ(grid.cells[cell->row][static_cast<std::size_t>(cell->column)], stretch.keep) << step.text;
        const std::string verb = stretch.keep == Keep::Drop ? " drops " : " keeps ";
        EXPECT_NE(step.text.find(OperationLabel(c.operation) + verb), std::string::npos) << step.text;
        EXPECT_EQ(step.text.find(", walked backwards") != std::string::npos, stretch.keep == Keep::Backwards)
            << step.text;
    }
    // Keeps the loop from passing without having checked anything. It holds for the nested pair
    // too, so stretches of rings without crossings have to get walk steps as well.
    EXPECT_GT(walkSteps, 0u);
}

TEST_P(OperationSteps, RingsNoCrossingTouchesGetTheirContainmentAndDecision)
{
    const Case& c = GetParam();
    const ClipStepThrough through = OperationStepThrough(c.fixture->red, c.fixture->blue, c.operation);
    std::vector<std::string> decided;
    for (const ClipStep& step : through.steps) {
        if (!step.focusRing)
            continue;
        ASSERT_TRUE(step.testPoint.has_value());
        EXPECT_NE(step.text.find("meets no boundary of"), std::string::npos) << step.text;
        EXPECT_NE(step.text.find("the middle of its longest stretch, lies within"), std::string::npos)
            << step.text;
        // A text with none of these endings adds nothing, and the list then comes out too short in
        // the comparison below. Repeats are kept, since the nested red minus blue expects two
        // drops in a row.
        for (const std::string& decision : {DROPS, KEEPS, REVERSES})
            if (EndsWith(step.text, decision))
                decided.push_back(decision);
    }
    EXPECT_EQ(decided, c.untouched);
}

TEST_P(OperationSteps, TheAssemblyPutsEachHoleIntoItsOuterRing)
{
    const Case& c = GetParam();
    const ClipStepThrough through = OperationStepThrough(c.fixture->red, c.fixture->blue, c.operation);
    std::size_t holes = 0;
    for (const ClipStep& step : through.steps) {
        if (!step.focusHole)
            continue;
        ++holes;
        EXPECT_EQ(step.phase, StepPhase::Assembly);
        EXPECT_TRUE(step.polygonsFilled);
        // The polygon index counts from 0 and must be within the result, while the text counts
        // outer rings from 1.
        ASSERT_LT(step.focusHole->polygon, through.operation.polygons.size());
        EXPECT_NE(step.text.find("goes into outer ring " + std::to_string(step.focusHole->polygon + 1)),
                  std::string::npos)
            << step.text;
        EXPECT_NE(step.text.find("the smallest outer ring that contains it"), std::string::npos);
    }
    // Together with the phase count in the first test this means that exactly one assembly step,
    // where there are any, has no hole in focus.
    EXPECT_EQ(holes, c.holes);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string label = OperationLabel(info.param.operation);
    std::string name = info.param.fixture->name;
    // gtest accepts only letters, digits and underscores in these names and wants them unique
    // within the suite. Spaces and the bytes of the minus sign are dropped, so red minus blue on
    // the squares becomes squaresRedBlue.
    for (const char ch : label)
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
            name += ch;
    return name + (info.param.operation == SceneOperation::BlueMinusRed ? "Swapped" : "");
}

// The figures' intersection: the run's own area for the intersection, an intersection's run
// for any other operation, and the same area either way.
TEST_P(OperationSteps, MeasureTheIntersectionOfTheInputsWhateverTheOperation)
{
    const Case& c = GetParam();
    const PolygonSet& red = c.fixture->red;
    const PolygonSet& blue = c.fixture->blue;
    // By the boxes' coordinates this is 25 for the squares, 4 for the nested pair and 12 for the
    // holed one, where 2 by 6 is shared and the hole lies outside blue.
    const double intersection =
        PolygonSetArea(RunOperation(red, blue, SceneOperation::Intersection).polygons);
    // Compared for equality and not within a tolerance, so every way to this area has to arrive at
    // the very same double.
    EXPECT_EQ(IntersectionArea(red, blue, c.operation, RunOperation(red, blue, c.operation).polygons),
              intersection);
    const ClipStepThrough through = OperationStepThrough(red, blue, c.operation);
    EXPECT_EQ(MeasureClipSteps(through).intersectionArea, intersection);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, OperationSteps, ::testing::ValuesIn(Cases()), CaseName);

// Blue minus red walks blue first in the core; the steps still walk red first, and say
// where blue's boundary runs backwards.
TEST(OperationStepsWording, TheDifferenceSaysItWalksTheOtherBoundaryBackwards)
{
    const ClipStepThrough through =
        OperationStepThrough(Squares().red, Squares().blue, SceneOperation::RedMinusBlue);
    EXPECT_NE(through.steps.front().text.find("blue's stretches inside red, walked backwards"),
              std::string::npos)
        << through.steps.front().text;
    bool sawBlueBackwards = false;
    // Looks for one step among many, so the flag stays set once found. The phrase includes the
    // kept chain, which means a dropped stretch of blue does not count.
    for (const ClipStep& step : through.steps)
        sawBlueBackwards =
            sawBlueBackwards ||
            (step.phase == StepPhase::WalkOfB &&
             step.text.find("Red \u2212 Blue keeps blue's stretches inside red, walked backwards: "
                            "kept in blue chain") != std::string::npos);
    EXPECT_TRUE(sawBlueBackwards);
    const ClipStepThrough swapped =
        OperationStepThrough(Squares().red, Squares().blue, SceneOperation::BlueMinusRed);
    for (const ClipStep& step : swapped.steps) {
        // Untouched-ring and other steps without a stretch are passed over; only the steps that
        // follow red's walk have to open this way.
        if (step.phase == StepPhase::WalkOfA && step.focusStretch) {
            // rfind with position 0 can match only at the very start, which makes this a test for
            // the prefix.
            EXPECT_EQ(step.text.rfind("Red's walk", 0), 0u) << step.text;
        }
    }
}

TEST(OperationStepsWording, UnionSaysWhichOfRedsStretchesItKeeps)
{
    const ClipStepThrough through =
        OperationStepThrough(Squares().red, Squares().blue, SceneOperation::Union);
    bool said = false;
    for (const ClipStep& step : through.steps)
        said = said || step.text.find("Union keeps red's stretches outside blue") != std::string::npos;
    EXPECT_TRUE(said);
    // Two squares of 100 less the 25 they share.
    EXPECT_NE(through.steps.back().text.find("The union: 1 polygon, 0 holes, area 175.0"), std::string::npos)
        << through.steps.back().text;
}

// A controller on a random scene, stepping through an operation.
class OperationStepping : public SceneControllerTest {
protected:
    // Sets up a fresh scene for each call and enters the steps on its first step. The operation
    // has to be set before StepClipForward, because that call makes the run. The result points
    // into the controller's scene, so it is of use only until the steps are left, and callers
    // check it for null.
    const ClipStepThrough* EnterStepsOf(SceneOperation operation)
    {
        EnterTwoPolygons(0);
        controller.EditScene().operation = operation;
        controller.StepClipForward();
        return controller.ClipSteps();
    }
};

// Through the controller: a scene set to an operation steps through that operation's
// run, and its last step holds what Start Clipping makes of it.
TEST_F(OperationStepping, StepThroughShowsTheScenesOperation)
{
    for (const SceneOperation operation : {SceneOperation::Union, SceneOperation::RedMinusBlue,
                                           SceneOperation::BlueMinusRed, SceneOperation::ExclusiveOr}) {
        const ClipStepThrough* through = EnterStepsOf(operation);
        ASSERT_NE(through, nullptr);
        // The steps are held by the scene itself and not in a copy, so leaving them ends the life
        // of what through points to.
        EXPECT_EQ(&*controller.GetScene().steps, through);
        EXPECT_EQ(through->operation.chosen, operation);
        controller.GoToClipStep(through->steps.size() - 1);
        EXPECT_TRUE(through->AtLast());
        // Copied out now, because the next call empties the scene's steps and through may not be
        // read after it.
        const std::size_t polygons = through->operation.polygons.size();
        controller.LeaveClipSteps();
        EXPECT_FALSE(controller.GetScene().steps.has_value());
        controller.StartClipping();
        ASSERT_TRUE(controller.GetScene().outcome.has_value());
        EXPECT_EQ(polygons, controller.GetScene().outcome->figures.pieces) << OperationLabel(operation);
    }
}

// After a clip the step-through reads the clip's own run: it shows the same steps as one
// entered before the clip, and the clip keeps its run for later entries.
TEST_F(OperationStepping, AfterAClipTheStepsReadTheClipsRunAndShowTheSame)
{
    for (const SceneOperation operation : {SceneOperation::Union, SceneOperation::RedMinusBlue,
                                           SceneOperation::BlueMinusRed, SceneOperation::ExclusiveOr}) {
        const ClipStepThrough* before = EnterStepsOf(operation);
        ASSERT_NE(before, nullptr);
        // The texts, the crossing count and the figures are all taken as copies, as the steps they
        // come from are gone by the time the clip runs.
        std::vector<std::string> texts;
        for (const ClipStep& step : before->steps)
            texts.push_back(step.text);
        const std::size_t crossings = before->result.crossings.size();
        const std::string figures = FiguresText(MeasureClipSteps(*before));
        controller.LeaveClipSteps();
        controller.StartClipping();
        ASSERT_TRUE(controller.GetScene().outcome.has_value());
        ASSERT_TRUE(controller.GetScene().outcome->run.has_value()) << OperationLabel(operation);
        EXPECT_EQ(controller.GetScene().outcome->run->crossings.size(), crossings);
        // The second entry shows that the first one did not use up the outcome's run: it must
        // still be there after leaving and give the same steps again.
        for (int entry = 0; entry < 2; ++entry) {
            controller.StepClipForward();
            const ClipStepThrough* after = controller.ClipSteps();
            ASSERT_NE(after, nullptr);
            std::vector<std::string> again;
            for (const ClipStep& step : after->steps)
                again.push_back(step.text);
            EXPECT_EQ(again, texts) << OperationLabel(operation) << ", entry " << entry;
            // The clip's figures, measured once with it, are the steps' own.
            ASSERT_TRUE(after->figures.has_value());
            EXPECT_EQ(FiguresText(MeasureClipSteps(*after)), figures) << OperationLabel(operation);
            controller.LeaveClipSteps();
            ASSERT_TRUE(controller.GetScene().outcome.has_value());
            EXPECT_TRUE(controller.GetScene().outcome->run.has_value());
        }
    }
}

// Next and previous phase, first and last step, move through every operation's steps as
// through the intersection's.
TEST_F(OperationStepping, PhasesOfEveryOperationAreVisitedInOrderBothWays)
{
    for (const SceneOperation operation :
         {SceneOperation::Intersection, SceneOperation::Union, SceneOperation::RedMinusBlue,
          SceneOperation::BlueMinusRed, SceneOperation::ExclusiveOr}) {
        // One pointer serves the whole pass, since moving changes the index inside the same object
        // and Current then gives the new step.
        const ClipStepThrough* through = EnterStepsOf(operation);
        ASSERT_NE(through, nullptr);
        std::vector<StepPhase> forwards{through->Current().phase};
        // The bound turns navigation that no longer advances into a failed expectation below
        // instead of an endless loop.
        for (std::size_t guard = 0; guard < 10 && !through->AtLast(); ++guard) {
            controller.StepClipToNextPhase();
            // An unchanged phase means there was no further phase to go to, and adding it would
            // spoil the strict order checked below.
            if (through->Current().phase == forwards.back())
                break;
            forwards.push_back(through->Current().phase);
        }
        EXPECT_EQ(forwards.front(), StepPhase::Inputs);
        EXPECT_EQ(forwards.back(), StepPhase::Pieces) << OperationLabel(operation);
        // Strictly less, unlike the check on single steps above, because here a phase may be
        // visited only once.
        for (std::size_t i = 1; i < forwards.size(); ++i)
            EXPECT_LT(static_cast<int>(forwards[i - 1]), static_cast<int>(forwards[i]));
        controller.GoToClipStep(0);
        // The count is one past the last valid index, and the controller is expected to stop at
        // the last step.
        controller.GoToClipStep(through->steps.size());
        EXPECT_TRUE(through->AtLast());
        std::vector<StepPhase> backwards{through->Current().phase};
        for (std::size_t guard = 0; guard < 10 && through->index > 0; ++guard) {
            controller.StepClipToPreviousPhase();
            backwards.push_back(through->Current().phase);
        }
        // Read in reverse, the way back must list the same phases, so each call to
        // StepClipToPreviousPhase has to land in a different phase and skip none.
        EXPECT_EQ(std::vector<StepPhase>(backwards.rbegin(), backwards.rend()), forwards);
        // Going back from the first step stays on it and does not leave the steps, as through is
        // still read on the next line.
        controller.StepClipBack();
        EXPECT_EQ(through->index, 0u);
        controller.StepClipForward();
        EXPECT_EQ(through->index, 1u);
        controller.LeaveClipSteps();
    }
}

}  // namespace
}  // namespace clipora::testing
