/*
 * Checks how walking ring a's boundary against ring b cuts it into the chains that lie inside b.
 * Each chain becomes a child of the output polygon, keeps a's direction and begins or ends at a
 * crossing or at a's start vertex. Inputs and expected chains are given as coordinates, and
 * separate tests cover drawing style, vertex sharing and an empty ring.
 */
#include "clipping/inside_chains.h"

#include <gtest/gtest.h>

#include "clip_test_rings.h"

namespace clipora {
namespace {

using clip_testing::Points;
using clip_testing::Ring;
using clip_testing::SameRing;

struct ChainCase {
    const char* name;
    Points a;
    Points b;
    std::vector<Points> chains;
};

class CollectInsideChainsTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(CollectInsideChainsTest, CutsTheBoundaryIntoChains)
{
    const ChainCase& c = GetParam();
    const auto a = Ring(c.a);
    const auto b = Ring(c.b);
    Polygon_2D out;
    CollectInsideChains(*a, *b, out, SharedStretches::Keep);
    // Stops on a wrong count, since the loop below indexes the children by the expected number.
    ASSERT_EQ(out.m_children.size(), c.chains.size());
    for (std::size_t i = 0; i < c.chains.size(); ++i)
        EXPECT_TRUE(SameRing(out.m_children[i]->m_vertices, c.chains[i])) << "chain " << i;
}

const Points TEN_SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Overlaps TEN_SQUARE in x = 5 to 10, y = 0 to 5, so the square's corner (10, 0) is inside it and
// its other corners are not.
const Points LOWER_RIGHT{{5, -5}, {15, -5}, {15, 5}, {5, 5}};
// A U open upwards between x = 10 and x = 20 above y = 5.
const Points U_SHAPE{{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}};

// The start vertex matters: HeadOutside and HeadInside walk the same square, but starting at (10,
// 0), inside b, splits the one chain there into two, which are left unjoined. In
// EdgeDipsOutAndBack the edge y = 8 leaves the U at x = 10 and returns at x = 20, and the last
// chain runs on to the start vertex (5, 8). BInsideA gives nothing, because a's boundary stays
// outside b although the areas overlap.
INSTANTIATE_TEST_SUITE_P(
    Table, CollectInsideChainsTest,
    ::testing::Values(ChainCase{"AInsideB",
                                {{2, 2}, {8, 2}, {8, 8}, {2, 8}},
                                TEN_SQUARE,
                                {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}}},
                      ChainCase{"Disjoint", TEN_SQUARE, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, {}},
                      ChainCase{"BInsideA", TEN_SQUARE, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {}},
                      ChainCase{"HeadOutside", TEN_SQUARE, LOWER_RIGHT, {{{5, 0}, {10, 0}, {10, 5}}}},
                      ChainCase{"HeadInside",
                                {{10, 0}, {10, 10}, {0, 10}, {0, 0}},
                                LOWER_RIGHT,
                                {{{10, 0}, {10, 5}}, {{5, 0}, {10, 0}}}},
                      ChainCase{"EdgeDipsOutAndBack",
                                {{5, 8}, {25, 8}, {25, 2}, {5, 2}},
                                U_SHAPE,
                                {{{5, 8}, {10, 8}}, {{20, 8}, {25, 8}, {25, 2}, {5, 2}, {5, 8}}}},
                      // The crossing at the start vertex is the vertex itself; the closing edge runs
                      // along b's boundary, with both interiors on the same side.
                      ChainCase{"CrossingAtTheStartVertex",
                                {{5, 0}, {10, 0}, {10, 10}, {5, 10}},
                                LOWER_RIGHT,
                                {{{5, 0}, {10, 0}, {10, 5}}, {{5, 5}, {5, 0}}}},
                      ChainCase{"EdgeShorterThanTolerance",
                                {{2, 2}, {8, 2}, {8, 2.000001}, {8, 8}, {2, 8}},
                                TEN_SQUARE,
                                {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollectInsideChainsStyleTest, ChainsLinkTheWalkedVerticesAndTakeTheOwnersColour)
{
    const auto a = Ring({{2, 2}, {8, 2}, {8, 8}, {2, 8}});
    const auto b = Ring(TEN_SQUARE);
    Polygon_2D out;
    // Set before the call, because the chains take the owner's colour while they are collected.
    out.m_lineColor = COLOR_MAGENTA;
    CollectInsideChains(*a, *b, out, SharedStretches::Keep);
    ASSERT_EQ(out.m_children.size(), 1u);
    const Polygon_2D& chain = *out.m_children.front();
    EXPECT_EQ(chain.m_lineColor, COLOR_MAGENTA);
    EXPECT_EQ(chain.m_lineWidth, 3);
    EXPECT_EQ(chain.m_fillStyle, FILL_OUTLINE_ONLY);
    // Compares the vertex pointers and not positions: the chain holds a's own vertices, so moving
    // one through either polygon moves it in both.
    EXPECT_EQ(chain.m_vertices, a->m_vertices);
}

// A ring without vertices has no start to walk from; the result must be an empty list of children.
TEST(CollectInsideChainsStyleTest, EmptyRingGivesNoChains)
{
    const Polygon_2D empty;
    const auto b = Ring(TEN_SQUARE);
    Polygon_2D out;
    CollectInsideChains(empty, *b, out, SharedStretches::Keep);
    EXPECT_TRUE(out.m_children.empty());
}

}  // namespace
}  // namespace clipora
