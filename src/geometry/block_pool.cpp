/*
 * Keeps the chunk list and the free list of the pool in step under one spin lock. AddChunk and
 * ReleaseChunks take no lock themselves: their callers hold it already, and taking it twice would
 * spin forever.
 */
#include "geometry/block_pool.h"

#include <new>

namespace clipora {

void BlockPool::ReleaseWhenIdle() noexcept
{
    const Lock lock(m_busy);
    m_releaseWhenIdle = true;
    // An idle pool may see no further Deallocate to trigger the release, so it happens at once.
    if (m_out == 0)
        ReleaseChunks();
}

std::size_t BlockPool::BlocksOut() const
{
    const Lock lock(m_busy);
    return m_out;
}

std::size_t BlockPool::ChunkCount() const
{
    const Lock lock(m_busy);
    std::size_t count = 0;
    for (const Chunk* chunk = m_chunks; chunk != nullptr; chunk = chunk->next)
        ++count;
    return count;
}

void BlockPool::AddChunk()
{
    auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + m_blockSize * m_blocksPerChunk));
    chunk->next = m_chunks;
    m_chunks = chunk;
    auto* first = reinterpret_cast<std::byte*>(chunk + 1);
    // Threaded back to front, so blocks are handed out in address order.
    for (std::size_t i = m_blocksPerChunk; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(first + i * m_blockSize);
        block->next = m_free;
        m_free = block;
    }
}

void BlockPool::ReleaseChunks() noexcept
{
    while (m_chunks != nullptr) {
        Chunk* next = m_chunks->next;
        ::operator delete(m_chunks);
        m_chunks = next;
    }
    // The free list points into the chunks just released; emptied, it makes the next Allocate add
    // a chunk.
    m_free = nullptr;
}

}  // namespace clipora
