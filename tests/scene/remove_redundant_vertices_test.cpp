/*
 * Runs RemoveRedundantVertices over a table of rings and compares what is left with the corners
 * expected. Each case is built by MakeRing, cleaned in place, read back with RingOf, then cleaned
 * a second time. Two separate tests cover the vertex objects themselves and the descent into child
 * polygons.
 */
#include <gtest/gtest.h>

#include "ring_points.h"
#include "scene/remove_redundant_vertices.h"

using namespace clipora;
using namespace clipora::testing_rings;

namespace {

struct CleanupCase {
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Points ring;
    Points expected;
};

void PrintTo(const CleanupCase& c, std::ostream* out) { *out << c.name; }

class RemoveRedundantVerticesTest : public testing::TestWithParam<CleanupCase> {};

TEST_P(RemoveRedundantVerticesTest, KeepsOnlyCorners)
{
    auto polygon = MakeRing(GetParam().ring);
    RemoveRedundantVertices(*polygon);
    EXPECT_EQ(RingOf(*polygon), GetParam().expected);
    // Idempotent: a second run removes nothing more.
    RemoveRedundantVertices(*polygon);
    EXPECT_EQ(RingOf(*polygon), GetParam().expected);
}

// In Spike, {10, 10} lies straight between its neighbours, and {10, 20} merely turns back on the
// line x = 10, so both go and {10, 5} is the corner. When the head is removed, the ring starts at
// the next survivor, as {10, 0} does in HeadOnAStraightRun. A ring of two vertices is left alone
// even when they nearly coincide.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveRedundantVerticesTest,
    testing::Values(CleanupCase{"MergedL",
                                {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
                                {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}}},
                    CleanupCase{"MergedRow",
                                {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}},
                                {{0, 0}, {3, 0}, {3, 1}, {0, 1}}},
                    CleanupCase{
                        "Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
                    CleanupCase{"SquareWithStraightVertex",
                                {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
                                {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
                    CleanupCase{"Spike",
                                {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 5}, {0, 10}},
                                {{0, 0}, {10, 0}, {10, 5}, {0, 10}}},
                    CleanupCase{"ThreeCollinearKeepTwo", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {2, 0}}},
                    CleanupCase{"HeadOnAStraightRun",
                                {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
                                {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
                    CleanupCase{"SameFromAnotherHead",
                                {{10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}},
                                {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
                    // The first of two coinciding vertices is the one that goes.
                    CleanupCase{"CoincidingNeighbour",
                                {{0, 0}, {10, 0}, {10.000005, 0}, {10, 10}, {0, 10}},
                                {{0, 0}, {10.000005, 0}, {10, 10}, {0, 10}}},
                    CleanupCase{"ReturnToStart", {{0, 0}, {3, 7}, {0, 0.000001}, {5, 1}}, {{0, 0}, {5, 1}}},
                    CleanupCase{"TwoVerticesUntouched", {{0, 0}, {0, 0.000001}}, {{0, 0}, {0, 0.000001}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares pointers, not coordinates: {10, 10} must still be the same object after the removal of
// {5, 0} has moved it from index 3 to 2.
TEST(RemoveRedundantVertices, KeepsVertexIdentity)
{
    auto polygon = MakeRing({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    const VertexPtr corner = polygon->m_vertices[3];
    RemoveRedundantVertices(*polygon);
    ASSERT_EQ(polygon->m_vertices.size(), 4u);
    EXPECT_EQ(polygon->m_vertices[2], corner);
}

TEST(RemoveRedundantVertices, TreatsChildrenOfAnEmptyRing)
{
    Polygon_2D parent;
    auto child = MakeRing({{0, 0}, {1, 0}, {2, 0}, {2, 2}});
    // Added before child is moved into the parent, since the move leaves child null. The parent's
    // own ring is empty, which must not stop the descent to child and grandchild.
    child->m_children.push_back(MakeRing({{0, 0}, {0, 1}, {0, 2}, {3, 3}}));
    parent.m_children.push_back(std::move(child));
    RemoveRedundantVertices(parent);
    EXPECT_EQ(RingOf(*parent.m_children[0]), (Points{{0, 0}, {2, 0}, {2, 2}}));
    EXPECT_EQ(RingOf(*parent.m_children[0]->m_children[0]), (Points{{0, 0}, {0, 2}, {3, 3}}));
}

}  // namespace
