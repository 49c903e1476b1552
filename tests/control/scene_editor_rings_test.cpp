#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control/input_polygons.h"
#include "control/input_set.h"
#include "control/scene_editor.h"
#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

// Drawing and editing polygons of several rings: Shift+double-click closes a ring and
// goes on with the same polygon.
class SceneEditorRingsTest : public SceneControllerTest {
protected:
    static constexpr RECT VIEW{0, 0, 640, 480};

    // Clicks the corners of a square, then closes it, the polygon or only the ring.
    std::string DrawSquare(double left, double top, double side, bool anotherRing)
    {
        editor.Place({left, top});
        editor.Place({left + side, top});
        editor.Place({left + side, top + side});
        editor.Place({left, top + side});
        return editor.CloseDrawn(anotherRing);
    }
    // Red: a square from 100 to 300 with a hole from 150 to 200 and a second part from 400
    // to 450; blue: one square.
    void DrawRedWithHoleAndPart()
    {
        editor.StartDrawing(VIEW);
        DrawSquare(100, 100, 200, true);
        DrawSquare(150, 150, 50, true);
        DrawSquare(400, 100, 50, false);
        DrawSquare(120, 120, 100, false);
    }
    const Polygon_2D& Red() const { return *TheScene().inputs[0]; }
    std::vector<RingRole> Roles(const Polygon_2D& input) const
    {
        std::vector<RingRole> roles;
        for (const InputRing& ring : MoreRingsOf(input))
            roles.push_back(ring.role);
        return roles;
    }
    // Where the scene shows a point of red's own frame.
    Vector_2D InView(Vector_2D own) const { return ToView({Red().m_position, Red().m_angle}, own); }

    SceneEditor editor{controller.EditScene()};
};

TEST_F(SceneEditorRingsTest, ShiftDoubleClickGoesOnWithAHoleInsideAndAPartOutside)
{
    editor.StartDrawing(VIEW);
    EXPECT_EQ(DrawSquare(100, 100, 200, true),
              "Drawing a further ring of the red polygon: inside it a hole, outside it another part; "
              "Shift+double-click closes the ring, double-click the polygon");
    // The closed ring shows filled, the polygon still counts as being drawn.
    EXPECT_EQ(Red().m_fillStyle, FILL_SOLID);
    EXPECT_TRUE(OpenInputProblem(Red(), 0));
    DrawSquare(150, 150, 50, true);
    EXPECT_EQ(Roles(Red()), std::vector<RingRole>{RingRole::Hole});
    EXPECT_EQ(DrawSquare(400, 100, 50, false),
              "Drawing the blue polygon: click to place a vertex, double-click to close it, Ctrl+V pastes a "
              "WKT polygon");
    EXPECT_EQ(Roles(Red()), (std::vector<RingRole>{RingRole::Hole, RingRole::Part}));
    EXPECT_FALSE(OpenInputProblem(Red(), 0));
    // The frame turns about the middle of all the rings.
    EXPECT_NEAR(Red().m_position.m_x, 275, 1e-9);
    EXPECT_NEAR(Red().m_position.m_y, 200, 1e-9);

    // A Shift+double-click and then a plain one close the polygon with the rings it has.
    DrawSquare(120, 120, 100, true);
    editor.CloseDrawn();
    EXPECT_FALSE(editor.Drawing());
    EXPECT_TRUE(MoreRingsOf(*TheScene().inputs[1]).empty());

    controller.StartClipping();
    ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped)
        << (host.Problems().empty() ? "" : host.Problems().back());
    EXPECT_TRUE(TheScene().outcome->figures.MatchesReference());
    // Blue, 120 to 220, holds the whole hole: 100 * 100 less 50 * 50.
    EXPECT_NEAR(TheScene().outcome->figures.intersectionArea, 7500, 1e-6);
}

TEST_F(SceneEditorRingsTest, ARingCrossingAnotherDoesNotCloseAndBothEdgesAreMarked)
{
    editor.StartDrawing(VIEW);
    DrawSquare(100, 100, 200, true);
    const std::string line = DrawSquare(250, 150, 100, true);
    EXPECT_EQ(line.rfind("Cannot close the ring, red polygon: edge 2 crosses red polygon, hole 1, edge 1", 0),
              0u)
        << line;
    ASSERT_EQ(editor.RefusedEdges().size(), 2u);
    EXPECT_EQ(editor.RefusedEdges()[0].number, 2u);
    EXPECT_EQ(editor.RefusedEdges()[1].number, 1u);
    EXPECT_NEAR(editor.RefusedEdges()[1].from.m_x, 250, 1e-9);
    EXPECT_TRUE(editor.Drawing());
}

