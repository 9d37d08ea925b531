#include "net/messaging/ByteBuffer.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

constexpr bool MachineIsLittleEndian = std::endian::native == std::endian::little;

const ILogger& Log() {
    return Logger::GetLogger<ByteBuffer>();
}

void LogByteOrderOnce() {
    [[maybe_unused]] static const bool logged = [] {
        Log().Info(Format("ByteBuffer IsLittleEndian:{0}", MachineIsLittleEndian));
        return true;
    }();
}

} // namespace

ByteBuffer::ByteBuffer(int size, Endianness endianness) : ByteBuffer(Bytes(size), endianness) {}

ByteBuffer::ByteBuffer(Bytes storage, Endianness endianness) : raw(std::move(storage)), endianness(endianness) {
    LogByteOrderOnce();
}

ByteBuffer ByteBuffer::ForReading(Bytes bytes) {
    ByteBuffer buffer(std::move(bytes));
    buffer.writeCursor = buffer.Length();
    return buffer;
}

std::span<const std::uint8_t> ByteBuffer::Unread() const {
    return Raw().subspan(readCursor, std::max(BytesRemaining(), 0));
}

void ByteBuffer::SetReadCursor(int position) {
    Slice(position, 0);
    readCursor = position;
}

void ByteBuffer::SetWriteCursor(int position) {
    Slice(position, 0);
    writeCursor = position;
}

void ByteBuffer::Reset() {
    readCursor = 0;
    writeCursor = 0;
}

void ByteBuffer::Rewind() {
    const auto unread = Unread();
    if (!unread.empty()) {
        std::memmove(raw.data(), unread.data(), unread.size());
    }
    readCursor = 0;
    writeCursor = static_cast<int>(unread.size());
}

void ByteBuffer::Expand(std::size_t targetSize) {
    if (targetSize <= raw.size()) {
        return;
    }
    const std::size_t size = std::bit_ceil(targetSize);
    if (size > MaxSize) {
        const std::length_error error("Buffer exceded maximum size targetSize:" + std::to_string(size));
        Log().Error(error);
        throw error;
    }
    raw.resize(size);
}

std::span<const std::uint8_t> ByteBuffer::Slice(std::size_t offset, std::size_t count) const {
    if (offset > raw.size() || count > raw.size() - offset) {
        throw std::out_of_range("Access beyond the end of a byte buffer");
    }
    return Raw().subspan(offset, count);
}

std::span<const std::uint8_t> ByteBuffer::Take(std::size_t count) {
    const auto bytes = Slice(readCursor, count);
    readCursor += static_cast<int>(count);
    return bytes;
}

bool ByteBuffer::SwapsBytes() const {
    return IsLittleEndian() != MachineIsLittleEndian;
}

template <class T>
T ByteBuffer::PeekNumber() const {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::memcpy(bytes.data(), Slice(readCursor, sizeof(T)).data(), sizeof(T));
    if (SwapsBytes()) {
        std::ranges::reverse(bytes);
    }
    return std::bit_cast<T>(bytes);
}

template <class T>
T ByteBuffer::ReadNumber() {
    const T value = PeekNumber<T>();
    readCursor += sizeof(T);
    return value;
}

template <class T>
void ByteBuffer::WriteNumber(T value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    if (SwapsBytes()) {
        std::ranges::reverse(bytes);
    }
    EnsureWriteSpace(sizeof(T));
    std::memcpy(raw.data() + writeCursor, bytes.data(), sizeof(T));
    writeCursor += sizeof(T);
}

void ByteBuffer::Write(bool value) {
    WriteNumber<std::uint8_t>(value ? 1 : 0);
}

void ByteBuffer::Write(std::uint8_t value) {
    WriteNumber(value);
}

void ByteBuffer::Write(std::int16_t value) {
    WriteNumber(value);
}

void ByteBuffer::Write(std::uint16_t value) {
    WriteNumber(value);
}

