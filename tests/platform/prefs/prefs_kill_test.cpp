// A kill at any moment, even in the middle of a save, must leave exactly the last complete save.
#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/prefs_store.h"
#include "tests/platform/prefs/temp_folder.h"

namespace {

using engine::PrefsStore;

constexpr int kKeysOfEachType = 12;

// Every key of generation g holds a value made from g; texts change length so that rows move between pages, and
// the key "odd" exists only in odd generations so that deletions are part of a save too.
std::string TextOf(int generation, int key) {
    return std::string(1 + (generation * 7 + key) % 90, 'a' + key) + std::to_string(generation);
}

void WriteGeneration(PrefsStore& store, int generation) {
    for (int key = 0; key < kKeysOfEachType; ++key) {
        std::string suffix = std::to_string(key);
        store.SetInt("int" + suffix, generation * 100 + key);
        store.SetFloat("float" + suffix, static_cast<float>(generation) + 0.25f * static_cast<float>(key));
        store.SetString("text" + suffix, TextOf(generation, key));
    }
    if (generation % 2)
        store.SetInt("odd", generation);
    else
        store.DeleteKey("odd");
    store.SetInt("generation", generation);
}

// The first key that does not belong to the store's generation, or empty when all of them do. Generation 0 is a
// store that was never saved: then no key may exist.
std::string FirstStray(const PrefsStore& store, int generation) {
    auto stray = [&](const std::string& key, bool ok) { return ok ? std::string() : key; };
    std::string found;
    for (int key = 0; key < kKeysOfEachType && found.empty(); ++key) {
        std::string suffix = std::to_string(key);
        if (generation == 0) {
            found = stray("int" + suffix, !store.HasKey("int" + suffix) && !store.HasKey("float" + suffix) &&
                                              !store.HasKey("text" + suffix));
            continue;
        }
        found = stray("int" + suffix, store.GetInt("int" + suffix, -1) == generation * 100 + key);
        if (found.empty()) {
            found = stray("float" + suffix, store.GetFloat("float" + suffix, -1.0f) ==
                                                static_cast<float>(generation) + 0.25f * static_cast<float>(key));
        }
        if (found.empty()) found = stray("text" + suffix, store.GetString("text" + suffix) == TextOf(generation, key));
    }
    if (found.empty())
        found = stray("odd", generation % 2 ? store.GetInt("odd", -1) == generation : !store.HasKey("odd"));
    return found;
}

// The child: saves one generation after another until it is killed. It tells the parent the generation it found,
// once the store is open, and then each one whose Save returned, so that the parent knows which saves were promised.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int promises) {
    engine::PrefsOpening opening = PrefsStore::Open(folder, [](std::string_view) {});
    if (!opening.store) _exit(3);
    for (int generation = opening.store->GetInt("generation");; ++generation) {
        if (generation > 0) {
            WriteGeneration(*opening.store, generation);
            if (!opening.store->Save()) _exit(4);
        }
        if (write(promises, &generation, sizeof generation) != sizeof generation) _exit(5);
    }
}

// Reads `count` promises, however the pipe splits them; the last one, or -1 when the child stopped first.
int ReadPromises(int promises, int count) {
    int generation = -1;
    for (int i = 0; i < count; i++) {
        if (read(promises, &generation, sizeof generation) != sizeof generation) return -1;
    }
    return generation;
}

int LastPromise(int promises, int before) {
    int generation = 0;
    while (read(promises, &generation, sizeof generation) == sizeof generation) before = generation;
    return before;
}

TEST(PrefsKill, EveryKillLeavesOneWholeSave) {
    tests::TempFolder folder;
    std::mt19937 random(20261229);
    // Most kills are timed from the moment the child has opened the store, so that they land among its saves however
    // slow starting a process is; one in eight is timed from the fork, to land while the store opens.
    std::uniform_int_distribution<int> delay_us(0, 4000);
    std::bernoulli_distribution during_opening(1.0 / 8);
    int promised = 0, found = 0, caught_between = 0;

    for (int kill_number = 0; kill_number < 200; ++kill_number) {
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            SaveUntilKilled(folder.Path(), pipe_ends[1]);
        }
        close(pipe_ends[1]);
        // Waiting for the open store and then for one finished save keeps the kills among the saves however busy
        // the machine is.
        int seen = found;
        if (!during_opening(random)) {
            seen = ReadPromises(pipe_ends[0], 2);
            if (seen < 0) ADD_FAILURE() << "the child could not open the store and save";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself with code " << WEXITSTATUS(status);
        promised = LastPromise(pipe_ends[0], std::max(seen, found));
        close(pipe_ends[0]);

        // Opening also shows that the dead child's lock on the folder is gone.
        engine::PrefsOpening opening = PrefsStore::Open(folder.Path());
        ASSERT_TRUE(opening.store) << opening.error;
        int generation = opening.store->GetInt("generation");
        ASSERT_EQ(FirstStray(*opening.store, generation), "")
            << "generation " << generation << ", kill " << kill_number;
        // A save that returned is never lost; the one under way when the kill came may or may not have landed.
        ASSERT_GE(generation, promised) << "kill " << kill_number;
        ASSERT_LE(generation, promised + 1) << "kill " << kill_number;
        caught_between += generation == promised + 1;
        found = generation;
    }
    RecordProperty("saves", found);
    RecordProperty("killsAfterCommitBeforeReturn", caught_between);
    // Typically one to four saves a kill; far fewer would mean the kills never reached the saves.
    EXPECT_GT(found, 50) << "too few saves ran for the kills to land among them";
}

}  // namespace
