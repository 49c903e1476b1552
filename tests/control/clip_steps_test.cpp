/*
 * Checks how BuildClipSteps turns two rings and a finished ClipResult into an ordered list of
 * explained steps. The TwoSquaresSteps fixture takes its result from TwoSquaresClip and builds the
 * steps anew for each test; one test compares that result with what ClipRings computes, so the
 * texts and indices checked elsewhere rest on a real clip. The plain ClipSteps tests fill a
 * ClipResult by hand instead, to reach touches, chains without stretches, whole-boundary pieces
 * and an area too large for a double.
 */
#include <gtest/gtest.h>

#include "clip_test_rings.h"
#include "control/clip_steps.h"
#include "two_squares_clip.h"

namespace clipora::testing {
namespace {

std::size_t CountOf(const std::vector<ClipStep>& steps, StepPhase phase)
{
    std::size_t count = 0;
    for (const ClipStep& step : steps)
        count += step.phase == phase ? 1 : 0;
    return count;
}

class TwoSquaresSteps : public ::testing::Test {
protected:
    // Must stay declared before steps: members are initialised in declaration order, and steps is
    // built from result.
    ClipResult result = TwoSquaresClip();
    std::vector<ClipStep> steps = BuildClipSteps(TwoSquaresA(), TwoSquaresB(), result);
};

// The clip itself gives the walks worked out by hand: b's chain runs across b's first
// point, and is one chain there.
TEST_F(TwoSquaresSteps, AreTheStepsOfTheClipItself)
{
    using clip_testing::SamePoints;
    const ClipResult clip = ClipRings(TwoSquaresA(), TwoSquaresB());
    for (const auto& [walk, expected] :
         {std::pair{&clip.walkOfA, &result.walkOfA}, std::pair{&clip.walkOfB, &result.walkOfB}}) {
        // The fatal ASSERT on the count keeps the loop below from asking expected for a chain it
        // does not have; the one on the stretches does the same for the second loop.
        ASSERT_EQ(walk->ChainCount(), expected->ChainCount());
        for (std::size_t c = 0; c < walk->ChainCount(); ++c) {
            const std::span<const Vector_2D> chain = expected->Chain(c);
            EXPECT_TRUE(SamePoints(walk->Chain(c), {chain.begin(), chain.end()})) << "chain " << c;
        }
        ASSERT_EQ(walk->stretches.size(), expected->stretches.size());
        for (std::size_t s = 0; s < walk->stretches.size(); ++s)
            EXPECT_EQ(walk->stretches[s].chain, expected->stretches[s].chain) << "stretch " << s;
    }
    ASSERT_EQ(clip.pieces.size(), 1u);
    EXPECT_TRUE(SamePoints(clip.pieces[0].ring, result.pieces[0].ring));
    EXPECT_EQ(clip.pieces[0].chains.size(), result.pieces[0].chains.size());
    EXPECT_EQ(BuildClipSteps(TwoSquaresA(), TwoSquaresB(), clip).size(), steps.size());
}

TEST_F(TwoSquaresSteps, OneStepForTheInputsEachCrossingStretchAndJoinAndTheEnd)
{
    // Each square has 4 corners and 2 crossings on its boundary, which cut it into 6 stretches.
    // With the inputs, the crossings, the two chains joined and the end that makes 18 steps.
    ASSERT_EQ(steps.size(), 1u + 2u + 6u + 6u + 2u + 1u);
    EXPECT_EQ(CountOf(steps, StepPhase::Inputs), 1u);
    EXPECT_EQ(CountOf(steps, StepPhase::Crossings), 2u);
    EXPECT_EQ(CountOf(steps, StepPhase::WalkOfA), 6u);
    EXPECT_EQ(CountOf(steps, StepPhase::WalkOfB), 6u);
    EXPECT_EQ(CountOf(steps, StepPhase::Joins), 2u);
    EXPECT_EQ(CountOf(steps, StepPhase::Pieces), 1u);
    // Phases may repeat from step to step but not go back, so the enum's values have to stay in
    // the order the steps are told.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(static_cast<int>(steps[i - 1].phase), static_cast<int>(steps[i].phase)) << i;
}

TEST_F(TwoSquaresSteps, TextsNameTheNumberedCrossingsAndChains)
{
    // Red spans 0 to 10 and blue 5 to 15 on both axes, so the shared square is 5 by 5, area 25.
    // Blue chain 1 opens on stretch 1 and is complete only on stretch 6, because it runs across
    // blue's first point.
    const std::vector<std::string> expected = {
        "Red has 4 vertices and blue 4. Their boundaries meet at 2 points.",
        "Crossing 1: red's boundary enters blue at (10.0, 5.0).",
        "Crossing 2: red's boundary leaves blue at (5.0, 10.0).",
        "Red's walk, stretch 1 of 6, from (0.0, 0.0) to (10.0, 0.0): outside blue, left out.",
        "Red's walk, stretch 2 of 6, from (10.0, 0.0) to crossing 1: outside blue, left out.",
        "Red's walk, stretch 3 of 6, from crossing 1 to (10.0, 10.0): inside blue, kept in red chain 1.",
        "Red's walk, stretch 4 of 6, from (10.0, 10.0) to crossing 2: inside blue, kept in red chain 1. "
        "Red chain 1 is complete.",
        "Red's walk, stretch 5 of 6, from crossing 2 to (0.0, 10.0): outside blue, left out.",
        "Red's walk, stretch 6 of 6, from (0.0, 10.0) to (0.0, 0.0): outside blue, left out.",
        "Blue's walk, stretch 1 of 6, from (5.0, 5.0) to crossing 1: inside red, kept in blue chain 1.",
        "Blue's walk, stretch 2 of 6, from crossing 1 to (15.0, 5.0): outside red, left out.",
        "Blue's walk, stretch 3 of 6, from (15.0, 5.0) to (15.0, 15.0): outside red, left out.",
        "Blue's walk, stretch 4 of 6, from (15.0, 15.0) to (5.0, 15.0): outside red, left out.",
        "Blue's walk, stretch 5 of 6, from (5.0, 15.0) to crossing 2: outside red, left out.",
        "Blue's walk, stretch 6 of 6, from crossing 2 to (5.0, 5.0): inside red, kept in blue chain 1. "
        "Blue chain 1 is complete.",
        "Piece 1 starts with red chain 1.",
        "Blue chain 1 joins piece 1 (2 of 2). Piece 1 closes: 2 chains, 4 vertices.",
        "The intersection: 1 piece, area 25.0 (red 100.0, blue 100.0).",
    };
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].text, expected[i]) << "step " << i + 1;
}

