// bake ART_DIR OUT_DIR [--jobs N] [--only NAME]
//
// Turns the sources under ART_DIR into the files that the game loads, into OUT_DIR. Only recipes whose sources
// changed since the last bake into OUT_DIR run again. Exits with 1 if any recipe failed.
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "art/bake/baker.h"

int main(int argc, char** argv) {
    art::BakeOptions options;
    CLI::App app("Bakes the game's models, sprites and sounds from their sources");
    app.add_option("ART_DIR", options.artFolder, "the art sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT_DIR", options.outFolder, "where the baked files go")->required();
    app.add_option("--jobs", options.jobs, "recipes baked at once (default: one a hardware thread)");
    app.add_option("--only", options.only, "bake only this recipe, or the recipes whose names start so");
    CLI11_PARSE(app, argc, argv);

    options.print = [](const std::string& line) {
        std::puts(line.c_str());
        std::fflush(stdout);
    };
    const art::BakeReport report = art::Bake(art::AllRecipes(), options);

    for (const auto& failure : report.failed) std::fprintf(stderr, "bake: %s\n", failure.c_str());
    std::puts(fmt::format("bake: {} baked, {} unchanged, {} failed in {:.1f} s; {:.2f} MiB in {}", report.baked.size(),
                          report.unchanged.size(), report.failed.size(), report.seconds,
                          report.totalBytes / (1024.0 * 1024.0), options.outFolder.string())
                  .c_str());
    return report.failed.empty() ? 0 : 1;
}
