// Command-line pieces that the window program and the windowless player share.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/scene/math.h"

// "480x800" as a size in whole points, each from 16 to 16384.
std::optional<engine::ivec2> ParseSize(const std::string& text);

// A CLI11 check for --size.
CLI::Validator SizeCheck();

// Routes the log: everything but debug lines to standard error, and with a file, every line (debug ones too) to it.
// False when the file cannot be written.
bool RouteLog(const std::string& debugLog);

// Parses; on a bad option prints one line naming the program and returns its exit code, 0 after --help.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);
