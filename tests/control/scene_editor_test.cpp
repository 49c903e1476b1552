/*
 * Runs a SceneEditor on the scene of a SceneController and checks drawing, vertex edits, undo and
 * redo, refusals and unsaved state. Most tests draw two overlapping squares with clicks, look up a
 * vertex or edge near a point with TargetAt, and pass that target to Grab, Insert or Delete.
 * Results are read back from the scene in view coordinates, because the polygons store their
 * vertices in a frame of their own. Editor and controller share one scene, so a clip or a new
 * scene made through the controller must show in the editor's history, drag state and marks. The
 * parameterised tests at KeptSceneTest repeat one undo story for three ways of replacing a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control/input_polygons.h"
#include "control/scene_editor.h"
#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

class SceneEditorTest : public SceneControllerTest {
protected:
    static constexpr RECT VIEW{0, 0, 640, 480};

    // Clicks the corners of a square, then double-clicks on the last one, as a user draws.
    void DrawSquare(double left, double top, double side)
    {
        // The click order fixes the numbering the tests rely on: edge 1 joins the first two
        // corners and edge 4 runs from the last back to the first. Targets count from 0, messages
        // from 1.
        editor.Place({left, top});
        editor.Place({left + side, top});
        editor.Place({left + side, top + side});
        editor.Place({left, top + side});
        // Closing the first polygon moves the drawing on to blue; closing the second ends it. Two
        // calls of this helper after StartDrawing therefore make a complete scene.
        editor.CloseDrawn();
    }
    void DrawTwoSquares()
    {
        // The clicks and closings stay in the undo history, so a test that undoes more than its
        // own edits ends up back in the drawing.
        editor.StartDrawing(VIEW);
        DrawSquare(100, 100, 100);
        DrawSquare(150, 150, 100);
    }
    // Where the scene shows polygon i's vertices.
    std::vector<Vector_2D> ViewRing(std::size_t i) const
    {
        const Polygon_2D& polygon = *TheScene().inputs.at(i);
        std::vector<Vector_2D> points;
        // Stored points are relative to the polygon's position and angle. A square closed around
        // (150, 150) keeps its corner (100, 100) as (-50, -50), so comparing stored points with
        // clicked ones would fail.
        for (const Vector_2D& p : RingPoints(polygon))
            points.push_back(ToView({polygon.m_position, polygon.m_angle}, p));
        return points;
    }
    void ExpectRing(std::size_t i, const std::vector<Vector_2D>& expected) const
    {
        // Vertices are compared index by index, so the same outline starting at another corner
        // counts as different. This is how the tests see where an insert or undo put a vertex.
        const std::vector<Vector_2D> ring = ViewRing(i);
        // A failed ASSERT leaves this helper but not the calling test. It has to come before the
        // loop, which indexes both rings by the size of one.
        ASSERT_EQ(ring.size(), expected.size()) << PolygonName(i);
        for (std::size_t v = 0; v < ring.size(); ++v) {
            EXPECT_NEAR(ring[v].m_x, expected[v].m_x, 1e-9) << PolygonName(i) << " vertex " << v;
            EXPECT_NEAR(ring[v].m_y, expected[v].m_y, 1e-9) << PolygonName(i) << " vertex " << v;
        }
    }

    // The base fixture is built before this member, so the controller already exists when the
    // editor is given its scene.
    SceneEditor editor{controller.EditScene()};
};

void ExpectMarked(const std::vector<RefusedEdge>& marked, const std::vector<RefusedEdge>& expected)
{
    // Marks are compared in order and with their direction: swapping two edges, or the ends of
    // one, fails. Edge numbers count from 1, as in the messages.
    ASSERT_EQ(marked.size(), expected.size());
    for (std::size_t i = 0; i < marked.size(); ++i) {
        EXPECT_EQ(marked[i].number, expected[i].number);
        for (const auto& [got, want] :
             {std::pair(marked[i].from, expected[i].from), std::pair(marked[i].to, expected[i].to)}) {
            EXPECT_NEAR(got.m_x, want.m_x, 1e-9) << "edge " << marked[i].number;
            EXPECT_NEAR(got.m_y, want.m_y, 1e-9) << "edge " << marked[i].number;
        }
    }
}

// View coordinates in the order DrawSquare(100, 100, 100) clicks them, so a freshly drawn red
// polygon matches without reordering.
const std::vector<Vector_2D> RED_SQUARE{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
// Overlaps red between 150 and 200 on both axes, so clipping the two leaves something, while the
// outer corners of each square stay clear of the other for picking.
const std::vector<Vector_2D> BLUE_SQUARE{{150, 150}, {250, 150}, {250, 250}, {150, 250}};

TEST_F(SceneEditorTest, DrawingPlacesRedThenBlueAndEachTurnsAboutItsMiddle)
{
    // With a start position of 0, rfind can match at the beginning and nowhere else. A result of 0
    // thus means that the line starts with this text, whatever follows it.
    EXPECT_EQ(editor.StartDrawing(VIEW).rfind("Drawing the red polygon: click to place a vertex", 0), 0u);
    ASSERT_EQ(TheScene().Stage(), SceneStage::Inputs);
    EXPECT_EQ(TheScene().inputs[0]->m_name, "RED_INIT");
    EXPECT_EQ(TheScene().inputs[0]->m_fillStyle, FILL_OUTLINE_ONLY);  // open while drawn
    EXPECT_EQ(TheScene().inputs[0]->m_lineStyle, PS_DASH);

    editor.Place({100, 100});
    ASSERT_EQ(TheScene().inputs[0]->m_children.size(), 1u);  // the first click shows as a marker
    EXPECT_EQ(TheScene().inputs[0]->m_children[0]->m_fillColor, COLOR_RED);
    // Takes the trial click back, since DrawSquare starts with the same corner and would otherwise
    // place it twice.
    editor.Undo();

    DrawSquare(100, 100, 100);
    EXPECT_TRUE(editor.Drawing());
    // Once the ring is closed, the marker child of the first click has to be gone; the polygon
    // draws itself filled and solid from here on.
    EXPECT_TRUE(TheScene().inputs[0]->m_children.empty());
    EXPECT_EQ(TheScene().inputs[0]->m_fillStyle, FILL_SOLID);
    EXPECT_EQ(TheScene().inputs[0]->m_lineStyle, PS_SOLID);
    EXPECT_EQ(TheScene().inputs[0]->m_drawMode, R2_NOTXORPEN);
    // The middle of the corners, (100 + 200) / 2 on each axis, becomes the position, which is the
    // point the polygon turns about.
    EXPECT_DOUBLE_EQ(TheScene().inputs[0]->m_position.m_x, 150.0);
    EXPECT_DOUBLE_EQ(TheScene().inputs[0]->m_position.m_y, 150.0);
    EXPECT_DOUBLE_EQ(TheScene().inputs[0]->m_angularVelocity, DRAWN_RED_SPIN);

    DrawSquare(150, 150, 100);
    EXPECT_FALSE(editor.Drawing());
    ExpectRing(0, RED_SQUARE);
    ExpectRing(1, BLUE_SQUARE);
    EXPECT_DOUBLE_EQ(TheScene().inputs[1]->m_angularVelocity, DRAWN_BLUE_SPIN);
}

TEST_F(SceneEditorTest, DragUndoRedoAndDeleteChangeTheRing)
{
    DrawTwoSquares();
    // The pointer is about 1.4 away from the corner at (200, 100), well within the reach of 6, so
    // the vertex is found without an exact hit.
    const EditTarget corner = editor.TargetAt({201, 99}, 6.0);
    ASSERT_EQ(corner.kind, EditTarget::Kind::Vertex);
    EXPECT_EQ(corner.polygon, 0u);
    EXPECT_EQ(corner.index, 1u);

    // A drag is Grab, one or more DragTo calls, then EndDrag. An empty string from EndDrag means
    // the shape was accepted, and the whole drag then counts as one undo step.
    editor.Grab(corner);
    editor.DragTo({210, 90});
    EXPECT_EQ(editor.EndDrag(), "");
    ExpectRing(0, {{100, 100}, {210, 90}, {200, 200}, {100, 200}});
    editor.Undo();
    ExpectRing(0, RED_SQUARE);
    editor.Redo();
    ExpectRing(0, {{100, 100}, {210, 90}, {200, 200}, {100, 200}});

    // Takes the square down to three vertices, the fewest a ring may have. Undo must put the
    // vertex back at index 1 and at its dragged place, not where it was drawn.
    EXPECT_EQ(editor.Delete(editor.TargetAt({210, 90}, 6.0)), "");
    ExpectRing(0, {{100, 100}, {200, 200}, {100, 200}});
    editor.Undo();
    ExpectRing(0, {{100, 100}, {210, 90}, {200, 200}, {100, 200}});
}

TEST_F(SceneEditorTest, ADoubleClickOnAnEdgeAddsAVertexThere)
{
    DrawTwoSquares();
    // (175, 250) is on the blue square's bottom edge only.
    const EditTarget edge = editor.TargetAt({175, 251}, 4.0);
    // Index 2 is the edge from (250, 250) to (150, 250). The new vertex has to go between those
    // two corners, becoming the fourth of five.
    ASSERT_EQ(edge.kind, EditTarget::Kind::Edge);
    EXPECT_EQ(edge.polygon, 1u);
    EXPECT_EQ(edge.index, 2u);
    editor.Insert(edge);
    // The click was at y = 251, one unit below the edge, yet the vertex lies at y = 250: it is
    // placed on the edge, so the outline keeps its shape.
    ExpectRing(1, {{150, 150}, {250, 150}, {250, 250}, {175, 250}, {150, 250}});
}

TEST_F(SceneEditorTest, AVertexAddedAtAnEndOfItsEdgeAddsNothing)
{
    DrawTwoSquares();
    EditTarget edge = editor.TargetAt({150, 101}, 4.0);
    ASSERT_EQ(edge.kind, EditTarget::Kind::Edge);
    // Moves the picked point onto the far end of edge 0, in the polygon's own coordinates.
    // Inserting it as it stands would give two equal vertices in a row.
    edge.ownPoint = editor.Current().rings[0][1];
    editor.Insert(edge);
    ExpectRing(0, RED_SQUARE);
    // The newest step in the history is still the closing of blue, so undoing it opens blue again
    // and returns the line shown while drawing.
    EXPECT_EQ(editor.Undo(),
              "Drawing the blue polygon: click to place a vertex, double-click to close it, Ctrl+V "
              "pastes a WKT polygon");  // nothing was added to the history either
}

TEST_F(SceneEditorTest, AVertexDraggedOntoItsNeighbourBecomesOneWithIt)
{
    DrawTwoSquares();
    editor.Grab(editor.TargetAt({200, 100}, 6.0));
    // The corner lands exactly on the next one, at (200, 200). The release merges the two and
    // accepts the triangle that is left, rather than refusing the ring for a repeated vertex.
    editor.DragTo({200, 200});
    EXPECT_EQ(editor.EndDrag(), "");
    ExpectRing(0, {{100, 100}, {200, 200}, {100, 200}});
    // Checks the ring held by the editor as well, since later edits and undo start from it and it
    // must not keep a vertex that the scene has lost.
    EXPECT_EQ(editor.Current().rings[0].size(), 3u);
}

TEST_F(SceneEditorTest, ASelfCrossingDragShowsDashedAndIsRefusedOnRelease)
{
    DrawTwoSquares();
    const EditTarget corner = editor.TargetAt({200, 100}, 6.0);
    // Over the left side: edges 2 and 4 now cross.
    editor.Grab(corner);
    // Edge 2 now runs from (50, 150) to (200, 200) and meets the left side, edge 4, at about (100,
    // 166.7). The drag goes on all the same; the fault is reported, not yet refused.
    EXPECT_EQ(editor.DragTo({50, 150}), "red polygon: edges 2 and 4 cross or touch");
    EXPECT_EQ(editor.DragProblem(), "red polygon: edges 2 and 4 cross or touch");
    EXPECT_EQ(TheScene().inputs[0]->m_lineStyle, PS_DASH);

    // The refusal is decided at the release. The ring goes back to what it was before Grab, and
    // the dashed warning goes with it.
    EXPECT_EQ(editor.EndDrag(),
              "Move refused, red polygon: edges 2 and 4 cross or touch: the last good shape is kept");
    ExpectRing(0, RED_SQUARE);
    EXPECT_EQ(TheScene().inputs[0]->m_lineStyle, PS_SOLID);
    // Nothing was added to the history: undo goes back past the drawing's last step.
    editor.Undo();
    // Had the refused drag left a step, Undo would have used it up and both polygons would still
    // be closed.
    EXPECT_TRUE(editor.Drawing());
}

TEST_F(SceneEditorTest, DeletingATrianglesVertexIsRefused)
{
    DrawTwoSquares();
    // The first delete is allowed and leaves a triangle. The second would leave two vertices, so
    // it is refused and the triangle stays.
    editor.Delete(editor.TargetAt({100, 100}, 6.0));
    EXPECT_EQ(editor.Delete(editor.TargetAt({200, 200}, 6.0)),
              "Delete refused, red polygon: fewer than three distinct vertices: the last good shape is kept");
    ExpectRing(0, {{200, 100}, {200, 200}, {100, 200}});
}

TEST_F(SceneEditorTest, ACrossingDrawnRingDoesNotClose)
{
    // Clicked in this order, the corners make a bow tie: edge 1 from (100, 100) to (200, 200) and
    // edge 3 from (200, 100) to (100, 200) cross at (150, 150).
    editor.StartDrawing(VIEW);
    for (const Vector_2D p :
         {Vector_2D(100, 100), Vector_2D(200, 200), Vector_2D(200, 100), Vector_2D(100, 200)})
        editor.Place(p);
    // The reason once, then what to do; the two crossing edges are marked where they lie.
    EXPECT_EQ(editor.CloseDrawn(),
              "Cannot close the red polygon: edges 1 and 3 cross or touch. Drawing the red "
              "polygon: click to place a vertex, double-click to close it, Ctrl+V pastes a "
              "WKT polygon");
    ExpectMarked(editor.RefusedEdges(), {{{100, 100}, {200, 200}, 1}, {{200, 100}, {100, 200}, 3}});
    EXPECT_TRUE(editor.Drawing());
    // The failed closing leaves red open with its four clicks, so the user can go on from there
    // instead of starting again.
    EXPECT_EQ(editor.Current().closed, 0u);
    // Undoing the last click edits the ring: the marks go, and closing gives the triangle.
    editor.Undo();
    EXPECT_TRUE(editor.RefusedEdges().empty());
    // Without the last click the ring is (100, 100), (200, 200), (200, 100), which crosses
    // nothing, so it closes and the drawing moves on to blue.
    EXPECT_EQ(editor.CloseDrawn().rfind("Drawing the blue polygon", 0), 0u);
}

// Each refusal marks the edges its line names, in the scene, until the next edit or a new
// scene; a refusal that names no edge marks none.
TEST_F(SceneEditorTest, ARefusedRingsEdgesAreMarkedUntilTheNextEditOrANewScene)
{
    DrawTwoSquares();
    editor.Grab(editor.TargetAt({200, 100}, 6.0));
    editor.DragTo({50, 150});
    EXPECT_TRUE(editor.RefusedEdges().empty());  // a shape on its way is not refused yet
    editor.EndDrag();
    // The marks show the refused shape, not the restored one: edge 2 starts at (50, 150), where
    // the corner was let go, although the ring has its corner at (200, 100) again.
    ExpectMarked(editor.RefusedEdges(), {{{50, 150}, {200, 200}, 2}, {{100, 200}, {100, 100}, 4}});
    // The next drag edits the ring.
    editor.Grab(editor.TargetAt({200, 200}, 6.0));
    // Marks go with the first movement of the new drag, before it is known whether its release
    // will be accepted.
    editor.DragTo({210, 210});
    EXPECT_TRUE(editor.RefusedEdges().empty());
    editor.EndDrag();

    // Leaves the triangle (200, 100), (210, 210), (100, 200), so that the next delete fails for
    // its number of vertices, a reason that has no edge to mark.
    editor.Delete(editor.TargetAt({100, 100}, 6.0));
    EXPECT_EQ(editor.Delete(editor.TargetAt({210, 210}, 6.0)),
              "Delete refused, red polygon: fewer than three distinct vertices: the last good shape is kept");
    EXPECT_TRUE(editor.RefusedEdges().empty());

    editor.StartDrawing(VIEW);
    // Edges 1 and 3 of the pasted ring cross at (5, 5). A refused paste marks its edges at the
    // pasted coordinates, though the ring never became part of the polygon.
    EXPECT_EQ(editor.PasteRing({{0, 0}, {10, 10}, {10, 0}, {0, 10}})
                  .rfind("Pasted polygon refused: edges 1 and 3", 0),
              0u);
    ExpectMarked(editor.RefusedEdges(), {{{0, 0}, {10, 10}, 1}, {{10, 0}, {0, 10}, 3}});
    // Clears the scene behind the editor's back. The marks must go even though no method of the
    // editor was called.
    controller.EditScene().Clear();
    EXPECT_TRUE(editor.RefusedEdges().empty());
}

TEST_F(SceneEditorTest, APastedRingClosesThePolygonBeingDrawn)
{
    editor.StartDrawing(VIEW);
    // One paste does the work of the clicks and the double-click: the first closes red, the second
    // closes blue and ends the drawing.
    editor.PasteRing(RED_SQUARE);
    editor.PasteRing(BLUE_SQUARE);
    EXPECT_FALSE(editor.Drawing());
    ExpectRing(0, RED_SQUARE);
    ExpectRing(1, BLUE_SQUARE);
    EXPECT_EQ(editor.PasteRing(RED_SQUARE), "");  // nothing is being drawn
}

// The ring is asked as pasted: the refusal quotes the number written, which in the
// frame of the view's centre would have been just within the limit.
TEST_F(SceneEditorTest, APastedRingBeyondTheCoordinateLimitIsRefusedAsWritten)
{
    editor.StartDrawing(VIEW);
    // Taken from the middle of VIEW, at x = 320, the second vertex would be at 99999980, below the
    // limit of 100000000. The check therefore has to run before the points are moved into another
    // frame.
    const std::vector<Vector_2D> far{{100, 100}, {100000300, 100}, {100, 200}};
    EXPECT_EQ(
        editor.PasteRing(far).rfind("Pasted polygon refused: vertex 2: coordinate 100000300 is beyond "
                                    "±1e+08, where the tolerance of 1e-05 cannot be resolved. Drawing the "
                                    "red polygon",
                                    0),
        0u);
    EXPECT_TRUE(editor.Drawing());
    EXPECT_TRUE(TheScene().inputs[0]->m_vertices.empty());
    // Neither starting the drawing nor the refused paste leaves a step, so there is nothing to
    // undo.
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(SceneEditorTest, StartClippingRefusesWhileDrawingAndClipsTheDrawnSquares)
{
    editor.StartDrawing(VIEW);
    DrawSquare(100, 100, 100);
    // A single click is enough to leave blue open. Undo takes it away further down, so that the
    // square drawn next starts from an empty ring.
    editor.Place({150, 150});
    controller.StartClipping();
    ASSERT_EQ(host.Problems().size(), 1u);
    EXPECT_EQ(host.Problems()[0],
              "Start Clipping refused, blue polygon: not closed yet (double-click closes it)");
    EXPECT_EQ(TheScene().Stage(), SceneStage::Inputs);

    editor.Undo();
    DrawSquare(150, 150, 100);
    controller.StartClipping();
    // Still the one refusal from before: the host keeps its problems, so an unchanged count shows
    // that the second attempt raised none.
    EXPECT_EQ(host.Problems().size(), 1u);
    EXPECT_EQ(TheScene().Stage(), SceneStage::Clipped);
}

TEST_F(SceneEditorTest, EditingAClippedSceneDropsTheOutputAndTheSpinsReturn)
{
    DrawTwoSquares();
    editor.Bind();
    controller.StartClipping();
    ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
    // Clipping stops the polygons. The editor has to bring the drawn spin back once an edit drops
    // the clip, as checked below.
    EXPECT_EQ(TheScene().inputs[0]->m_angularVelocity, 0.0);

    editor.Grab(editor.TargetAt({100, 100}, 6.0));
    editor.DragTo({90, 90});
    editor.EndDrag();
    // An outcome belongs to the rings it was computed from. Changing a corner must drop it, or the
    // scene would show a result that no longer fits its inputs.
    EXPECT_EQ(TheScene().Stage(), SceneStage::Inputs);
    EXPECT_FALSE(TheScene().outcome);
    EXPECT_FALSE(TheScene().outcome);
    EXPECT_DOUBLE_EQ(TheScene().inputs[0]->m_angularVelocity, DRAWN_RED_SPIN);
    controller.StartClipping();
    EXPECT_EQ(TheScene().Stage(), SceneStage::Clipped);
}

TEST_F(SceneEditorTest, ANewSceneEndsADragWithoutATrace)
{
    DrawTwoSquares();
    editor.Grab(editor.TargetAt({100, 100}, 6.0));
    editor.DragTo({90, 90});
    // Replaces the scene in the middle of a drag. The grabbed vertex belonged to the old red
    // polygon, so moving on with it would distort the new one.
    controller.ResetScene();
    EXPECT_FALSE(editor.Dragging());
    const std::vector<Vector_2D> random = RingPoints(*TheScene().inputs[0]);
    // With no drag in progress both calls return an empty string and change nothing, so late mouse
    // events do no harm to the new scene.
    EXPECT_EQ(editor.DragTo({10, 10}), "");
    EXPECT_EQ(editor.EndDrag(), "");
    EXPECT_TRUE(Identical(RingPoints(*TheScene().inputs[0]), random));
}

TEST_F(SceneEditorTest, ANewSceneStartsANewHistory)
{
    DrawTwoSquares();
    editor.Delete(editor.TargetAt({100, 100}, 6.0));
    // No KeepForUndo comes before this reset, so the old scene and its steps are dropped. Undoing
    // the old delete here would write a drawn ring into the random scene.
    controller.ResetScene();
    const std::vector<Vector_2D> random = RingPoints(*TheScene().inputs[0]);
    EXPECT_EQ(editor.Undo(), "");
    EXPECT_TRUE(Identical(RingPoints(*TheScene().inputs[0]), random));
}

// Reset Scene, Draw Polygons and Open Scene, as the view runs them over an edited scene.
enum class NewScene { Reset, Draw, Open };

// Each TEST_P below runs once per NewScene value, on top of the same drawing helpers.
class KeptSceneTest : public SceneEditorTest, public ::testing::WithParamInterface<NewScene> {
protected:
    void ReplaceScene()
    {
        // Has to come before the replacement, while the edited scene is still there to be kept.
        editor.KeepForUndo();
        switch (GetParam()) {
        case NewScene::Reset:
            controller.ResetScene();
            break;
        case NewScene::Draw:
            editor.StartDrawing(VIEW);
            // Gives the new drawing a step of its own, so that undo must pass through it before it
            // reaches the kept scene.
            editor.Place({300, 300});
            break;
        case NewScene::Open: {
            SceneDescription scene;
            scene.polygons[0] = {{{-50, -50}, {50, -50}, {50, 50}}, {150, 150}, 0.25, 0.01};
            scene.polygons[1] = {{{0, -40}, {40, 40}, {-40, 40}}, {180, 170}, -1.5, -0.02};
            controller.OpenScene(scene);
            // The file name is set after the scene is opened, as it belongs to the new scene and
            // not to the kept one.
            editor.MarkKept("opened.json");
            break;
        }
        }
    }
};

TEST_P(KeptSceneTest, AnEditedSceneComesBackWholeOnUndoAndGoesAgainOnRedo)
{
    DrawTwoSquares();
    // Blue becomes a triangle, which makes this an edited scene and leaves a step that must
    // survive being kept.
    editor.Delete(editor.TargetAt({250, 250}, 6.0));
    // The angle is set past the editor, so it is in no undo step. It comes back below because
    // keeping a scene stores its present state too, not just its edits.
    TheScene().inputs[0]->m_angle = 0.5;  // turned by play since
    const std::vector<Vector_2D> red = ViewRing(0);
    const std::vector<Vector_2D> blue = ViewRing(1);
    ReplaceScene();
    // Recorded before any undo, to be compared with what the redos bring back at the end.
    const std::optional<SceneDescription> replacing = DescribeScene(TheScene());
    EXPECT_TRUE(editor.CanUndo());

    // The new scene's own edits are undone first: the vertex placed in the new drawing.
    if (GetParam() == NewScene::Draw) {
        editor.Undo();
        EXPECT_TRUE(editor.Drawing());
        EXPECT_TRUE(TheScene().inputs[0]->m_vertices.empty());
    }
    editor.Undo();
    ExpectRing(0, red);
    ExpectRing(1, blue);
    EXPECT_DOUBLE_EQ(TheScene().inputs[0]->m_angle, 0.5);
    EXPECT_DOUBLE_EQ(TheScene().inputs[0]->m_angularVelocity, DRAWN_RED_SPIN);
    EXPECT_DOUBLE_EQ(TheScene().inputs[1]->m_angularVelocity, DRAWN_BLUE_SPIN);
    EXPECT_EQ(TheScene().inputs[1]->m_fillStyle, FILL_SOLID);
    // The restored scene was never marked as kept, so it is unsaved and has no file, even where
    // the scene that replaced it was opened from one.
    EXPECT_TRUE(editor.Unsaved());
    EXPECT_EQ(editor.File(), "");
    // Its own history came back with it.
    editor.Undo();
    ExpectRing(1, BLUE_SQUARE);

    editor.Redo();
    // The first redo repeats the delete and the next brings in the new scene; Draw has a third for
    // its placed vertex. The loop spares the test from counting them.
    while (editor.CanRedo())
        editor.Redo();
    ASSERT_TRUE(DescribeScene(TheScene()));
    const SceneDescription again = *DescribeScene(TheScene());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Identical(again.polygons[i].ring, replacing->polygons[i].ring)) << i;
        EXPECT_DOUBLE_EQ(again.polygons[i].angle, replacing->polygons[i].angle) << i;
    }
    EXPECT_EQ(editor.File(), GetParam() == NewScene::Open ? "opened.json" : "");
}

std::string NewSceneName(const ::testing::TestParamInfo<NewScene>& info)
{
    switch (info.param) {
    case NewScene::Reset:
        return "ResetScene";
    case NewScene::Draw:
        return "DrawPolygons";
    case NewScene::Open:
        return "OpenScene";
    }
    // Needed because an enum variable may hold a value outside its enumerators, and the function
    // would then end without returning a string.
    return "";
}

// The name function makes failures readable. GoogleTest accepts letters, digits and underscores in
// such names, hence no spaces in them.
INSTANTIATE_TEST_SUITE_P(NewScenes, KeptSceneTest,
                         ::testing::Values(NewScene::Reset, NewScene::Draw, NewScene::Open), NewSceneName);

TEST_F(SceneEditorTest, AnUneditedSceneIsNotKeptAndANewEditForgetsTheScenesUndone)
{
    controller.ResetScene();
    // The random scene has no edits, so this call keeps nothing and CanUndo stays false after the
    // next reset.
    editor.KeepForUndo();
    controller.ResetScene();
    EXPECT_FALSE(editor.CanUndo());

    DrawTwoSquares();
    editor.KeepForUndo();
    controller.ResetScene();
    editor.Undo();
    ExpectRing(0, RED_SQUARE);
    EXPECT_TRUE(editor.CanRedo());
    // The scene undone is waiting for redo at this point. A new edit starts another branch of the
    // history, so that scene is given up.
    editor.Delete(editor.TargetAt({250, 250}, 6.0));
    EXPECT_FALSE(editor.CanRedo());
}

TEST_F(SceneEditorTest, EditsAreUnsavedUntilTheSceneIsKeptAndUndoCanReturnToIt)
{
    controller.ResetScene();
    EXPECT_FALSE(editor.Unsaved());  // a random scene has nothing to lose
    editor.StartDrawing(VIEW);
    EXPECT_FALSE(editor.Unsaved());  // nor has an empty drawing
    // One closed square already counts as work to lose, although blue is still to be drawn.
    DrawSquare(100, 100, 100);
    EXPECT_TRUE(editor.Unsaved());
    DrawSquare(150, 150, 100);
    editor.MarkKept("/tmp/squares.json");
    EXPECT_FALSE(editor.Unsaved());
    EXPECT_EQ(editor.File(), "/tmp/squares.json");
    editor.Delete(editor.TargetAt({250, 250}, 6.0));
    EXPECT_TRUE(editor.Unsaved());
    // Being saved is tied to a place in the history, not to a flag that the first edit clears for
    // good: stepping back to that place makes the scene saved again.
    editor.Undo();
    EXPECT_FALSE(editor.Unsaved());
}

TEST_F(SceneEditorTest, PlayRefusesAPolygonStillBeingDrawn)
{
    host.m_bPlaying = 0;
    editor.StartDrawing(VIEW);
    DrawSquare(100, 100, 100);
    editor.Place({150, 150});
    controller.TogglePlay();
    // A refused toggle must leave the state alone; the open polygon would otherwise start to turn
    // while it is being drawn.
    EXPECT_EQ(host.m_bPlaying, 0);
    ASSERT_EQ(host.Problems().size(), 1u);
    EXPECT_EQ(host.Problems()[0], "Play refused, blue polygon: not closed yet (double-click closes it)");

    editor.Undo();
    DrawSquare(150, 150, 100);
    controller.TogglePlay();
    EXPECT_EQ(host.m_bPlaying, 1);
    EXPECT_EQ(host.Problems().size(), 1u);
}

TEST_F(SceneEditorTest, TurnedPolygonsAreEditedInTheirOwnFrame)
{
    DrawTwoSquares();
    // The corner's offset (50, -50) from the middle turns into (-50, -50). Without the turn, (100,
    // 100) would be corner 0, so the index checked below shows that picking takes the angle into
    // account.
    TheScene().inputs[0]->m_angle = 3.1415926535897932 / 2;  // a quarter turn about (150, 150)
    // The corner drawn at (200, 100) now shows at (100, 100).
    const EditTarget corner = editor.TargetAt({100, 100}, 1.0);
    ASSERT_EQ(corner.kind, EditTarget::Kind::Vertex);
    EXPECT_EQ(corner.index, 1u);
    editor.Grab(corner);
    editor.DragTo({95, 95});
    editor.EndDrag();
    // The pointer moves in the view, the vertex is stored in the turned frame. Coming out at (95,
    // 95) shows that the way in and the way back use the same angle.
    EXPECT_NEAR(ViewRing(0)[1].m_x, 95.0, 1e-9);
    EXPECT_NEAR(ViewRing(0)[1].m_y, 95.0, 1e-9);
}

TEST_F(SceneEditorTest, AnOpenedSceneIsDescribedAsItWasGiven)
{
    SceneDescription scene;
    scene.polygons[0] = {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {150, 150}, 0.25, 0.01};
    scene.polygons[1] = {{{0, -40}, {40, 40}, {-40, 40}}, {180, 170}, -1.5, -0.02};
    controller.OpenScene(scene);
    EXPECT_EQ(host.CountOf(HostEvent::Repaint), 1);
    const std::optional<SceneDescription> described = DescribeScene(TheScene());
    ASSERT_TRUE(described);
    // Compared for equality, without a tolerance: angles such as -1.5 must come back as given,
    // neither brought into another range nor rounded.
    EXPECT_EQ(*described, scene);
    EXPECT_EQ(TheScene().inputs[1]->m_name, "BLUE_INIT");
    controller.StartClipping();
    EXPECT_EQ(TheScene().Stage(), SceneStage::Clipped);
}

}  // namespace
}  // namespace clipora::testing
