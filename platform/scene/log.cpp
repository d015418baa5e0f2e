/*
 * Routes every written line to one process-wide sink, or to standard error while no sink is set,
 * and counts the errors among them. The state is made on first use, so code that logs during
 * static initialisation finds it ready.
 */
#include "platform/scene/log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    Log::Sink sink;
    bool verbose = false;
    int errors = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
bool Log::verbose() { return State().verbose; }
int Log::errorCount() { return State().errors; }
void Log::ResetErrorCount() { State().errors = 0; }

void Log::Write(LogLevel level, const std::string& text) {
    // Counted before the sink runs, so a sink that reads errorCount() finds this error included.
    if (level == LogLevel::Error) State().errors++;
    if (State().sink) {
        State().sink(level, text);
    } else {
        std::fprintf(stderr, "%s: %s\n", Prefix(level), text.c_str());
    }
}

}  // namespace engine
