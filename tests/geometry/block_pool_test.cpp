/*
 * Checks how BlockPool counts and reuses blocks and chunks, first on local pools and then on the
 * shared pools behind vertices and vertex rings. Local pools are checked against absolute counts.
 * Shared pools are compared with a count taken at the start of the test, since other objects may
 * hold blocks, and those tests skip themselves when pooling is off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "geometry/block_pool.h"
#include "geometry/polygon_2d.h"

using namespace clipora;

TEST(BlockPool, BlocksAreDistinctAlignedAndReused)
{
    // Blocks of 24 bytes are rounded up to 32. With 4 to a chunk, ten blocks need 3 chunks, the
    // last with two to spare.
    BlockPool pool(24, 4);
    EXPECT_EQ(pool.BlockSize(), 32u);
    std::set<void*> seen;
    std::vector<void*> blocks;
    for (int i = 0; i < 10; ++i) {
        void* block = pool.Allocate();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        EXPECT_TRUE(seen.insert(block).second);
        blocks.push_back(block);
    }
    EXPECT_EQ(pool.BlocksOut(), 10u);
    EXPECT_EQ(pool.ChunkCount(), 3u);
    // A returned block is the next one handed out, and no chunk is added for it.
    pool.Deallocate(blocks[4]);
    EXPECT_EQ(pool.Allocate(), blocks[4]);
    EXPECT_EQ(pool.ChunkCount(), 3u);
    // blocks[4] was handed out again above, so the list names each outstanding block once and none
    // is returned twice.
    for (void* block : blocks)
        pool.Deallocate(block);
    EXPECT_EQ(pool.BlocksOut(), 0u);
    pool.ReleaseWhenIdle();
    EXPECT_EQ(pool.ChunkCount(), 0u);
}

TEST(BlockPool, ChunksGoBackWhenTheLastBlockReturnsAfterTheRelease)
{
    BlockPool pool(16, 2);
    void* first = pool.Allocate();
    void* second = pool.Allocate();
    pool.ReleaseWhenIdle();
    // Both blocks lie in this one chunk, which must stay until the second has come back.
    EXPECT_EQ(pool.ChunkCount(), 1u);
    pool.Deallocate(first);
    EXPECT_EQ(pool.ChunkCount(), 1u);
    pool.Deallocate(second);
    EXPECT_EQ(pool.ChunkCount(), 0u);
    // Still usable afterwards: a block held past the release makes a chunk again.
    void* again = pool.Allocate();
    EXPECT_EQ(pool.ChunkCount(), 1u);
    pool.Deallocate(again);
    // The release is remembered: the chunk goes without another call to ReleaseWhenIdle.
    EXPECT_EQ(pool.ChunkCount(), 0u);
}

TEST(BlockPool, VertexObjectsAndTheirCountsTakeOneBlock)
{
    if (!POOLED_OBJECTS)
        GTEST_SKIP() << "scene objects come from the heap in this build";
    const std::size_t before = VertexBlocksFor(sizeof(Vector_2D))->BlocksOut();
    {
        VertexPtr vertex = MakeVertex(1.5, -2.0);
        const VertexPtr shared = vertex;
        EXPECT_EQ(VertexBlocksFor(sizeof(Vector_2D))->BlocksOut(), before + 1);
        EXPECT_EQ(vertex->m_x, 1.5);
        EXPECT_EQ(shared->m_y, -2.0);
        vertex.reset();
        // The second pointer still owns the vertex, so the block returns only when the scope ends.
        EXPECT_EQ(VertexBlocksFor(sizeof(Vector_2D))->BlocksOut(), before + 1);
    }
    EXPECT_EQ(VertexBlocksFor(sizeof(Vector_2D))->BlocksOut(), before);
}

TEST(BlockPool, RingsTakeTheSmallestBlockThatHoldsThem)
{
    if (!POOLED_OBJECTS)
        GTEST_SKIP() << "scene objects come from the heap in this build";
    BlockPool* const small = RingBlocksFor(4 * sizeof(VertexPtr));
    BlockPool* const larger = RingBlocksFor(5 * sizeof(VertexPtr));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(larger, nullptr);
    EXPECT_NE(small, larger);
    // One byte gets the same pool as four pointers, so that is the smallest size on offer; a
    // request too big for every pool gets null.
    EXPECT_EQ(RingBlocksFor(1), small);
    EXPECT_EQ(RingBlocksFor(100000), nullptr);
    const std::size_t before = larger->BlocksOut();
    {
        VertexRing ring;
        ring.reserve(5);
        EXPECT_EQ(larger->BlocksOut(), before + 1);
        // Far past the largest block the storage comes from the heap.
        ring.reserve(10000);
        // The ring has moved to its new storage, so its old block must be back in the pool
        // already, before the ring is destroyed.
        EXPECT_EQ(larger->BlocksOut(), before);
        ring.push_back(MakeVertex(1.0, 2.0));
        EXPECT_EQ(ring.front()->m_y, 2.0);
    }
    EXPECT_EQ(larger->BlocksOut(), before);
}
