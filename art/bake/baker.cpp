/*
 * Bakes only the recipes that are out of date and reports on the run. Bake compares each selected
 * recipe's source hash and output files with the stamps of earlier runs and hands the outdated
 * ones to a BakeRun. Its workers take recipes from a common list, write the files and replace the
 * stamps. After all workers have joined, Bake saves the stamps for the next run and completes the
 * report.
 */
#include "art/bake/baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "art/bake/atomic_file.h"
#include "art/bake/source_hash.h"
#include "art/bake/stamps.h"

namespace art {
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool Selected(const Recipe& recipe, const std::string& only) {
    // A name also works as a prefix: "tree" selects both "tree" and "tree_old". An empty text
    // selects every recipe.
    return only.empty() || recipe.name == only || recipe.name.starts_with(only);
}

// Catches outputs deleted since the last bake, which the source hash cannot show. A stamp without
// files passes.
bool AllFilesPresent(const fs::path& outFolder, const Stamp& stamp) {
    return std::all_of(stamp.files.begin(), stamp.files.end(),
                       [&](const std::string& file) { return fs::exists(outFolder / file); });
}

uint64_t SizeOfFiles(const fs::path& outFolder, const std::vector<std::string>& files) {
    uint64_t bytes = 0;
    std::error_code error;
    for (const auto& file : files) {
        // With an error code a missing file does not throw; it simply adds nothing to the sum.
        const auto size = fs::file_size(outFolder / file, error);
        if (!error) bytes += size;
    }
    return bytes;
}

// Files that a recipe made before but makes no longer would otherwise shadow nothing and confuse everyone.
void RemoveStaleFiles(const fs::path& outFolder, const Stamp& before, const Stamp& now) {
    // With a and b before and b and c now, only a is removed. An empty second stamp removes all
    // the files of the first.
    for (const auto& file : before.files)
        if (std::find(now.files.begin(), now.files.end(), file) == now.files.end()) fs::remove(outFolder / file);
}

// The shared state of one bake: the work list, the stamps and the report, guarded by one lock.
class BakeRun {
public:
    // The options are kept by reference and the recipes by pointer, so both must outlive the run.
    BakeRun(const BakeOptions& options, std::vector<const Recipe*> work, Stamps stamps)
        : options_(options), work_(std::move(work)), stamps_(std::move(stamps)) {}

    void Worker() {
        // The atomic counter gives each index to one worker. With three recipes, 0, 1 and 2 are
        // handed out once each, and a worker that draws 3 or more stops.
        for (size_t index = next_++; index < work_.size(); index = next_++) BakeOne(*work_[index]);
    }

    // This and report() take no lock, so they may be used only once the workers have been joined.
    Stamps& stamps() { return stamps_; }
    BakeReport& report() { return report_; }

private:
    void BakeOne(const Recipe& recipe) {
        const auto start = Clock::now();
        try {
            // Hashed before baking: if a source changes during the bake, the stamp holds the older
            // hash and the next run bakes again.
            const std::string hash = HashSources(options_.artFolder, recipe.sources);
            Stamp stamp{hash, {}};
            const Files files = recipe.bake(options_.artFolder);
            uint64_t bytes = 0;
            for (const auto& [path, content] : files) {
                WriteFileAtomically(options_.outFolder / path, content);
                stamp.files.push_back(path);
                bytes += content.size();
            }
            // Reached only when every file is written. A recipe that throws earlier keeps its
            // previous stamp, so the new hash is not recorded.
            Finish(recipe.name, stamp,
                   fmt::format("{:<28} {:6.2f} s {:8.1f} KiB", recipe.name, SecondsSince(start), bytes / 1024.0));
        } catch (const std::exception& error) {
            // If Finish threw, unwinding has already released the lock, so taking it here cannot
            // block on this same thread.
            std::lock_guard lock(mutex_);
            report_.failed.push_back(recipe.name + ": " + error.what());
            Print(fmt::format("{:<28} FAILED: {}", recipe.name, error.what()));
        }
    }

    void Finish(const std::string& name, const Stamp& stamp, const std::string& line) {
        std::lock_guard lock(mutex_);
        // Must come before the new stamp replaces the old file list. For a recipe without a stamp,
        // the lookup creates an empty one and nothing is removed.
        RemoveStaleFiles(options_.outFolder, stamps_[name], stamp);
        stamps_[name] = stamp;
        report_.baked.push_back(name);
        Print(line);
    }

