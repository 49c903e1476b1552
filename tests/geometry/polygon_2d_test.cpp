/*
 * Pins how a polygon handles its ring and its children: vertices are shared pointers that several
 * rings may link, while children are moved in and belong to their parent. Lookup goes by position
 * within the tolerance, not by object, and the neighbour queries accept a nearby point in the same
 * way. The later tests cover the operations that run over the whole tree, namely clearing, deep
 * copying and colouring, and which fields they leave alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "geometry/polygon_2d.h"
#include "ring_builders.h"

using namespace clipora;
using testing_rings::MakeRing;

TEST(Polygon2D, NewPolygonHasTheDefaults)
{
    const Polygon_2D p;
    EXPECT_TRUE(p.m_vertices.empty());
    EXPECT_TRUE(p.m_children.empty());
    EXPECT_TRUE(p.m_tags.empty());
    EXPECT_EQ(p.m_name, "polyName");
    EXPECT_EQ(p.m_fillColor, 0xFFFFFFu);
    EXPECT_EQ(p.m_lineColor, 0xFF0000u);
    EXPECT_EQ(p.m_angle, 0.0);
    EXPECT_EQ(p.m_scaleX, 1.0);
    EXPECT_EQ(p.m_scaleY, 1.0);
    EXPECT_EQ(p.m_drawMode, 13);
    EXPECT_EQ(p.m_fillStyle, 7);
    EXPECT_EQ(p.m_lineWidth, 1);
    EXPECT_EQ(p.m_lineStyle, 0);
    EXPECT_EQ(p.m_angularVelocity, 0.0);
    EXPECT_EQ(p.m_position.m_x, 0.0);
    EXPECT_EQ(p.m_velocity.m_y, 0.0);
}

TEST(Polygon2D, EmptyRingFindsNothing)
{
    const Polygon_2D p;
    const Vector_2D origin;
    // With nothing to match, all three lookups answer null; they do not throw as the neighbour
    // queries do for a ring of one vertex.
    EXPECT_EQ(p.FindVertex(origin), nullptr);
    EXPECT_EQ(p.NextVertex(origin), nullptr);
    EXPECT_EQ(p.PrevVertex(origin), nullptr);
}

TEST(Polygon2D, FindVertexIsStrictlyWithinTolerance)
{
    auto p = MakeRing({{0, 0}, {10, 0}});
    // A distance of 9e-6 is under the tolerance of 1e-5 and gives the ring's own vertex. The next
    // two points lie a full tolerance away, which the strict comparison no longer accepts.
    EXPECT_EQ(p->FindVertex(Vector_2D(10.000009, 0)), p->m_vertices[1]);
    EXPECT_EQ(p->FindVertex(Vector_2D(10.00001, 0)), nullptr);
    EXPECT_EQ(p->FindVertex(Vector_2D(0, 0.00001)), nullptr);
}

TEST(Polygon2D, NeighboursAreCyclic)
{
    auto ring = MakeRing({{0, 0}, {10, 0}, {5, 5}});
    const VertexPtr P = ring->m_vertices[0], Q = ring->m_vertices[1], R = ring->m_vertices[2];
    EXPECT_EQ(ring->NextVertex(*P), Q);
    // The ring closes on itself: after index 2 comes index 0, and before index 0 comes index 2.
    EXPECT_EQ(ring->NextVertex(*R), P);
    EXPECT_EQ(ring->PrevVertex(*P), R);
    EXPECT_EQ(ring->PrevVertex(*Q), P);

    // A separate object at Q's position behaves as Q.
    const Vector_2D nearQ(10.000005, 0);
    // The point is 5e-6 from Q, half the tolerance, so it is taken as index 1 and its neighbours
    // are indexes 2 and 0.
    EXPECT_EQ(ring->NextVertex(nearQ), R);
    EXPECT_EQ(ring->PrevVertex(nearQ), P);

    const Vector_2D nowhere(3, 3);
    // A point that matches no vertex is an ordinary outcome, answered with null, so callers have
    // to test the result.
    EXPECT_EQ(ring->NextVertex(nowhere), nullptr);
    EXPECT_EQ(ring->PrevVertex(nowhere), nullptr);
}

TEST(Polygon2D, TwoVerticesAreEachOthersNeighbours)
{
    auto ring = MakeRing({{0, 0}, {1, 0}});
    const VertexPtr a = ring->m_vertices[0], b = ring->m_vertices[1];
    // One step forward and one step back meet: from index 0 of two, (0 + 1) % 2 and (0 + 2 - 1) %
    // 2 are both 1.
    EXPECT_EQ(ring->NextVertex(*a), b);
    EXPECT_EQ(ring->PrevVertex(*a), b);
    EXPECT_EQ(ring->NextVertex(*b), a);
    EXPECT_EQ(ring->PrevVertex(*b), a);
}

TEST(Polygon2D, OneVertexHasNoNeighbour)
{
    auto ring = MakeRing({{2, 2}});
    // The vertex is found but would be its own neighbour, which is refused with an exception. A
    // caller needs at least two vertices before asking about one that is in the ring.
    EXPECT_THROW(ring->NextVertex(*ring->m_vertices[0]), std::invalid_argument);
    EXPECT_THROW(ring->PrevVertex(*ring->m_vertices[0]), std::invalid_argument);
}

TEST(Polygon2D, AppendDistinctVertexKeepsTheRingInvariants)
{
    Polygon_2D p;
    const VertexPtr a = MakeVertex(0, 0);
    EXPECT_TRUE(p.AppendDistinctVertex(a));
    // Both the same object and a new one 9e-6 away are refused. At exactly 1e-5 the points count
    // as distinct, so the ring ends with two vertices.
    EXPECT_FALSE(p.AppendDistinctVertex(a));
    EXPECT_FALSE(p.AppendDistinctVertex(MakeVertex(0.000009, 0)));
    EXPECT_TRUE(p.AppendDistinctVertex(MakeVertex(0.00001, 0)));
    EXPECT_EQ(p.m_vertices.size(), 2u);
}

TEST(Polygon2D, ClearReleasesTheTreeButKeepsStyleAndSharedVertices)
{
    auto root = MakeRing({{0, 0}, {1, 0}, {1, 1}});
    root->m_name = "root";
    root->m_fillColor = 0x123456;
    root->m_position = Vector_2D(4, 5);
    root->m_tags.push_back("kept");
    auto child = MakeRing({{0, 0}, {2, 0}, {2, 2}});
    // This pointer and the link in the other polygon keep the vertex alive after the child that
    // first held it is destroyed.
    const VertexPtr shared = child->m_vertices[1];
    auto grandchild = MakeRing({{0, 0}, {3, 0}, {3, 3}});
    // A weak pointer watches the vertex without owning it, so it expires only if clearing the root
    // destroys the grandchild as well.
    const std::weak_ptr<Vector_2D> grandchildVertex = grandchild->m_vertices[0];
    child->m_children.push_back(std::move(grandchild));
    root->m_children.push_back(std::move(child));

    Polygon_2D other;
    other.m_vertices.push_back(shared);

    root->Clear();
    EXPECT_TRUE(root->m_vertices.empty());
    EXPECT_TRUE(root->m_children.empty());
    EXPECT_EQ(root->m_name, "root");
    EXPECT_EQ(root->m_fillColor, 0x123456u);
    EXPECT_EQ(root->m_position.m_x, 4);
    EXPECT_EQ(root->m_tags.size(), 1u);
    // The other ring still links its vertex, alive and usable; unlinked vertices are gone.
    EXPECT_EQ(other.m_vertices[0]->m_x, 2);
    EXPECT_TRUE(grandchildVertex.expired());

    Polygon_2D empty;
    empty.Clear();
    EXPECT_TRUE(empty.m_vertices.empty());
    EXPECT_EQ(empty.m_name, "polyName");
}

TEST(Polygon2D, CopyFromNullLeavesTheTargetCleared)
{
    auto target = MakeRing({{0, 0}, {1, 0}, {1, 1}});
    target->m_children.push_back(MakeRing({{0, 0}, {1, 0}}));
    // Null counts as a source with nothing to copy, so neither the old ring nor the old child
    // survives.
    target->CopyFrom(nullptr);
    EXPECT_TRUE(target->m_vertices.empty());
    EXPECT_TRUE(target->m_children.empty());
}

TEST(Polygon2D, CopyFromMakesADeepCopyWithoutCoincidingVertices)
{
    // The third vertex lies 1e-6 from the second, within the tolerance, so the copy drops it.
    // Three vertices remain, and index 2 of the copy is index 3 here, at y = 10.
    auto source = MakeRing({{0, 0}, {10, 0}, {10.000001, 0}, {10, 10}});
    source->m_position = Vector_2D(7, 8);
    source->m_fillColor = 0x0000FF;
    source->m_lineColor = 0x00FF00;
    source->m_angle = 0.5;
    source->m_scaleX = 2;
    source->m_scaleY = 3;
    source->m_drawMode = 10;
    source->m_fillStyle = 2;
    source->m_lineWidth = 4;
    source->m_lineStyle = 1;
    source->m_name = "source";
    source->m_tags.push_back("ToRemove");
    source->m_angularVelocity = 0.1;
    source->m_velocity = Vector_2D(1, 1);
    auto first = MakeRing({{1, 1}, {2, 2}});
    first->m_name = "first";
    first->m_children.push_back(MakeRing({{5, 5}, {6, 6}}));
    source->m_children.push_back(std::move(first));
    source->m_children.push_back(MakeRing({{3, 3}, {4, 4}, {3, 4}}));

    Polygon_2D copy;
    copy.m_name = "copy";
    copy.CopyFrom(source.get());

    ASSERT_EQ(copy.m_vertices.size(), 3u);
    EXPECT_EQ(copy.m_vertices[2]->m_y, 10);
    // The copies sit at the source's positions, so this is about the objects themselves: each must
    // be new, not a second link to a source vertex.
    for (std::size_t i = 0; i < copy.m_vertices.size(); ++i)
        EXPECT_FALSE(source->LinksVertex(copy.m_vertices[i].get()));
    copy.m_vertices[0]->m_x = 99;
    EXPECT_EQ(source->m_vertices[0]->m_x, 0);

    EXPECT_EQ(copy.m_position.m_y, 8);
    EXPECT_EQ(copy.m_fillColor, 0x0000FFu);
    EXPECT_EQ(copy.m_lineColor, 0x00FF00u);
    EXPECT_EQ(copy.m_angle, 0.5);
    EXPECT_EQ(copy.m_scaleX, 2);
    EXPECT_EQ(copy.m_scaleY, 3);
    EXPECT_EQ(copy.m_drawMode, 10);
    EXPECT_EQ(copy.m_fillStyle, 2);
    EXPECT_EQ(copy.m_lineWidth, 4);
    EXPECT_EQ(copy.m_lineStyle, 1);
    // Name, tags and motion stay the target's own.
    EXPECT_EQ(copy.m_name, "copy");
    EXPECT_TRUE(copy.m_tags.empty());
    EXPECT_EQ(copy.m_angularVelocity, 0.0);
    EXPECT_EQ(copy.m_velocity.m_x, 0.0);

    // Asserted rather than expected, so the test stops before it indexes children that are not
    // there.
    ASSERT_EQ(copy.m_children.size(), 2u);
    EXPECT_EQ(copy.m_children[0]->m_vertices[0]->m_x, 1);
    // The child's geometry is copied but its name "first" is not, so the new polygon still has the
    // default.
    EXPECT_EQ(copy.m_children[0]->m_name, "polyName");
    ASSERT_EQ(copy.m_children[0]->m_children.size(), 1u);
    EXPECT_EQ(copy.m_children[0]->m_children[0]->m_vertices[1]->m_x, 6);
    EXPECT_EQ(copy.m_children[1]->m_vertices.size(), 3u);
}

TEST(Polygon2D, SetLineColorAllReachesEveryDescendant)
{
    Polygon_2D root;
    auto child = std::make_unique<Polygon_2D>();
    // One branch is two levels deep and a second stands beside it, so colouring that stopped at
    // direct children or after the first branch would show.
    child->m_children.push_back(std::make_unique<Polygon_2D>());
    root.m_children.push_back(std::move(child));
    root.m_children.push_back(std::make_unique<Polygon_2D>());
    root.SetLineColorAll(0xFF00FF);
    EXPECT_EQ(root.m_lineColor, 0xFF00FFu);
    EXPECT_EQ(root.m_children[0]->m_lineColor, 0xFF00FFu);
    EXPECT_EQ(root.m_children[0]->m_children[0]->m_lineColor, 0xFF00FFu);
    EXPECT_EQ(root.m_children[1]->m_lineColor, 0xFF00FFu);
}
