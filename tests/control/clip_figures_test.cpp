#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "control/clip_figures.h"
#include "scene_controller_fixture.h"
#include "two_squares_clip.h"

namespace clipora::testing {
namespace {

TEST(ClipFigures, TheTwoSquaresMatchTheReference)
{
    const ClipFigures figures = MeasureClip(TwoSquaresA(), TwoSquaresB(), 25.0, 1);
    EXPECT_EQ(figures.areaA, 100.0);
    EXPECT_EQ(figures.areaB, 100.0);
    ASSERT_TRUE(figures.referenceArea);
    EXPECT_NEAR(*figures.referenceArea, 25.0, 1e-12);
    EXPECT_TRUE(figures.MatchesReference());
    EXPECT_EQ(FiguresText(figures), "Red 100.0, blue 100.0, intersection 25.0: matches the reference");
    EXPECT_EQ(DisagreementReport(figures, 7, 1, 30), "");
}

TEST(ClipFigures, ADifferenceBeyondTheToleranceBandIsShownAndReportedWithWhatReproducesIt)
{
    // The band is the tolerance along both perimeters: 80 * TOLERANCE_2D, under 0.001.
    const ClipFigures close = MeasureClip(TwoSquaresA(), TwoSquaresB(), 25.0 + 70.0 * TOLERANCE_2D, 1);
    EXPECT_TRUE(close.MatchesReference());
    const ClipFigures off = MeasureClip(TwoSquaresA(), TwoSquaresB(), 25.5, 1);
    EXPECT_FALSE(off.MatchesReference());
    EXPECT_EQ(FiguresText(off), "Red 100.0, blue 100.0, intersection 25.5: +0.5 from the reference 25.0");
    EXPECT_EQ(
        DisagreementReport(off, 7, 1, 30),
        "clipora: the intersection's area 25.5 differs from the reference 25 by 0.5 (seed 7, scene 1, 30 "
        "animation steps); clip-check --seed 7 --steps 30 reproduces it\n");
    // clip-check makes only the first scene after seeding.
    EXPECT_EQ(
        DisagreementReport(off, 7, 2, 30),
        "clipora: the intersection's area 25.5 differs from the reference 25 by 0.5 (seed 7, scene 2, 30 "
        "animation steps)\n");
}

TEST(ClipFigures, ApartRingsHaveAnEmptyIntersection)
{
    Ring far = TwoSquaresB();
    for (Vector_2D& p : far)
        p = p + Vector_2D(100, 0);
    const ClipFigures figures = MeasureClip(TwoSquaresA(), far, 0.0, 0);
    EXPECT_TRUE(figures.MatchesReference());
    EXPECT_EQ(figures.pieces, 0u);
}

// The issue's pair as the clip once measured it, blue's area overflowing, and figures
// that are not numbers: none is shown as inf or nan, none is said to match, and none
// is reported as a disagreement of the clip.
TEST(ClipFigures, AFigureThatIsNotFiniteIsShownInWordsAndNeverMatches)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Ring red{{100, 100}, {300, 100}, {300, 250}, {100, 250}};
    const Ring blue{{-1e155, -1e155}, {1e155, -1e155}, {1e155, 1e155}, {-1e155, 1e155}};
    const ClipFigures issue = MeasureClip(red, blue, 0.0, 0);
    EXPECT_EQ(FiguresText(issue).rfind("Red 30000.0, blue out of range, intersection 0.0: ", 0), 0u);
    ClipFigures notANumber = MeasureClip(TwoSquaresA(), TwoSquaresB(), nan, 1);
    ClipFigures infiniteReference = MeasureClip(TwoSquaresA(), TwoSquaresB(), 25.0, 1);
    infiniteReference.referenceArea = inf;
    ClipFigures infiniteBand = infiniteReference;
    infiniteBand.referenceArea = 25.0;
    infiniteBand.allowedDifference = inf;
    for (const ClipFigures& figures : {issue, notANumber, infiniteReference, infiniteBand}) {
        const std::string text = FiguresText(figures);
        SCOPED_TRACE(text);
        EXPECT_FALSE(figures.MatchesReference());
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("matches"), std::string::npos);
        EXPECT_EQ(DisagreementReport(figures, 7, 1, 30), "");
    }
    EXPECT_EQ(FiguresText(notANumber),
              "Red 100.0, blue 100.0, intersection out of range: too large to compare with the reference");
}

TEST(SceneStateText, NamesEachStateOfTheScene)
{
    EXPECT_EQ(SceneStateText(SceneStage::Empty, 1, 0), "No scene");
    EXPECT_EQ(SceneStateText(SceneStage::Inputs, 1, 0), "Spinning");
    EXPECT_EQ(SceneStateText(SceneStage::Inputs, 0, 0), "Stopped");
    EXPECT_EQ(SceneStateText(SceneStage::Clipped, 1, 0), "Clipped: no piece");
    EXPECT_EQ(SceneStateText(SceneStage::Clipped, 0, 1), "Clipped: 1 piece");
    EXPECT_EQ(SceneStateText(SceneStage::Clipped, 1, 3), "Clipped: 3 pieces");
}

using ClippedSceneFigures = SceneControllerTest;

TEST_F(ClippedSceneFigures, OnlyAClippedSceneHasFiguresAndASeededOneMatchesTheReference)
{
    EXPECT_FALSE(TheScene().outcome);
    EnterTwoPolygons(0);
    for (int i = 0; i < 17; ++i)
        controller.AnimationStep();
    EXPECT_FALSE(TheScene().outcome);
    controller.StartClipping();
    ASSERT_TRUE(TheScene().outcome);
    const ClipFigures& figures = TheScene().outcome->figures;
    EXPECT_GT(figures.pieces, 0u);
    EXPECT_GT(figures.intersectionArea, 0.0);
    EXPECT_LE(figures.intersectionArea, std::min(figures.areaA, figures.areaB));
    EXPECT_TRUE(figures.MatchesReference()) << FiguresText(figures);
}

}  // namespace
}  // namespace clipora::testing