    // The caller must hold the lock, which guards the counter and keeps the print callback to one
    // call at a time, though on any worker's thread.
    void Print(const std::string& line) {
        ++printed_;
        if (options_.print) options_.print(fmt::format("[{}/{}] {}", printed_, work_.size(), line));
    }

    const BakeOptions& options_;
    std::vector<const Recipe*> work_;
    Stamps stamps_;
    BakeReport report_;
    std::atomic<size_t> next_ = 0;
    std::mutex mutex_;
    size_t printed_ = 0;
};

int JobCount(int requested, size_t work) {
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
    int jobs = requested > 0 ? requested : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more jobs than recipes, but at least one: 8 requested for 3 recipes gives 3, and an empty
    // list gives 1.
    return std::max(1, std::min(jobs, static_cast<int>(work)));
}

// A full bake forgets recipes that no longer exist and removes their files; a partial one keeps every stamp.
void ForgetRemovedRecipes(const std::vector<Recipe>& recipes, const BakeOptions& options, Stamps& stamps) {
    if (!options.only.empty()) return;
    std::set<std::string> names;
    for (const auto& recipe : recipes) names.insert(recipe.name);
    for (auto it = stamps.begin(); it != stamps.end();) {
        if (names.contains(it->first)) {
            ++it;
            continue;
        }
        RemoveStaleFiles(options.outFolder, it->second, {});
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = stamps.erase(it);
    }
}

// Two recipes that write the same file would overwrite each other in whichever order they happen to finish.
std::vector<std::string> SharedFiles(const Stamps& stamps) {
    std::map<std::string, std::string> owner;
    std::vector<std::string> clashes;
    for (const auto& [name, stamp] : stamps)
        for (const auto& file : stamp.files) {
            // emplace keeps an existing entry, so the first recipe seen stays the owner, and each
            // later writer of the file is reported against it.
            const auto [it, added] = owner.emplace(file, name);
            if (!added) clashes.push_back(fmt::format("{}: writes {}, as {} does", name, file, it->second));
        }
    return clashes;
}

}  // namespace

BakeReport Bake(const std::vector<Recipe>& recipes, const BakeOptions& options) {
    const auto start = Clock::now();
    fs::create_directories(options.outFolder);
    Stamps stamps = ReadStamps(options.outFolder);
    ForgetRemovedRecipes(recipes, options, stamps);

    std::vector<const Recipe*> work;
    std::vector<std::string> unchanged, selected;
    for (const auto& recipe : recipes) {
        if (!Selected(recipe, options.only)) continue;
        selected.push_back(recipe.name);
        const auto known = stamps.find(recipe.name);
        // Stays empty when hashing fails, which makes the recipe count as not fresh and sends it
        // to BakeOne, where the same hashing runs inside the error report.
        std::string hash;
        try {
            hash = HashSources(options.artFolder, recipe.sources);
        } catch (const std::exception&) {
            // Baking it reports the error with the recipe's name.
        }
        const bool fresh = known != stamps.end() && !hash.empty() && known->second.hash == hash &&
                           AllFilesPresent(options.outFolder, known->second);
        if (fresh)
            unchanged.push_back(recipe.name);
        else
            work.push_back(&recipe);
    }

    // The stamps move into the run; from here on they are reached through run.stamps().
    BakeRun run(options, work, std::move(stamps));
    std::vector<std::thread> threads;
    const int jobs = JobCount(options.jobs, work.size());
    // Starts at 1 because the calling thread works too: 4 jobs are 3 new threads and this one.
    for (int k = 1; k < jobs; ++k) threads.emplace_back([&] { run.Worker(); });
    run.Worker();
    for (auto& thread : threads) thread.join();

    // Written even when some recipes failed, so that the next run need not repeat those that
    // succeeded.
    WriteStamps(options.outFolder, run.stamps());
    BakeReport report = std::move(run.report());
    // Looks at all stamps, so it also finds a clash with a recipe that this run did not bake.
    for (const auto& clash : SharedFiles(run.stamps())) report.failed.push_back(clash);
    report.unchanged = unchanged;
    for (const auto& name : selected) {
        // A recipe that failed and was never baked before has no stamp, and adds nothing to the
        // total.
        const auto stamp = run.stamps().find(name);
        if (stamp != run.stamps().end()) report.totalBytes += SizeOfFiles(options.outFolder, stamp->second.files);
    }
    report.seconds = SecondsSince(start);
    return report;
}

}  // namespace art
