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
    EXPECT_EQ(pool.ChunkCount(), 1u);
    pool.Deallocate(first);
    EXPECT_EQ(pool.ChunkCount(), 1u);
    pool.Deallocate(second);
    EXPECT_EQ(pool.ChunkCount(), 0u);
    // Still usable afterwards: a block held past the release makes a chunk again.
    void* again = pool.Allocate();
    EXPECT_EQ(pool.ChunkCount(), 1u);
    pool.Deallocate(again);
    EXPECT_EQ(pool.ChunkCount(), 0u);
}

TEST(BlockPool, VertexObjectsAndTheirCountsTakeOneBlock)
{
    const std::size_t before = VertexBlocks().BlocksOut();
    {
        VertexPtr vertex = MakeVertex(1.5, -2.0);
        const VertexPtr shared = vertex;
        EXPECT_EQ(VertexBlocks().BlocksOut(), before + 1);
        EXPECT_EQ(vertex->m_x, 1.5);
        EXPECT_EQ(shared->m_y, -2.0);
        vertex.reset();
        EXPECT_EQ(VertexBlocks().BlocksOut(), before + 1);
    }
    EXPECT_EQ(VertexBlocks().BlocksOut(), before);
}

TEST(BlockPool, PoolAllocatorServesArraysFromTheHeap)
{
    const std::size_t before = VertexBlocks().BlocksOut();
    std::vector<double, PoolAllocator<double, VertexBlocks>> values(100, 3.0);
    EXPECT_EQ(VertexBlocks().BlocksOut(), before);
    EXPECT_EQ(values[99], 3.0);
}