TEST_F(TwoSquaresSteps, EachStepKeepsWhatTheOneBeforeDrewAndFocusesOnItsOwnPart)
{
    // Index 0 is the inputs step, so the crossings are at 1 and 2. The list of crossings grows
    // with each step, while the focus names just the newest by its index from 0.
    const ClipStep& secondCrossing = steps[2];
    EXPECT_EQ(std::vector<std::size_t>(secondCrossing.crossings.begin(), secondCrossing.crossings.end()),
              (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(secondCrossing.focusCrossing, 1u);

    // One inputs step and two crossing steps come first, so index 3 is stretch 1 and index 6 is
    // stretch 4, which StretchRef counts from 0 as 3.
    const ClipStep& chainDone = steps[6];  // stretch 4 of a's walk
    EXPECT_EQ(chainDone.stretches.size(), 4u);
    EXPECT_EQ(chainDone.focusStretch, (StretchRef{Input::A, 3}));
    ASSERT_EQ(chainDone.chains.size(), 1u);
    EXPECT_EQ(chainDone.chains[0].input, Input::A);
    EXPECT_EQ(chainDone.crossings.size(), 2u);
    EXPECT_FALSE(chainDone.focusCrossing);

    // 1 + 2 + 6 + 6 = 15 steps come before the joins. Both chains are on show by now, but only one
    // has been joined, so no piece is closed yet.
    const ClipStep& firstJoin = steps[15];
    ASSERT_EQ(firstJoin.joined.size(), 1u);
    EXPECT_TRUE(firstJoin.closedPieces.empty());
    EXPECT_EQ(firstJoin.chains.size(), 2u);

    // Once the piece has closed, its chains are no longer listed as joined; the piece itself
    // stands in closedPieces. All 12 stretches of both walks stay on show.
    const ClipStep& last = steps.back();
    EXPECT_TRUE(last.piecesFilled);
    EXPECT_EQ(std::vector<std::size_t>(last.closedPieces.begin(), last.closedPieces.end()),
              (std::vector<std::size_t>{0}));
    EXPECT_TRUE(last.joined.empty());
    EXPECT_EQ(last.stretches.size(), 12u);
}

TEST(ClipSteps, CrossingKindsAndTouchesAreSaidAsSuch)
{
    ClipResult result;
    // The transition picks the verb, touches or enters, and the kind picks the second sentence.
    // The rings passed below are empty, so these texts can come from the crossing records alone.
    result.crossings = {
        {{1, 2}, 0, 0, 0.0, 0.5, CrossingKind::VertexOnEdge, Transition::Touches},
        {{3, 4}, 1, 2, 0.0, 0.0, CrossingKind::OverlapEnd, Transition::Enters},
    };
    const std::vector<ClipStep> steps = BuildClipSteps({}, {}, result);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[1].text, "Crossing 1: red's boundary touches blue at (1.0, 2.0) without crossing it. "
                             "A vertex of one boundary lies on the other there.");
    EXPECT_EQ(steps[2].text, "Crossing 2: red's boundary enters blue at (3.0, 4.0). "
                             "It is one end of a stretch both boundaries share.");
}

TEST(ClipSteps, ApartPolygonsStillGiveTheInputsACrossingsStepAndAnEmptyEnd)
{
    // The two squares do overlap, yet an empty result is told as empty: the steps report the
    // result they are given and do not clip again.
    const std::vector<ClipStep> steps = BuildClipSteps(TwoSquaresA(), TwoSquaresB(), ClipResult{});
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].phase, StepPhase::Crossings);
    EXPECT_TRUE(steps[1].crossings.empty());
    EXPECT_EQ(steps[2].text, "The intersection is empty: no piece.");
}

