#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace clipora {

// A free list of equal blocks carved from larger chunks: for the small objects a clip
// makes and releases by the hundred, a pop or push instead of a trip through the heap.
// Any thread may use it. The chunks go back to the heap at exit once the last block has
// come back, so blocks may be held by objects that static destruction releases late.
class BlockPool {
public:
    constexpr BlockPool(std::size_t blockSize, std::size_t blocksPerChunk)
        : m_blockSize(RoundUp(blockSize)), m_blocksPerChunk(blocksPerChunk)
    {
    }
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    std::size_t BlockSize() const { return m_blockSize; }
    // A block of BlockSize() bytes, aligned for any type; std::bad_alloc when the heap is out.
    void* Allocate()
    {
        const Lock lock(m_busy);
        if (m_free == nullptr)
            AddChunk();
        FreeBlock* block = m_free;
        m_free = block->next;
        ++m_out;
        return block;
    }
    void Deallocate(void* block) noexcept
    {
        const Lock lock(m_busy);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = m_free;
        m_free = freed;
        if (--m_out == 0 && m_releaseWhenIdle)
            ReleaseChunks();
    }
    // From now on, whenever no block is out, the chunks go back to the heap.
    void ReleaseWhenIdle() noexcept;

    std::size_t BlocksOut() const;
    std::size_t ChunkCount() const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // Sits in front of a chunk's blocks; its size keeps them aligned.
    struct alignas(std::max_align_t) Chunk {
        Chunk* next;
    };

    // Held for a few instructions, and in practice never contended: a spin costs less
    // than a mutex on every vertex.
    class Lock {
    public:
        explicit Lock(std::atomic_flag& busy) : m_busy(busy)
        {
            while (m_busy.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Lock() { m_busy.clear(std::memory_order_release); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::atomic_flag& m_busy;
    };

    static constexpr std::size_t RoundUp(std::size_t size)
    {
        const std::size_t align = alignof(std::max_align_t);
        const std::size_t least = size < sizeof(FreeBlock) ? sizeof(FreeBlock) : size;
        return (least + align - 1) / align * align;
    }
    void AddChunk();
    void ReleaseChunks() noexcept;

    mutable std::atomic_flag m_busy;
    std::size_t m_blockSize;
    std::size_t m_blocksPerChunk;
    FreeBlock* m_free = nullptr;
    Chunk* m_chunks = nullptr;
    std::size_t m_out = 0;
    bool m_releaseWhenIdle = false;
};

// Nothing to destroy: a pool in static storage serves blocks that come back at any point
// of the exit.
static_assert(std::is_trivially_destructible_v<BlockPool>);

// A standard allocator that takes each allocation of n objects from the pool
// PoolFor(n * sizeof(T)) picks, or from the heap where it picks none.
template <typename T, BlockPool* (*PoolFor)(std::size_t bytes)>
class PoolAllocator {
public:
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = PoolAllocator<U, PoolFor>;
    };

    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U, PoolFor>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        BlockPool* pool = PoolFor(count * sizeof(T));
        return pool != nullptr ? static_cast<T*>(pool->Allocate()) : std::allocator<T>().allocate(count);
    }
    void deallocate(T* objects, std::size_t count) noexcept
    {
        BlockPool* pool = PoolFor(count * sizeof(T));
        if (pool != nullptr)
            pool->Deallocate(objects);
        else
            std::allocator<T>().deallocate(objects, count);
    }

    template <typename U>
    bool operator==(const PoolAllocator<U, PoolFor>&) const noexcept
    {
        return true;
    }
};

}  // namespace clipora
