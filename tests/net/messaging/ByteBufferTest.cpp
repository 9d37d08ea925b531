#include "net/messaging/BufferPool.h"
#include "support/net/Hex.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

TEST(ByteBuffer, KeepsToItsByteOrder) {
    const std::pair<ByteBuffer::Endianness, const char*> cases[] = {
        {ByteBuffer::Endianness::Little, "34 12 00 00 C0 3F 00 01 02 00 00 00 68 69"},
        {ByteBuffer::Endianness::Big, "12 34 3F C0 00 00 00 01 00 00 00 02 68 69"},
    };
    for (const auto& [order, hex] : cases) {
        ByteBuffer written(0, order);
        written.Write(std::uint16_t{0x1234});
        written.Write(1.5f);
        written.WriteNullLengthPrefixedString(std::nullopt);
        written.WriteNullLengthPrefixedString("hi");
        EXPECT_EQ(ToHex(written.Unread()), hex);

        ByteBuffer read(FromHex(hex), order);
        EXPECT_EQ(read.ReadUShort(), 0x1234);
        EXPECT_EQ(read.ReadFloat(), 1.5f);
        EXPECT_EQ(read.ReadNulledLengthPrefixedString(), std::nullopt);
        EXPECT_EQ(read.ReadNulledLengthPrefixedString(), "hi");
        EXPECT_THROW(read.ReadByte(), std::out_of_range);
    }
}

TEST(ByteBuffer, RefusesLengthsBeyondItsStorage) {
    EXPECT_THROW(ByteBuffer(FromHex("FF FF FF FF 68")).ReadLengthPrefixedString(), std::out_of_range);
    EXPECT_THROW(ByteBuffer(4).ReadBytes(-1), std::out_of_range);
    EXPECT_THROW(ByteBuffer(4).ShiftReadCursor(5), std::out_of_range);
}

TEST(ByteBuffer, GrowsByPowersOfTwoUpToItsCeiling) {
    ByteBuffer buffer(102'400);
    buffer.Expand(110'000);
    EXPECT_EQ(buffer.Length(), 131'072);

    EXPECT_THAT([&] { buffer.Expand(9'000'000); }, testing::ThrowsMessage<std::length_error>(testing::StrEq(
                                                       "Buffer exceded maximum size targetSize:16777216")));
    EXPECT_EQ(buffer.Length(), 131'072);
}

TEST(BufferPool, HandsOutEmptyBuffersAndKeepsNoMoreThanItsSize) {
    BufferPool pool(16, 2);
    std::vector<BufferPool::Lease> leases;
    for (int i = 0; i < 3; ++i) {
        leases.push_back(pool.Get());
        leases.back()->Write(i);
    }
    EXPECT_EQ(pool.Available(), 0);

    leases.clear();
    EXPECT_EQ(pool.Available(), 2);
    EXPECT_EQ(pool.Get()->WriteCursor(), 0);
}

} // namespace
} // namespace Com::Brenmoor
