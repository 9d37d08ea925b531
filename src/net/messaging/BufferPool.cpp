/*
 * Lends buffers from an idle list guarded by a mutex; the deleter of each lease brings its buffer
 * back through `Return`, which empties it for the next user.
 */
#include "net/messaging/BufferPool.h"

#include "base/Format.h"

namespace Com::Brenmoor {

BufferPool::BufferPool(int bufferSize, int poolSize) : bufferSize(bufferSize), poolSize(poolSize) {
    for (int i = 0; i < poolSize; ++i) {
        idle.push_back(std::make_unique<ByteBuffer>(bufferSize));
    }
}

BufferPool::Lease BufferPool::Get() {
    std::unique_ptr<ByteBuffer> buffer;
    if (const std::scoped_lock lock(mutex); !idle.empty()) {
        buffer = std::move(idle.back());
        idle.pop_back();
    }
    // Allocates outside the lock, so that other threads need not wait for it.
    if (!buffer) {
        buffer = std::make_unique<ByteBuffer>(bufferSize);
    }
    return {buffer.release(), Returner{this}};
}

void BufferPool::Return(std::unique_ptr<ByteBuffer> buffer) {
    buffer->Reset();
    const std::scoped_lock lock(mutex);
    // With a pool size of 4 and six buffers out, the first four to come back are kept and the last
    // two are freed.
    if (std::ssize(idle) < poolSize) {
        idle.push_back(std::move(buffer));
    }
}

int BufferPool::Available() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(idle.size());
}

std::string BufferPool::ToString() const {
    // Widened before multiplying, since the product of two ints may not fit in an int.
    return Format("[BufferPool available:{0} bufferSize:{1} totalSize:{2}]", Available(),
                  ByteBuffer::BytesToReadableLabel(bufferSize),
                  ByteBuffer::BytesToReadableLabel(std::int64_t{bufferSize} * poolSize));
}

} // namespace Com::Brenmoor
