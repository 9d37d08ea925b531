#pragma once

#include "base/Logger.h"

#include <string_view>

/// Lines for developers. Unless the build defines DEBUG_LOGGING, neither the call nor its message is evaluated.
#define LOG_DEBUG(logger, ...) TALVANE_DEVELOPMENT_LOG((logger).Debug(__VA_ARGS__))
#define LOG_INFO(logger, ...) TALVANE_DEVELOPMENT_LOG((logger).Info(__VA_ARGS__))

#ifdef DEBUG_LOGGING
#define TALVANE_DEVELOPMENT_LOG(call) call
#else
#define TALVANE_DEVELOPMENT_LOG(call) (false ? call : void())
#endif

namespace Com::Brenmoor::Talvane {

/// The log of one class of the game, usable from any thread:
///
///     const StrippingLogger log = StrippingLogger::Create<FleetWindow>();
class StrippingLogger {
public:
    static constexpr StrippingLogger Create(const std::type_info& type) { return StrippingLogger(type); }

    template <class T>
    static constexpr StrippingLogger Create() {
        return Create(typeid(T));
    }

    void InfoAlways(std::string_view message) const { Write(Logger::Tag::INFO, message); }
    void Warn(std::string_view message) const { Write(Logger::Tag::WARN, message); }
    void Warn(const std::exception& error) const { Warn(Logger::Describe(error)); }
    void Error(std::string_view message) const { Write(Logger::Tag::ERROR, message); }
    void Error(const std::exception& error) const { Error(Logger::Describe(error)); }

    /// Call these through LOG_DEBUG and LOG_INFO.
    void Debug(std::string_view message) const { Write(Logger::Tag::DEBUG, message); }
    void Debug(const std::exception& error) const { Debug(Logger::Describe(error)); }
    void Info(std::string_view message) const { InfoAlways(message); }

private:
    constexpr explicit StrippingLogger(const std::type_info& type) : type(&type) {}

    void Write(Logger::Tag level, std::string_view message) const;

    const std::type_info* type;
};

} // namespace Com::Brenmoor::Talvane
