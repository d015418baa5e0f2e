/*
 * Checks the command line and sets up the log for the programs that share it. SizeCheck wraps
 * ParseSize, so a text that passes the option check also parses later.
 */
#include "app/command_line.h"

#include <cstdio>
#include <memory>
#include <regex>

#include <fmt/format.h>

#include "platform/scene/log.h"

std::optional<engine::ivec2> ParseSize(const std::string& text) {
    // At most five digits keep stoi from overflowing. "5x800" fails here, while "10x800" matches
    // and fails the range check below.
    static const std::regex pattern("([0-9]{2,5})x([0-9]{2,5})");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return std::nullopt;
    engine::ivec2 size{std::stoi(m[1]), std::stoi(m[2])};
    if (size.x < 16 || size.y < 16 || size.x > 16384 || size.y > 16384) return std::nullopt;
    return size;
}

CLI::Validator SizeCheck() {
    return CLI::Validator(
        [](std::string& text) {
            return ParseSize(text) ? std::string() : "a size is WIDTHxHEIGHT, such as 480x800, not " + text;
        },
        "WxH");
}

bool RouteLog(const std::string& debugLog) {
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::shared_ptr<FILE> file;
    if (!debugLog.empty()) {
        file.reset(std::fopen(debugLog.c_str(), "w"), [](FILE* f) { std::fclose(f); });
        if (!file) return false;
        engine::Log::SetVerbose(true);
    }
    // The sink holds its own share of the file, which therefore stays open after RouteLog returns.
    engine::Log::SetSink([file](engine::LogLevel level, const std::string& text) {
        // The level is used as an index, so the names must keep the order of LogLevel's values.
        const char* name = names[int(level)];
        if (level != engine::LogLevel::Debug) fmt::print(stderr, "{}: {}\n", name, text);
        if (file) {
            fmt::print(file.get(), "{}: {}\n", name, text);
            std::fflush(file.get());  // so that a watcher sees each line as it comes
        }
    });
    return true;
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        // Both help exceptions derive from ParseError, so their handlers must come before the
        // general one, or --help would count as a bad option.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "{}: {} (--help lists the options)\n", app.get_name(), e.what());
        return 2;
    }
    return std::nullopt;
}