TEST_F(SceneEditorRingsTest, EveryRingIsEditedAndARingAtFaultShowsDashed)
{
    DrawRedWithHoleAndPart();
    // The hole's corner at (200, 150): dragged, then an edge of it takes a vertex.
    const EditTarget corner = editor.TargetAt({201, 149}, 6.0);
    ASSERT_EQ(corner.kind, EditTarget::Kind::Vertex);
    EXPECT_EQ(corner.ring, 1u);
    editor.Grab(corner);
    editor.DragTo({210, 140});
    EXPECT_EQ(editor.EndDrag(), "");
    EXPECT_NEAR(InView(MoreRingsOf(Red())[0].points[1]).m_x, 210, 1e-9);
    const EditTarget edge = editor.TargetAt({150, 175}, 4.0);
    ASSERT_EQ(edge.kind, EditTarget::Kind::Edge);
    EXPECT_EQ(edge.ring, 1u);
    EXPECT_EQ(editor.Insert(edge), "");
    EXPECT_EQ(MoreRingsOf(Red())[0].points.size(), 5u);
    editor.Undo();
    editor.Undo();
    EXPECT_NEAR(InView(MoreRingsOf(Red())[0].points[1]).m_x, 200, 1e-9);

    // The part's corner dragged into the first part: the two rings that cross show dashed,
    // the hole does not, and the release is refused with the rings named.
    editor.Grab(editor.TargetAt({400, 100}, 6.0));
    editor.DragTo({290, 110});
    EXPECT_EQ(Red().m_lineStyle, PS_DASH);
    EXPECT_EQ(Red().m_children[0]->m_lineStyle, PS_SOLID);
    EXPECT_EQ(Red().m_children[1]->m_lineStyle, PS_DASH);
    const std::string refused = editor.EndDrag();
    EXPECT_EQ(refused.rfind("Move refused, red polygon: edge 2 crosses red polygon, part 2, edge ", 0), 0u)
        << refused;
    EXPECT_EQ(Red().m_lineStyle, PS_SOLID);
    EXPECT_EQ(Red().m_children[1]->m_lineStyle, PS_SOLID);
    ASSERT_EQ(editor.RefusedEdges().size(), 2u);
}

TEST_F(SceneEditorRingsTest, DeleteRingTakesAHoleOrAPartWithItsHolesAndUndoBringsThemBack)
{
    DrawRedWithHoleAndPart();
    EXPECT_EQ(editor.DeleteRing(editor.TargetAt({175, 150}, 4.0)), "");
    EXPECT_EQ(Roles(Red()), std::vector<RingRole>{RingRole::Part});
    editor.Undo();
    EXPECT_EQ(Roles(Red()), (std::vector<RingRole>{RingRole::Hole, RingRole::Part}));
    editor.Redo();
    EXPECT_EQ(Roles(Red()), std::vector<RingRole>{RingRole::Part});
    editor.Undo();

    // The first part goes with its hole, and the second takes its place.
    EXPECT_EQ(editor.DeleteRing(editor.TargetAt({100, 200}, 4.0)), "");
    EXPECT_TRUE(MoreRingsOf(Red()).empty());
    EXPECT_NEAR(InView(RingPoints(Red())[0]).m_x, 400, 1e-9);
    // The only part left is refused, and stays.
    EXPECT_EQ(editor.DeleteRing(editor.TargetAt({400, 100}, 6.0)),
              "Delete Ring refused, red polygon: its only part; Draw Polygons starts a new scene");
    EXPECT_EQ(RingPoints(Red()).size(), 4u);
    editor.Undo();
    EXPECT_EQ(Roles(Red()), (std::vector<RingRole>{RingRole::Hole, RingRole::Part}));
}

TEST_F(SceneEditorRingsTest, APastedPolygonWithHolesClosesAndABadOneIsRefusedNamingTheRing)
{
    editor.StartDrawing(VIEW);
    const std::vector<Vector_2D> outer{{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    const std::string refused =
        editor.PasteRing(outer, {{RingRole::Hole, {{400, 400}, {450, 400}, {450, 450}}}});
    EXPECT_EQ(refused.rfind("Pasted polygon refused: red polygon, hole 1: not inside its outer ring. ", 0),
              0u)
        << refused;
    EXPECT_TRUE(editor.Drawing());
    EXPECT_EQ(editor.PasteRing(outer, {{RingRole::Hole, {{150, 150}, {200, 150}, {200, 200}}},
                                       {RingRole::Part, {{400, 100}, {450, 100}, {450, 150}}}}),
              "Drawing the blue polygon: click to place a vertex, double-click to close it, Ctrl+V pastes a "
              "WKT polygon");
    EXPECT_EQ(Roles(Red()), (std::vector<RingRole>{RingRole::Hole, RingRole::Part}));
}

}  // namespace
}  // namespace clipora::testing
