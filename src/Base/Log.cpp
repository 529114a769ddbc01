/*
 * Sends each line to standard error if its level is high enough, then to the live hooks. The other
 * overloads all end in `Write`, which holds one process-wide lock for both steps, so lines from
 * different threads do not mix. A `Hook` adds and removes itself under the same lock.
 */
#include "Base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Orvak {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception.";
    }
}

namespace Log {
namespace {

struct Sinks {
    // Recursive, because a hook may log, or make or destroy a `Hook`, on the thread that already
    // holds the lock.
    std::recursive_mutex mutex;
    std::optional<LogLevel> consoleLevel = LogLevel::Warning;
    std::vector<std::weak_ptr<Hook::Callback>> hooks;
    bool insideHook = false;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

void Print(LogLevel level, std::string_view message) {
    // Indexed by `LogLevel`, so the order must match the enum.
    static constexpr std::array Names{"info", "warning", "error", "exception"};
    const std::string line = fmt::format("[{}] {}\n", Names[static_cast<std::size_t>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(LogLevel level, std::string_view message) {
    Sinks& sinks = TheSinks();
    const std::lock_guard lock(sinks.mutex);
    if (sinks.consoleLevel && level >= *sinks.consoleLevel) Print(level, message);
    // The lock is held while hooks run, so only the thread running them can find the flag set.
    // Without this return a hook that logs would call itself without end.
    if (sinks.insideHook) return;

    sinks.insideHook = true;
    // A copy, because a hook may add or remove hooks meanwhile; one that is destroyed no longer
    // locks and is skipped.
    for (const auto& weak : std::vector(sinks.hooks)) {
        try {
            if (const auto hook = weak.lock()) (*hook)(level, message);
        } catch (...) {
            Exception(std::current_exception());
        }
    }
    sinks.insideHook = false;
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(std::string_view message) {
    Write(LogLevel::Exception, message);
}

void Exception(const std::exception& error) {
    Exception(error.what());
}

void Exception(const std::exception_ptr& error) {
    Exception(MessageOf(error));
}

void SetConsoleLevel(std::optional<LogLevel> lowest) {
    const std::lock_guard lock(TheSinks().mutex);
    TheSinks().consoleLevel = lowest;
}

Hook::Hook(Callback callback) : _callback(std::make_shared<Callback>(std::move(callback))) {
    const std::lock_guard lock(TheSinks().mutex);
    TheSinks().hooks.push_back(_callback);
}

Hook::~Hook() {
    const std::lock_guard lock(TheSinks().mutex);
    std::erase_if(TheSinks().hooks, [this](const auto& hook) { return hook.lock() == _callback; });
}

} // namespace Log
} // namespace Orvak
