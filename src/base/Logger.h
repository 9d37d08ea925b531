#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "base/TypeName.h"

#include <exception>
#include <memory>

namespace Com::Brenmoor {

class ILogOutput;

/// What a class of the kit, the engine or the platform writes its log through.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Trace(std::string_view message) const = 0;
    virtual void Info(std::string_view message) const = 0;
    virtual void Debug(std::string_view message) const = 0;
    virtual void Warn(std::string_view message) const = 0;
    virtual void Error(std::string_view message) const = 0;
    virtual void Error(const std::exception& error) const = 0;
};

/// Hands every message that passes the level filter to the registered outputs; it writes nothing itself. Any thread
/// may use it.
class Logger {
public:
    /// A lower number is more severe.
    NAMED_MEMBER_ENUM(Tag, int, ERROR = 200, WARN = 300, INFO = 400, DEBUG = 500, TRACE = 600);

    /// The same logger for the same type, valid until the program ends.
    static const ILogger& GetLogger(const std::type_info& type);

    template <class T>
    static const ILogger& GetLogger() {
        return GetLogger(typeid(T));
    }

    static void Add(std::shared_ptr<ILogOutput> output);
    static void Remove(const std::shared_ptr<ILogOutput>& output);

    static bool IsEnabled(Tag level) { return level <= Tag::DEBUG; }
    static void Log(DateTime timeStamp, const TypeName& location, Tag level, std::string_view message);

    /// An exception as the log shows it: its type and its text.
    static std::string Describe(const std::exception& error);
};

/// A destination of the log. It is called from any thread, from several at once, and must not log in turn.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;

    virtual void Log(DateTime timeStamp, const TypeName& location, Logger::Tag level, std::string_view message) = 0;
};

} // namespace Com::Brenmoor