TEST(ClipSteps, AChainNoStretchNamesAndAWholeBoundaryPieceGetStepsOfTheirOwn)
{
    ClipResult result;
    // The chain is added without any stretch, so no walk step can introduce it and it needs one of
    // its own. The five steps are inputs, crossings, this chain, the piece and the end.
    AddChain(result.walkOfA, TwoSquaresA());
    result.pieces = {{TwoSquaresA(), {}, {}, {}}};
    const std::vector<ClipStep> steps = BuildClipSteps(TwoSquaresA(), TwoSquaresB(), result);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[2].text, "Red's walk keeps 1 chain of its own.");
    EXPECT_EQ(steps[2].chains.size(), 1u);
    EXPECT_EQ(steps[3].text, "Piece 1 is a whole boundary of 4 vertices, closed on itself.");
    EXPECT_EQ(steps[3].closedPieces.size(), 1u);
}

// Red inside the blue square, whose area overflows: the explanation says so in
// words and shows no inf.
TEST(ClipSteps, AnAreaThatIsNotFiniteIsShownInWords)
{
    const Ring red{{100, 100}, {300, 100}, {300, 250}, {100, 250}};
    // Blue's side is 2e155, so its area would be 4e310, beyond the largest double of about
    // 1.8e308. Red is 200 by 150, which gives 30000.
    const Ring blue{{-1e155, -1e155}, {1e155, -1e155}, {1e155, 1e155}, {-1e155, 1e155}};
    ClipResult result;
    AddChain(result.walkOfA, red);
    result.pieces = {{red, {}, {}, {}}};
    const std::vector<ClipStep> steps = BuildClipSteps(red, blue, result);
    EXPECT_EQ(steps.back().text, "The intersection: 1 piece, area 30000.0 (red 30000.0, blue out of range).");
}

TEST(ClipSteps, TheCounterCountsFromOne) { EXPECT_EQ(StepCounterText(0, 18), "Step 1 of 18"); }

}  // namespace
}  // namespace clipora::testing
