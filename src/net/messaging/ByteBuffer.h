#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

using Bytes = std::vector<std::uint8_t>;

/// Bytes with a read cursor and a write cursor; what lies between the two is unread. Writing grows the storage by
/// powers of two and throws `std::length_error` at the ceiling. Reading is limited by the storage, not by the write
/// cursor, and throws `std::out_of_range` at its end.
class ByteBuffer {
public:
    enum class Endianness { Little, Big };

    static constexpr int DefaultSize = 131'072;
    static constexpr int MaxSize = 10'485'760;

    /// Zeroed storage, with both cursors at its start.
    explicit ByteBuffer(int size = 0, Endianness endianness = Endianness::Little);
    /// Takes the bytes as its storage, with both cursors at its start.
    explicit ByteBuffer(Bytes storage, Endianness endianness = Endianness::Little);
    /// A little-endian buffer in which all of the bytes are unread.
    static ByteBuffer ForReading(Bytes bytes);

    std::span<std::uint8_t> Raw() { return raw; }
    std::span<const std::uint8_t> Raw() const { return raw; }
    std::span<const std::uint8_t> Unread() const;
    /// The storage after the write cursor. Whoever fills it calls `ShiftWriteCursor`.
    std::span<std::uint8_t> FreeSpace() { return Raw().subspan(writeCursor); }

    int Length() const { return static_cast<int>(raw.size()); }
    int ReadCursor() const { return readCursor; }
    int WriteCursor() const { return writeCursor; }
    int BytesRemaining() const { return writeCursor - readCursor; }
    int SpaceRemaining() const { return Length() - writeCursor; }
    bool IsLittleEndian() const { return endianness == Endianness::Little; }

    /// The cursors cannot leave the storage: that throws `std::out_of_range`.
    void SetReadCursor(int position);
    void SetWriteCursor(int position);
    void ShiftReadCursor(int count) { SetReadCursor(readCursor + count); }
    void ShiftWriteCursor(int count) { SetWriteCursor(writeCursor + count); }
    void Reset();
    /// Moves the unread bytes to the start of the storage.
    void Rewind();
    void EnsureWriteSpace(std::size_t count) { Expand(writeCursor + count); }
    void Expand(std::size_t targetSize);

    void Write(bool value);
    void Write(std::uint8_t value);
    void Write(std::int16_t value);
    void Write(std::uint16_t value);
    void Write(std::int32_t value);
    void Write(std::uint32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::span<const std::uint8_t> bytes);
    void Write(const ByteBuffer& source, int offset, int count);
    /// A literal would otherwise be written as `true`.
    void Write(const char*) = delete;
    /// Writes no length, and returns the number of bytes.
    int WriteString(std::string_view text);
    void WriteLengthPrefixedString(std::string_view text);
    void WriteNullLengthPrefixedString(std::optional<std::string_view> text);

    /// True only for the byte 1.
    bool ReadBool();
    std::uint8_t ReadByte();
    std::int16_t ReadShort();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::int32_t PeekInt() const;
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    Bytes ReadBytes(int count);
    /// Invalid UTF-8 becomes the replacement character.
    std::string ReadLengthPrefixedString();
    std::optional<std::string> ReadNulledLengthPrefixedString();

    std::string ToString() const;
    static std::string BytesToReadableLabel(std::int64_t bytes);

private:
    std::span<const std::uint8_t> Slice(std::size_t offset, std::size_t count) const;
    std::span<const std::uint8_t> Take(std::size_t count);
    bool SwapsBytes() const;
    template <class T>
    T PeekNumber() const;
    template <class T>
    T ReadNumber();
    template <class T>
    void WriteNumber(T value);

    Bytes raw;
    int readCursor = 0;
    int writeCursor = 0;
    Endianness endianness;
};

} // namespace Com::Brenmoor
