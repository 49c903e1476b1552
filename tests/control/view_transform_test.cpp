/*
 * Checks the mapping between scene and view, a scale followed by an offset, and the functions that
 * derive one transform from another: zooming about a point, recentring after a resize and fitting
 * a box. The last test covers the box around both inputs, taken as they are drawn. Mapped points
 * are mostly compared within a tolerance, but the default transform and the clamped scales must
 * match exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "control/input_polygons.h"
#include "control/inputs_box.h"
#include "control/view_transform.h"

namespace clipora {
namespace {

// The tolerance is absolute and applies to each coordinate, so cases with large offsets or extreme
// scales pass a wider one.
void ExpectNear(Vector_2D actual, Vector_2D expected, double within = 1e-9)
{
    EXPECT_NEAR(actual.m_x, expected.m_x, within);
    EXPECT_NEAR(actual.m_y, expected.m_y, within);
}

TEST(ViewTransform, TheDefaultShowsEveryScenePointAtTheSameViewPoint)
{
    const ViewTransform view;
    // Exact equality is fair here even at 1e8, because multiplying by 1 and adding 0 round
    // nothing.
    for (const Vector_2D p : {Vector_2D(0.0, 0.0), Vector_2D(412.75, -3.5), Vector_2D(1e8, -1e8)}) {
        EXPECT_EQ(view.ToView(p).m_x, p.m_x);
        EXPECT_EQ(view.ToView(p).m_y, p.m_y);
        EXPECT_EQ(view.ToScene(p).m_x, p.m_x);
        EXPECT_EQ(view.ToScene(p).m_y, p.m_y);
    }
}

TEST(ViewTransform, ToSceneUndoesToView)
{
    const ViewTransform view{3.2, Vector_2D(-140.0, 75.5)};
    const Vector_2D p(12.25, -830.0);
    ExpectNear(view.ToScene(view.ToView(p)), p);
    // Pins the formula itself, since two wrong functions could still undo each other. The scale
    // comes before the offset: 39.2 - 140 = -100.8 and -2656 + 75.5 = -2580.5.
    ExpectNear(view.ToView(p), Vector_2D(12.25 * 3.2 - 140.0, -830.0 * 3.2 + 75.5));
}

// Zooming about a point keeps the scene point under it, by any factor and from any transform.
TEST(ViewTransform, ZoomAboutAPointKeepsItsScenePointThere)
{
    struct Case {
        ViewTransform from;
        Vector_2D about;
        double factor;
    };
    // The factors keep the scale clear of its limits, for instance 0.02 * 8 = 0.16 and 40 * 0.1 =
    // 4, so the plain product is expected with no clamping.
    for (const Case& c :
         {Case{{}, Vector_2D(300.0, 200.0), ZOOM_STEP}, Case{{}, Vector_2D(0.0, 0.0), 1.0 / ZOOM_STEP},
          Case{{0.02, Vector_2D(500.0, -20.0)}, Vector_2D(17.0, 930.0), 8.0},
          Case{{40.0, Vector_2D(-9000.0, 4000.0)}, Vector_2D(640.5, 360.25), 0.1}}) {
        // Must be taken with the old transform; the new one then has to bring this same scene
        // point back to c.about.
        const Vector_2D under = c.from.ToScene(c.about);
        const ViewTransform zoomed = ZoomedAbout(c.from, c.about, c.factor);
        EXPECT_DOUBLE_EQ(zoomed.scale, c.from.scale * c.factor);
        ExpectNear(zoomed.ToView(under), c.about, 1e-7);
    }
}

TEST(ViewTransform, TheZoomStaysWithinItsLimits)
{
    const ViewTransform near{MAX_VIEW_SCALE / 1.1, {}};
    // From a factor of 1.1 below the maximum, a full step has to land on the limit itself. The
    // comparison is exact because CanZoom must then refuse a further step in while still allowing
    // one out.
    EXPECT_EQ(ZoomedAbout(near, {}, ZOOM_STEP).scale, MAX_VIEW_SCALE);
    EXPECT_FALSE(CanZoom(ZoomedAbout(near, {}, ZOOM_STEP), ZOOM_STEP));
    EXPECT_TRUE(CanZoom(ZoomedAbout(near, {}, ZOOM_STEP), 1.0 / ZOOM_STEP));
    const ViewTransform far{MIN_VIEW_SCALE * 1.1, {}};
    EXPECT_EQ(ZoomedAbout(far, {}, 1.0 / ZOOM_STEP).scale, MIN_VIEW_SCALE);
    EXPECT_FALSE(CanZoom(ZoomedAbout(far, {}, 1.0 / ZOOM_STEP), 1.0 / ZOOM_STEP));
}

TEST(ViewTransform, RecentredKeepsTheSceneAtTheViewsCentre)
{
    const ViewTransform view{2.5, Vector_2D(-100.0, 40.0)};
    const RECT before{0, 0, 800, 600};
    const RECT after{0, 0, 1201, 450};
    // The centre of the old 800 x 600 view. The new one is at 1201 / 2 = 600.5 and 450 / 2 = 225,
    // so the half pixel is kept and not rounded away.
    const Vector_2D centre = view.ToScene(Vector_2D(400.0, 300.0));
    const ViewTransform moved = Recentred(view, before, after);
    EXPECT_EQ(moved.scale, view.scale);
    ExpectNear(moved.ToView(centre), Vector_2D(600.5, 225.0));
}

// Fit shows the box whole, centred, as large as the margin lets it, whatever it was before.
TEST(ViewTransform, FittingShowsTheBoxWholeAndCentred)
{
    const RECT view{0, 0, 1000, 600};
    struct Case {
        SceneBox box;
        double scale;
    };
    // The margin takes 40 pixels off each dimension, leaving 960 x 560. The first box gives 960 /
    // 96 = 10, against 560 / 10 = 56 for its height, and the smaller wins. The third gives 560 /
    // 5.6e-5 = 1e7. A point has no extent to divide by and gets scale 1.
    for (const Case& c : {Case{{{0.0, 0.0}, {96.0, 10.0}}, 10.0},         // width decides
                          Case{{{-1e8, -1e8}, {1e8, 1e8}}, 560.0 / 2e8},  // height decides
                          Case{{{1e-3, 2e-3}, {1e-3, 2.056e-3}}, 1e7},    // held at the limit
                          Case{{{5.0, 5.0}, {5.0, 5.0}}, 1.0}}) {         // a point
        const ViewTransform fitted = Fitting(c.box, view);
        EXPECT_NEAR(fitted.scale, c.scale, c.scale * 1e-12);
        ExpectNear(fitted.ToView((c.box.min + c.box.max) * 0.5), Vector_2D(500.0, 300.0), 1e-6);
        // The third and fourth boxes have no width, so only the first two are held to ShowsWhole,
        // which also asks for a minimum size on screen.
        if (c.scale < MAX_VIEW_SCALE && c.box.max.m_x > c.box.min.m_x) {
            EXPECT_TRUE(ShowsWhole(fitted, c.box, view));
        }
    }
}

TEST(ViewTransform, ShowsWholeAsksForABoxInsideTheViewAndAFewPixelsAcross)
{
    const RECT view{0, 0, 640, 480};
    const ViewTransform identity;
    EXPECT_TRUE(ShowsWhole(identity, {{100.0, 100.0}, {300.0, 250.0}}, view));
    // A box that touches all four edges of the view still counts as inside.
    EXPECT_TRUE(ShowsWhole(identity, {{0.0, 0.0}, {640.0, 480.0}}, view));
    EXPECT_FALSE(ShowsWhole(identity, {{600.0, 100.0}, {700.0, 250.0}}, view));      // partly out
    EXPECT_FALSE(ShowsWhole(identity, {{-5000.0, 100.0}, {-4000.0, 250.0}}, view));  // far out
    // Half a pixel by one at scale 1. The box on the next line has the same size, but scale 100
    // makes it 50 by 100 pixels.
    EXPECT_FALSE(ShowsWhole(identity, {{100.0, 100.0}, {100.5, 101.0}}, view));      // too small
    EXPECT_TRUE(ShowsWhole({100.0, {}}, {{1.0, 1.0}, {1.5, 2.0}}, view));            // magnified
}

// A new or an opened scene keeps the transform it is given where that shows it whole,
// and is fitted where it would be cut off, lost out of sight or too small to see.
TEST(ViewTransform, ShowingWholeKeepsWhatShowsTheBoxAndFitsTheRest)
{
    const RECT view{0, 0, 320, 200};
    const ViewTransform identity;
    const SceneBox inside{{50.0, 40.0}, {250.0, 160.0}};
    // Fitting would magnify this 200 x 120 box, yet the transform must come back unchanged: a box
    // that already shows whole is no reason to zoom.
    EXPECT_TRUE(ShowingWhole(identity, inside, view) == identity);
    for (const SceneBox& box :
         {SceneBox{{0.0, 0.0}, {450.0, 330.0}}, SceneBox{{-5000.0, 0.0}, {-4900.0, 50.0}},
          SceneBox{{10.0, 10.0}, {10.5, 10.5}}}) {
        const ViewTransform shown = ShowingWhole(identity, box, view);
        EXPECT_TRUE(shown == Fitting(box, view));
        EXPECT_TRUE(ShowsWhole(shown, box, view));
    }
}

// What Fit shows: both inputs as drawn, turned and placed; nothing while neither has a vertex.
TEST(InputsBox, IsTheBoxOfBothInputsAsTheyAreDrawn)
{
    Scene scene;
    EXPECT_FALSE(InputsHaveVertices(scene));
    EXPECT_FALSE(InputsBox(scene).has_value());
    // The checks above ran on a default scene. Now both inputs are polygons with empty rings,
    // which must count as nothing to show as well.
    for (auto& input : scene.inputs)
        input = std::make_shared<Polygon_2D>();
    EXPECT_FALSE(InputsHaveVertices(scene));
    EXPECT_FALSE(InputsBox(scene).has_value());
    SetRingPoints(scene.Input(0), {{-10.0, -5.0}, {10.0, -5.0}, {10.0, 5.0}, {-10.0, 5.0}});
    scene.Input(0).m_position = Vector_2D(100.0, 200.0);
    scene.Input(0).m_angle = std::numbers::pi / 2.0;  // a quarter turn: 10 wide, 20 high
    SetRingPoints(scene.Input(1), {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}});
    scene.Input(1).m_position = Vector_2D(300.0, 210.0);
    EXPECT_TRUE(InputsHaveVertices(scene));
    const std::optional<SceneBox> box = InputsBox(scene);
    ASSERT_TRUE(box.has_value());
    // The turned first ring covers x 95 to 105 and y 190 to 210, the second x 300 to 301 and y 210
    // to 211. The minimum comes from the first and the maximum from the second, so leaving out
    // either input fails.
    ExpectNear(box->min, Vector_2D(95.0, 190.0));
    ExpectNear(box->max, Vector_2D(301.0, 211.0));
}

}  // namespace
}  // namespace clipora
