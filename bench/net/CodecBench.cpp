/*
 * Times how long a message the size of a codex takes to decode and to encode, with msgpack and
 * nlohmann decoding the same content for comparison. One generated tree feeds all the benchmarks
 * here: the project's own writer turns it straight into bytes, while the two libraries get msgpack
 * bytes made from its JSON text. The decoders share one timing loop, and the encoder has its own.
 */
#include "net/messaging/MessageBinaryReader.h"
#include "net/messaging/MessageBinaryWriter.h"

#define MSGPACK_NO_BOOST

#include <benchmark/benchmark.h>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

namespace Com::Brenmoor {
namespace {

constexpr int DefinitionCount = 1400;

MessageDictionary Definition(int id) {
    MessageList costs;
    // The remainders make the entries vary from one id to the next. For id 39 they hold i 139, 100
    // and 101, wrapping at 40, and c 9750, 10000 and 10250.
    for (int i = 0; i < 3; ++i) {
        costs.Add(MessageDictionary{{"i", 100 + (id + i) % 40}, {"c", 250 * (id % 90 + i)}});
    }
    return {
        {"id", id},
        {"n", "Definition_Name_" + std::to_string(id)},
        {"q", id % 5},
        {"on", id % 3 == 0},
        {"hp", 40'000 + id},
        {"speed", 0.25f * static_cast<float>(id)},
        {"cost", costs},
        {"at", Vector2(0.5f * static_cast<float>(id), -3.5f)},
        {"levels", std::vector{1, 5, 20, 300, 4000}},
        {"next", nullptr},
    };
}

/// About 240 KB of small records, shaped like the codex: the largest message that the client decodes.
const MessageDictionary& Codex() {
    // Built on the first call and shared from then on. The callers fetch it before their timed
    // loops, so building it is not measured.
    static const MessageDictionary codex = [] {
        MessageList definitions;
        for (int id = 0; id < DefinitionCount; ++id) {
            definitions.Add(Definition(id));
        }
        return MessageDictionary{{"version", 7}, {"definitions", definitions}};
    }();
    return codex;
}

Bytes CodexAsMsgpack() {
    return nlohmann::json::to_msgpack(nlohmann::json::parse(Codex().ToJson()));
}

/// Each decoder is timed with the freeing of its tree, and from its second run, when the allocator is warm.
template <class Decode>
void Measure(benchmark::State& state, std::span<const std::uint8_t> bytes, Decode decode) {
    decode(bytes);
    for (auto _ : state) {
        auto tree = decode(bytes);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void Decode(benchmark::State& state) {
    ByteBuffer encoded;
    MessageBinaryWriter::Write(Codex(), encoded);
    Measure(state, encoded.Unread(), MessageBinaryReader::Read);
}

void DecodeMsgpack(benchmark::State& state) {
    // The temporary bytes live until Measure returns, so the span over them stays valid through
    // the whole loop.
    Measure(state, CodexAsMsgpack(),
            [](auto bytes) { return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size()); });
}

void DecodeNlohmann(benchmark::State& state) {
    Measure(state, CodexAsMsgpack(),
            [](auto bytes) { return nlohmann::json::from_msgpack(bytes.data(), bytes.data() + bytes.size()); });
}

void Encode(benchmark::State& state) {
    ByteBuffer buffer;
    const MessageDictionary& codex = Codex();
    for (auto _ : state) {
        // Each pass starts from a reset buffer, so the size reported after the loop is that of one
        // message and not the sum of all passes.
        buffer.Reset();
        MessageBinaryWriter::Write(codex, buffer);
        benchmark::DoNotOptimize(buffer.Raw().data());
    }
    state.counters["bytes"] = buffer.BytesRemaining();
}

BENCHMARK(Decode)->Name("Codec/Decode")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeMsgpack)->Name("Codec/DecodeMsgpack")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeNlohmann)->Name("Codec/DecodeNlohmann")->Unit(benchmark::kMicrosecond);
BENCHMARK(Encode)->Name("Codec/Encode")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Com::Brenmoor
