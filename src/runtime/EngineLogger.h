#pragma once

#include "base/Logger.h"

namespace Com::Brenmoor::Talvane {

/// The client's one log sink. It formats a line on whichever thread logs it, and writes it to the console on the main
/// thread.
class EngineLogger final : public ILogOutput {
public:
    /// Registers the sink with the kit's Logger and takes the calling thread as the main one. Later calls in the
    /// same run do nothing; the sink goes when the run quits.
    static void Init();
    static bool IsInited();
    /// The sink never turns itself off.
    static constexpr bool Enabled() { return true; }

    /// A line from another thread, or from before Init, waits for the scheduler's next drain.
    static void LogToEngine(DateTime timeStamp, const TypeName& location, Logger::Tag level, std::string_view message);
    static void LogToEngine(DateTime timeStamp, std::string_view location, Logger::Tag level, std::string_view message);

    static std::string Line(DateTime timeStamp, std::string_view location, Logger::Tag level, std::string_view message);

    void Log(DateTime timeStamp, const TypeName& location, Logger::Tag level, std::string_view message) override;

private:
    static void LogNow(std::string_view line, Logger::Tag level);
};

} // namespace Com::Brenmoor::Talvane
