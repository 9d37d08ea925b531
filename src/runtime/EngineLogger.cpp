#include "runtime/EngineLogger.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "platform/Console.h"
#include "runtime/CoroutineSurrigate.h"

#include <atomic>
#include <thread>

namespace Com::Brenmoor::Talvane {
namespace {

std::atomic<std::thread::id> mainThread;
std::atomic<bool> inited = false;
std::shared_ptr<EngineLogger> sink;

} // namespace

void EngineLogger::Init() {
    if (IsInited()) {
        return;
    }
    mainThread = std::this_thread::get_id();
    inited = true;
    sink = std::make_shared<EngineLogger>();
    Logger::Add(sink);
    // The sink belongs to this run: a run that follows in the same process holds its early lines back for its own
    // first frame, as the first run did.
    static const Subscription endsWithTheRun = Application::OnQuitting.Add([] {
        Logger::Remove(sink);
        sink = nullptr;
        inited = false;
    });
}

bool EngineLogger::IsInited() {
    return inited.load();
}

void EngineLogger::LogToEngine(DateTime timeStamp, const TypeName& location, Logger::Tag level,
                               std::string_view message) {
    LogToEngine(timeStamp, location.nameSpace + " / " + location.name, level, message);
}

void EngineLogger::LogToEngine(DateTime timeStamp, std::string_view location, Logger::Tag level,
                               std::string_view message) {
    std::string line = Line(timeStamp, location, level, message);
    // Once the run is quitting no frame is left to drain what waits, so its last lines are written as they come.
    if (std::this_thread::get_id() == mainThread.load() && (inited.load() || Application::IsQuitting())) {
        LogNow(line, level);
    } else {
        CoroutineSurrigate::CallOnMainThread([line = std::move(line), level] { LogNow(line, level); });
    }
}

std::string EngineLogger::Line(DateTime timeStamp, std::string_view location, Logger::Tag level,
                               std::string_view message) {
    return Format("[{0:yyyy-MM-dd HH:mm:ss}] | {1} | {2} | {3}", timeStamp, location, level, message);
}

void EngineLogger::Log(DateTime timeStamp, const TypeName& location, Logger::Tag level, std::string_view message) {
    LogToEngine(timeStamp, location, level, message);
}

void EngineLogger::LogNow(std::string_view line, Logger::Tag level) {
    if (level == Logger::Tag::ERROR) {
        Console::Error(line);
    } else if (level == Logger::Tag::WARN) {
        Console::Warning(line);
    } else {
        Console::Info(line);
    }
}

} // namespace Com::Brenmoor::Talvane
