#include "model/codex/CodexDefinition.h"
#include "sandbox/world/DemoCodex.h"

#include <benchmark/benchmark.h>

namespace Com::Brenmoor::Talvane {

namespace {

/// What a login costs the main thread once the message has been decoded.
void ReadCodex(benchmark::State& state) {
    const MessageDictionary message = Sandbox::DemoCodexMessage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodexDefinition::Read(message));
    }
}

BENCHMARK(ReadCodex)->Name("Model/ReadCodex")->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Com::Brenmoor::Talvane
