/*
 * Checks how open chains, held as children of one owner polygon, are spliced into closed pieces.
 * AppendAdjoiningChain does a single step: it looks for a chain with an end at the given chain's
 * last vertex, appends it and removes it from the owner, returning 1, or 0 when none fits.
 * JoinChains works on the whole owner, leaving the finished pieces as its children with a solid
 * yellow fill.
 */
#include "clipping/join_chains.h"

#include <gtest/gtest.h>

#include "clip_test_rings.h"

namespace clipora {
namespace {

using clip_testing::Points;
using clip_testing::Ring;
using clip_testing::SameRing;

struct JoinCase {
    const char* name;
    std::vector<std::vector<Vector_2D>> chains;
    std::vector<Points> pieces;
};

class JoinChainsTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinChainsTest, SplicesChainsEndToEnd)
{
    const JoinCase& c = GetParam();
    Polygon_2D owner;
    for (const auto& chain : c.chains) {
        auto child = std::make_unique<Polygon_2D>();
        for (const Vector_2D& p : chain)
            child->m_vertices.push_back(MakeVertex(p));
        owner.m_children.push_back(std::move(child));
    }
    JoinChains(owner);
    ASSERT_EQ(owner.m_children.size(), c.pieces.size());
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        const Polygon_2D& piece = *owner.m_children[i];
        EXPECT_TRUE(SameRing(piece.m_vertices, c.pieces[i])) << "piece " << i;
        // Checked on every piece, so chains that met nothing and stayed open are expected to be
        // filled too.
        EXPECT_EQ(piece.m_fillStyle, FILL_SOLID);
        EXPECT_EQ(piece.m_fillColor, COLOR_YELLOW);
    }
}

// Within the tolerance of X1 = (10, 5) and X2 = (5, 10): the other walk's own objects.
constexpr double NEAR = 4e-6;

// Vertices that coincide at a joint are kept once, and so is the closing one:
// ThreeChainsCloseInOnePass has 2 + 2 + 3 = 7 vertices and three joints, which leaves 4. In
// LastMeetsLastTakesTheOtherReversed both chains end at (10, 10), so the second is added
// backwards.
INSTANTIATE_TEST_SUITE_P(
    Table, JoinChainsTest,
    ::testing::Values(JoinCase{"CrossingsMatchByPosition",
                               {{{10, 5}, {10, 10}, {5, 10}}, {{5 + NEAR, 10}, {5, 5}, {10, 5 - NEAR}}},
                               {{{10, 5}, {10, 10}, {5, 10}, {5, 5}}}},
                      JoinCase{"LastMeetsLastTakesTheOtherReversed",
                               {{{0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {0, 10}, {10, 10}}},
                               {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}},
                      JoinCase{"SingleVertexChainIsAbsorbedButAbsorbsNothing",
                               {{{3, 3}}, {{0, 0}, {3, 0}, {3, 3}}},
                               {{{0, 0}, {3, 0}, {3, 3}}}},
                      JoinCase{"EndsThatMeetNothingStay",
                               {{{0, 0}, {1, 0}}, {{5, 5}, {6, 5}}},
                               {{{0, 0}, {1, 0}}, {{5, 5}, {6, 5}}}},
                      JoinCase{"ThreeChainsCloseInOnePass",
                               {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}, {0, 0}}},
                               {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}},
                      JoinCase{"NoChains", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppendAdjoiningChainTest, MatchesOnlyTheLastVertex)
{
    Polygon_2D owner;
    owner.m_children.push_back(Ring({{0, 0}, {10, 0}}));
    owner.m_children.push_back(Ring({{5, 5}, {0, 0}}));
    // The first chain's start (0, 0) meets the other's end, but its last vertex (10, 0) meets
    // nothing, so nothing changes.
    EXPECT_EQ(AppendAdjoiningChain(*owner.m_children[0], owner), 0);
    EXPECT_EQ(owner.m_children.size(), 2u);
    EXPECT_EQ(AppendAdjoiningChain(*owner.m_children[1], owner), 1);
    ASSERT_EQ(owner.m_children.size(), 1u);
    // The absorbed chain was child 0, so the survivor has moved down to that index.
    EXPECT_TRUE(SameRing(owner.m_children[0]->m_vertices, {{5, 5}, {0, 0}, {10, 0}}));
}

TEST(AppendAdjoiningChainTest, KeepsTheDonorsVertexObjects)
{
    Polygon_2D owner;
    owner.m_children.push_back(Ring({{0, 0}, {10, 0}}));
    owner.m_children.push_back(Ring({{10, 0}, {10, 10}}));
    // Taken before the join, which removes the donor from the owner. The second vertex is watched
    // because the first coincides with the joint, where one of the two is dropped.
    const VertexPtr donated = owner.m_children[1]->m_vertices[1];
    ASSERT_EQ(AppendAdjoiningChain(*owner.m_children[0], owner), 1);
    EXPECT_EQ(owner.m_children[0]->m_vertices.back(), donated);
}

}  // namespace
}  // namespace clipora
