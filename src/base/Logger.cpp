#include "base/Logger.h"

#include <map>
#include <mutex>
#include <typeindex>

namespace Com::Brenmoor {
namespace {

class ProxyLogger final : public ILogger {
public:
    explicit ProxyLogger(const std::type_info& type) : type(TypeName::Of(type)) {}

    void Trace(std::string_view message) const override { Write(Logger::Tag::TRACE, message); }
    void Info(std::string_view message) const override { Write(Logger::Tag::INFO, message); }
    void Debug(std::string_view message) const override { Write(Logger::Tag::DEBUG, message); }
    void Warn(std::string_view message) const override { Write(Logger::Tag::WARN, message); }
    void Error(std::string_view message) const override { Write(Logger::Tag::ERROR, message); }
    void Error(const std::exception& error) const override { Error(Logger::Describe(error)); }

private:
    void Write(Logger::Tag level, std::string_view message) const {
        Logger::Log(DateTime::UtcNow(), type, level, message);
    }

    TypeName type;
};

struct Registry {
    std::mutex mutex;
    std::map<std::type_index, ProxyLogger> loggers;
    std::vector<std::shared_ptr<ILogOutput>> outputs;
};

// Never destroyed, so that static objects and background threads can log until the very end.
Registry& TheRegistry() {
    static auto* const registry = new Registry;
    return *registry;
}

/// A copy, so that outputs are called without the lock and a registration never disturbs a running fan-out.
std::vector<std::shared_ptr<ILogOutput>> CurrentOutputs() {
    const std::scoped_lock lock(TheRegistry().mutex);
    return TheRegistry().outputs;
}

} // namespace

const ILogger& Logger::GetLogger(const std::type_info& type) {
    const std::scoped_lock lock(TheRegistry().mutex);
    return TheRegistry().loggers.try_emplace(type, type).first->second;
}

void Logger::Add(std::shared_ptr<ILogOutput> output) {
    const std::scoped_lock lock(TheRegistry().mutex);
    TheRegistry().outputs.push_back(std::move(output));
}

void Logger::Remove(const std::shared_ptr<ILogOutput>& output) {
    const std::scoped_lock lock(TheRegistry().mutex);
    std::erase(TheRegistry().outputs, output);
}

void Logger::Log(DateTime timeStamp, const TypeName& location, Tag level, std::string_view message) {
    if (!IsEnabled(level)) {
        return;
    }
    for (const auto& output : CurrentOutputs()) {
        output->Log(timeStamp, location, level, message);
    }
}

std::string Logger::Describe(const std::exception& error) {
    return TypeName::Of(typeid(error)).name + ": " + error.what();
}

} // namespace Com::Brenmoor
