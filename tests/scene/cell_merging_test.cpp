/*
 * Checks how a polygon's child squares are welded at their corners and merged into one outline.
 * Welding makes touching squares link the same vertex objects; finding a shared edge relies on
 * that identity, so welding must come before merging. A merge splices one ring into the other and
 * tags the absorbed child for removal. One resulting piece becomes the polygon's own ring, and a
 * piece that could not be joined to it stays among the children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "ring_points.h"
#include "scene/cell_merging.h"
#include "scene/remove_redundant_vertices.h"

using namespace clipora;
using namespace clipora::testing_rings;

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (column, row)

// Unit squares with corners (k, r), (k+1, r), (k+1, r+1), (k, r+1), in column-major
// order, welded as the generator welds them.
std::unique_ptr<Polygon_2D> WeldedSquares(Cells cells)
{
    // Pairs sort by column, then row, which fixes the child indices the tests use and the vertex
    // an outline starts at. The plus lists (1, 0) first, but (0, 1) sorts ahead of it, so its ring
    // starts at (0, 1).
    std::sort(cells.begin(), cells.end());
    auto polygon = std::make_unique<Polygon_2D>();
    for (const auto& [k, r] : cells) {
        const double x = k, y = r;
        polygon->m_children.push_back(MakeRing({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}));
    }
    // Each square was built with vertex objects of its own, so without this call neighbours would
    // share no object and FindSharedEdge would find nothing to merge.
    WeldChildren(*polygon);
    return polygon;
}

// Takes (row, columns) and gives (column, row), so a shape can be written as it looks on the grid:
// {1, {0, 2, 4}} becomes (0, 1), (2, 1), (4, 1).
Cells RowsOfColumns(std::initializer_list<std::pair<int, std::initializer_list<int>>> rows)
{
    Cells cells;
    for (const auto& [row, columns] : rows)
        for (int column : columns)
            cells.emplace_back(column, row);
    return cells;
}

struct MergeCase {
    const char* name;
    Cells cells;
    int merges;
    Points ring;
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeCellsTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeCellsTest, MergesIntoOneOutline)
{
    auto polygon = WeldedSquares(GetParam().cells);
    // A merge removes one piece, so n squares that end as one outline take n - 1 merges: 3 for 2,
    // 8 for 7, and a lone square 0.
    EXPECT_EQ(MergeCells(*polygon), GetParam().merges);
    EXPECT_TRUE(polygon->m_children.empty());
    EXPECT_EQ(RingOf(*polygon), GetParam().ring);
}

// Merging keeps corners that lie on a straight side, such as (1, 0) and (2, 0) in the row;
// dropping those is left to RemoveRedundantVertices.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeCellsTest,
    testing::Values(
        MergeCase{"L",
                  {{0, 0}, {0, 1}, {1, 1}},
                  2,
                  {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        MergeCase{"Row",
                  {{0, 0}, {1, 0}, {2, 0}},
                  2,
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}},
        MergeCase{
            "PlusStartsAtTheFirstSquareInColumnMajorOrder",
            {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}},
            4,
            {{0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}, {0, 2}}},
        // The hole cannot be represented: two absorptions skip a corner the ring already
        // holds, giving the edges (3,2)-(2,1) and (2,2)-(3,3) that are sides of no square.
        MergeCase{"EightAroundAnEmptyCentre",
                  {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
                  7,
                  {{0, 0},
                   {1, 0},
                   {2, 0},
                   {3, 0},
                   {3, 1},
                   {3, 2},
                   {2, 1},
                   {1, 1},
                   {1, 2},
                   {2, 2},
                   {3, 3},
                   {2, 3},
                   {1, 3},
                   {0, 3},
                   {0, 2},
                   {0, 1}}},
        MergeCase{"LoneSquareIsAdoptedUnchanged", {{3, 2}}, 0, {{3, 2}, {4, 2}, {4, 3}, {3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergeCells, EighteenCellLoopLeavesAMergedPieceAmongTheChildren)
{
    auto polygon = WeldedSquares(RowsOfColumns(
        {{0, {0, 1, 2, 4}}, {1, {0, 2, 4}}, {2, {0, 1, 2, 3, 4}}, {3, {0}}, {4, {0, 1, 2, 3, 4}}}));
    ASSERT_EQ(polygon->m_children.size(), 18u);
    // 18 squares less 16 merges leave two pieces. The child holds the 4 squares (3, 2), (4, 0),
    // (4, 1) and (4, 2), which took 3 merges; the other 14 took 13. The main outline passes
    // through both (3, 2) and (3, 3) but not from one to the other, so the side between the pieces
    // is no longer an edge of it.
    EXPECT_EQ(MergeCells(*polygon), 16);
    // The remaining child is simplified too: its expected ring runs from (4, 2) straight to (4,
    // 0), without (4, 1).
    RemoveRedundantVertices(*polygon);
    ASSERT_EQ(polygon->m_children.size(), 1u);
    EXPECT_TRUE(polygon->m_children[0]->m_tags.empty());
    EXPECT_EQ(RingOf(*polygon->m_children[0]), (Points{{3, 2}, {4, 2}, {4, 0}, {5, 0}, {5, 3}, {3, 3}}));
    EXPECT_EQ(RingOf(*polygon), (Points{{0, 0},
                                        {3, 0},
                                        {3, 2},
                                        {2, 1},
                                        {1, 1},
                                        {1, 2},
                                        {2, 2},
                                        {3, 3},
                                        {1, 3},
                                        {1, 4},
                                        {5, 4},
                                        {5, 5},
                                        {0, 5}}));
}

TEST(MergeCells, NoChildrenNoMerges)
{
    Polygon_2D polygon;
    EXPECT_EQ(MergeCells(polygon), 0);
    EXPECT_TRUE(polygon.m_vertices.empty());
}

TEST(WeldSharedCorners, SharedCornersBecomeTheEarlierSquaresObjects)
{
    auto polygon = WeldedSquares({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    const auto& squares = polygon->m_children;
    // The centre (1, 1) is one object in all four squares: the first square's.
    const VertexPtr centre = squares[0]->m_vertices[2];
    for (const auto& square : squares)
        EXPECT_TRUE(square->LinksVertex(centre.get()));
    // Corners no earlier square has keep their own objects.
    EXPECT_FALSE(squares[0]->LinksVertex(squares[3]->m_vertices[2].get()));
}

TEST(FindSharedEdge, FindsTheCommonEdgeObjects)
{
    auto polygon = WeldedSquares({{0, 0}, {1, 0}, {3, 0}});
    const Polygon_2D& left = *polygon->m_children[0];
    const Polygon_2D& right = *polygon->m_children[1];
    VertexPtr vertex, neighbour;
    ASSERT_TRUE(FindSharedEdge(left, right, vertex, neighbour));
    // The pair follows the left ring's order. In the right ring the same corners are vertices 0
    // and 3, so the edge there is the closing one and runs the other way.
    EXPECT_EQ(vertex, left.m_vertices[1]);     // (1, 0)
    EXPECT_EQ(neighbour, left.m_vertices[2]);  // (1, 1)

    // Starting from a non-null pointer shows that a failed search leaves this output as it was; a
    // null start could not tell that from a reset.
    VertexPtr untouched = vertex;
    EXPECT_FALSE(FindSharedEdge(left, *polygon->m_children[2], untouched, neighbour));
    EXPECT_EQ(untouched, vertex);
}

TEST(FindSharedEdge, ACornerAloneIsNoEdge)
{
    auto polygon = WeldedSquares({{0, 0}, {1, 1}});
    VertexPtr vertex, neighbour;
    // The two squares have one welded corner, (1, 1), and an edge needs both of its ends shared.
    EXPECT_FALSE(FindSharedEdge(*polygon->m_children[0], *polygon->m_children[1], vertex, neighbour));
    EXPECT_EQ(vertex, nullptr);
}

TEST(FindSharedEdge, CoincidingButUnweldedCornersAreNotShared)
{
    Polygon_2D left, right;
    // Built by hand and not welded: (1, 0) and (1, 1) have equal coordinates in both rings but are
    // separate objects.
    left.m_vertices = {MakeVertex(0, 0), MakeVertex(1, 0), MakeVertex(1, 1), MakeVertex(0, 1)};
    right.m_vertices = {MakeVertex(1, 0), MakeVertex(2, 0), MakeVertex(2, 1), MakeVertex(1, 1)};
    VertexPtr vertex, neighbour;
    EXPECT_FALSE(FindSharedEdge(left, right, vertex, neighbour));
}

TEST(MergeAlongEdge, ReplacesTheEdgeByTheOtherSideAndTagsTheAbsorbed)
{
    auto polygon = WeldedSquares({{0, 0}, {1, 0}});
    Polygon_2D& a = *polygon->m_children[0];
    Polygon_2D& b = *polygon->m_children[1];
    const Points before = RingOf(b);
    // The shared edge runs from (1, 0) to (1, 1). The absorbed square's other two corners, (2, 0)
    // and (2, 1), go between them, giving 4 + 2 = 6 vertices. The absorbed ring itself is left
    // alone and only tagged, so it still exists until the tagged children are removed.
    EXPECT_EQ(MergeAlongEdge(a.m_vertices[2], a, b, a.m_vertices[1]), 1);
    EXPECT_EQ(RingOf(a), (Points{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}));
    EXPECT_TRUE(HasTag(TAG_TO_REMOVE, b));
    EXPECT_EQ(RingOf(b), before);
}

TEST(VertexIndex, MatchesByIdentityOrWithinTolerance)
{
    auto polygon = MakeRing({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(VertexIndex(*polygon->m_vertices[2], *polygon), 2);
    // An offset of 0.000009 is below the tolerance and matches vertex 1; 0.00001 is just above it,
    // and no match gives -1.
    EXPECT_EQ(VertexIndex(Vector_2D(1.000009, 0), *polygon), 1);
    EXPECT_EQ(VertexIndex(Vector_2D(1.00001, 0), *polygon), -1);
}

TEST(HasTag, ComparesExactly)
{
    Polygon_2D polygon;
    EXPECT_FALSE(HasTag("ToRemove", polygon));
    polygon.m_tags = {"other", "ToRemove"};
    EXPECT_TRUE(HasTag("ToRemove", polygon));
    EXPECT_FALSE(HasTag("toremove", polygon));
    EXPECT_FALSE(HasTag("ToRemov", polygon));
}

TEST(RemoveTaggedChildren, KeepsUntaggedInOrderAndTheirVerticesLiveOn)
{
    Polygon_2D polygon;
    for (const char* name : {"a", "b", "c", "d"}) {
        auto child = MakeRing({{0, 0}, {1, 0}, {1, 1}});
        child->m_name = name;
        polygon.m_children.push_back(std::move(child));
    }
    polygon.m_children[1]->m_tags.push_back(TAG_TO_REMOVE);
    polygon.m_children[3]->m_tags.push_back(TAG_TO_REMOVE);
    const VertexPtr kept = polygon.m_children[1]->m_vertices[0];
    RemoveTaggedChildren(polygon);
    ASSERT_EQ(polygon.m_children.size(), 2u);
    EXPECT_EQ(polygon.m_children[0]->m_name, "a");
    EXPECT_EQ(polygon.m_children[1]->m_name, "c");
    // The ring and this pointer held the vertex together, so a count of 1 shows that the removed
    // child was destroyed and gave up its share.
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(kept->m_x, 0);
}

}  // namespace
