// The engine's log. Diagnostics of the game and the engine go here; a host may route them to a file or a console.
//
// Errors are counted: a run of the windowless player fails when any error was logged, so an error is only for
// something that is wrong, never for a state the game expects.
#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    // Debug lines are dropped unless verbose; the rest always reach the sink (standard error by default).
    static void SetSink(Sink sink);
    static void SetVerbose(bool verbose);
    static bool verbose();

    static void Write(LogLevel level, const std::string& text);
    static int errorCount();
    static void ResetErrorCount();

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        if (verbose()) Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
};

}  // namespace engine