void ByteBuffer::Write(std::int32_t value) {
    WriteNumber(value);
}

void ByteBuffer::Write(std::uint32_t value) {
    WriteNumber(value);
}

void ByteBuffer::Write(std::int64_t value) {
    WriteNumber(value);
}

void ByteBuffer::Write(std::uint64_t value) {
    WriteNumber(value);
}

void ByteBuffer::Write(float value) {
    WriteNumber(value);
}

void ByteBuffer::Write(double value) {
    WriteNumber(value);
}

void ByteBuffer::Write(std::span<const std::uint8_t> bytes) {
    EnsureWriteSpace(bytes.size());
    std::ranges::copy(bytes, raw.begin() + writeCursor);
    writeCursor += static_cast<int>(bytes.size());
}

void ByteBuffer::Write(const ByteBuffer& source, int offset, int count) {
    // Grown first, because the source may be this buffer.
    EnsureWriteSpace(source.Slice(offset, count).size());
    Write(source.Slice(offset, count));
}

int ByteBuffer::WriteString(std::string_view text) {
    Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return static_cast<int>(text.size());
}

void ByteBuffer::WriteLengthPrefixedString(std::string_view text) {
    Write(static_cast<std::uint32_t>(text.size()));
    WriteString(text);
}

void ByteBuffer::WriteNullLengthPrefixedString(std::optional<std::string_view> text) {
    Write(text.has_value());
    if (text) {
        WriteLengthPrefixedString(*text);
    }
}

bool ByteBuffer::ReadBool() {
    return ReadByte() == 1;
}

std::uint8_t ByteBuffer::ReadByte() {
    return ReadNumber<std::uint8_t>();
}

std::int16_t ByteBuffer::ReadShort() {
    return ReadNumber<std::int16_t>();
}

std::uint16_t ByteBuffer::ReadUShort() {
    return ReadNumber<std::uint16_t>();
}

std::int32_t ByteBuffer::ReadInt() {
    return ReadNumber<std::int32_t>();
}

std::uint32_t ByteBuffer::ReadUInt() {
    return ReadNumber<std::uint32_t>();
}

std::int64_t ByteBuffer::ReadLong() {
    return ReadNumber<std::int64_t>();
}

std::uint64_t ByteBuffer::ReadULong() {
    return ReadNumber<std::uint64_t>();
}

float ByteBuffer::ReadFloat() {
    return ReadNumber<float>();
}

double ByteBuffer::ReadDouble() {
    return ReadNumber<double>();
}

std::int32_t ByteBuffer::PeekInt() const {
    return PeekNumber<std::int32_t>();
}

Bytes ByteBuffer::ReadBytes(int count) {
    const auto bytes = Take(count);
    return {bytes.begin(), bytes.end()};
}

std::string ByteBuffer::ReadLengthPrefixedString() {
    const auto bytes = Take(ReadUInt());
    return Utf8::Sanitize({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::optional<std::string> ByteBuffer::ReadNulledLengthPrefixedString() {
    return ReadBool() ? std::optional(ReadLengthPrefixedString()) : std::nullopt;
}

std::string ByteBuffer::ToString() const {
    return Format("[Buffer: raw={0}, totalLength={1:N0}, readCursor={2:N0} writeCusor={3:N0} bytesRemaining:{4:N0} "
                  "spaceRemaining:{5:N0}]",
                  "byte[]", Length(), readCursor, writeCursor, BytesRemaining(), SpaceRemaining());
}

std::string ByteBuffer::BytesToReadableLabel(std::int64_t bytes) {
    constexpr double Kilobyte = 1024;
    constexpr double Megabyte = 1024 * Kilobyte;
    const auto size = static_cast<double>(bytes);
    if (size > Megabyte) {
        return Format("{0:N2}mb", size / Megabyte);
    }
    return size > Kilobyte ? Format("{0:N1}kb", size / Kilobyte) : Format("{0:N0}b", bytes);
}

} // namespace Com::Brenmoor
