#pragma once

#include "net/messaging/ByteBuffer.h"

#include <memory>
#include <mutex>

namespace Com::Brenmoor {

/// Keeps large buffers for reuse, so that the network path does not allocate one for every frame. Any thread may use
/// it. A buffer goes back when its lease ends, which must be before the pool does.
class BufferPool {
public:
    struct Returner {
        BufferPool* pool = nullptr;
        void operator()(ByteBuffer* buffer) const { pool->Return(std::unique_ptr<ByteBuffer>(buffer)); }
    };
    using Lease = std::unique_ptr<ByteBuffer, Returner>;

    /// Makes `poolSize` buffers at once, and never keeps more than that idle.
    BufferPool(int bufferSize, int poolSize);

    /// An empty buffer; a new one when none is idle.
    Lease Get();

    int BufferSize() const { return bufferSize; }
    int PoolSize() const { return poolSize; }
    int Available() const;
    std::string ToString() const;

private:
    void Return(std::unique_ptr<ByteBuffer> buffer);

    const int bufferSize;
    const int poolSize;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<ByteBuffer>> idle;
};

} // namespace Com::Brenmoor
