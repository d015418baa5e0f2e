/*
 * Checks a preferences store from the outside: values set through its typed setters are saved, the
 * store is closed, and a second one opened on the same folder must give them back. Tests that need
 * a file go through OpenIn and keep the first store in an inner block, so that it is gone before
 * the reopen. The rest build a store in memory, some with a Logged sink that collects the lines
 * the store reports.
 */
#include "platform/prefs/prefs_store.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/platform/prefs/temp_folder.h"

namespace {

using engine::PrefsStore;
using engine::PrefsType;
using engine::PrefsValue;

// The sink holds a pointer to this object, so declare it before the store that logs into it and do
// not move or copy it afterwards.
struct Logged {
    std::vector<std::string> lines;
    // The line is copied into a string, since a string_view need not stay valid after the call.
    PrefsStore::Log Sink() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

PrefsStore OpenIn(
    const tests::TempFolder& folder, PrefsStore::Log log = [](std::string_view) {}) {
    engine::PrefsOpening opening = PrefsStore::Open(folder.Path(), std::move(log));
    EXPECT_TRUE(opening.store) << opening.error;
    return std::move(*opening.store);
}

// Picks the setter from the type the variant holds at run time, so that one table can drive all
// three.
void Set(PrefsStore& store, const std::string& key, const PrefsValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // decay_t strips the const reference from v's type; without it none of the three
            // comparisons would match and nothing would be stored.
            if constexpr (std::is_same_v<T, int>) store.SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
        },
        value);
}

// Reads key as the type it is expected to hold, with a default that no case stores.
PrefsValue Read(const PrefsStore& store, const std::string& key, const PrefsValue& like) {
    // The defaults are chosen so that a key lost on the way shows up as a wrong value. The text
    // default is "absent" rather than empty, because one case stores an empty text.
    switch (engine::TypeOf(like)) {
        case PrefsType::Int: return store.GetInt(key, -7);
        case PrefsType::Float: return store.GetFloat(key, -7.0f);
        case PrefsType::Text: return store.GetString(key, "absent");
    }
    return {};
}

// Values at the edges of each type, and keys and texts that would break SQL pasted together from strings.
const std::vector<std::pair<std::string, PrefsValue>> kCases = {
    {"EnergyNum", 8},
    {"min", std::numeric_limits<int>::min()},
    {"max", std::numeric_limits<int>::max()},
    {"SoundVol", 0.1f},
    {"negative zero", -0.0f},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"huge", std::numeric_limits<float>::max()},
    {"infinite", std::numeric_limits<float>::infinity()},
    {"StartTime", std::string("1798555833")},
    {"empty", std::string()},
    {"it's'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs; --")},
    {"", std::string("an empty key")},
    {"naïve ключ 鍵", std::string("wrapped [b]bold[-] ☃")},
    {"nul", std::string("before\0after", 12)},
};

// Floats are compared by their bits, because -0.0f == 0.0f is true and a lost sign would pass
// unnoticed. The index check comes first, so std::get below cannot meet another type.
bool SameBits(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<float>(&a))
        return std::bit_cast<unsigned>(*x) == std::bit_cast<unsigned>(std::get<float>(b));
    return a == b;
}

TEST(PrefsStore, EveryTypeSurvivesAReopenExactly) {
    tests::TempFolder folder;
    {
        // The inner block destroys this store before the next one opens, so the values read later
        // come from the folder and not from memory.
        PrefsStore store = OpenIn(folder);
        for (const auto& [key, value] : kCases) Set(store, key, value);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PrefsStore store = OpenIn(folder);
    for (const auto& [key, value] : kCases) {
        EXPECT_EQ(store.TypeOf(key), engine::TypeOf(value)) << key;
        EXPECT_TRUE(SameBits(Read(store, key, value), value)) << key;
    }
}

TEST(PrefsStore, OnlySavedChangesReachTheFile) {
    tests::TempFolder folder;
    {
        PrefsStore store = OpenIn(folder);
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        store.SetInt("changed", 3);
        ASSERT_TRUE(store.Save());
        // The second save carries a deletion, a change of type from integer to text and a new key
        // together, on top of rows that the first save wrote.
        store.DeleteKey("deleted");
        store.SetString("changed", "three");
        store.SetInt("new", 4);
        ASSERT_TRUE(store.Save());
        // Seen at once in memory, but never saved.
        store.SetInt("unsaved", 5);
        // "kept" was saved as 1 and is now 6 in memory only. Reading 1 after the reopen shows that
        // closing a store does not save it.
        store.SetInt("kept", 6);
        EXPECT_EQ(store.GetInt("unsaved"), 5);
        EXPECT_EQ(store.GetInt("kept"), 6);
    }
    PrefsStore store = OpenIn(folder);
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetString("changed"), "three");
    EXPECT_EQ(store.GetInt("new"), 4);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST(PrefsStore, DeleteAllClearsTheFileButKeepsLaterWrites) {
    tests::TempFolder folder;
    {
        PrefsStore store = OpenIn(folder);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        // Written after DeleteAll but before the save, so the save has to clear first and write
        // second: "b" must come back as 3, neither missing nor 2.
        store.SetInt("b", 3);
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store = OpenIn(folder);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 3);
}

// The game logs a wrong-type read and carries on with the key's default; the key itself must survive it.
TEST(PrefsStore, AWrongTypeReadGivesTheDefaultAndSaysSo) {
    Logged logged;
    PrefsStore store(logged.Sink());
    store.SetInt("CashNum", 250);
    store.SetFloat("SoundVol", 0.25f);
    store.SetString("StartTime", "1798555833");

    EXPECT_EQ(store.GetFloat("CashNum", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("SoundVol", "x"), "x");
    EXPECT_EQ(store.GetInt("StartTime", 9), 9);
    // An ASSERT, because the lines below index into the vector.
    ASSERT_EQ(logged.lines.size(), 3u);
    EXPECT_NE(logged.lines[0].find("\"CashNum\" holds an integer, not a float"), std::string::npos) << logged.lines[0];
    EXPECT_NE(logged.lines[2].find("\"StartTime\" holds a text, not an integer"), std::string::npos) << logged.lines[2];

    EXPECT_EQ(store.TypeOf("CashNum"), PrefsType::Int);
    EXPECT_EQ(store.GetInt("CashNum"), 250);
    EXPECT_EQ(store.GetFloat("SoundVol"), 0.25f);
    EXPECT_EQ(store.TypeOf("missing"), std::nullopt);
    // An absent key is no fault: the game reads counters that way on purpose.
    EXPECT_EQ(store.GetInt("TodayCTNum"), 0);
    EXPECT_EQ(logged.lines.size(), 3u);
}

TEST(PrefsStore, NaNIsRefusedAndTheKeyKeepsItsValue) {
    Logged logged;
    PrefsStore store(logged.Sink());
    store.SetFloat("MusicVol", 0.5f);
    store.SetFloat("MusicVol", std::nanf(""));
    // The earlier 0.5 must stay, and the refusal is logged exactly once.
    EXPECT_EQ(store.GetFloat("MusicVol"), 0.5f);
    EXPECT_EQ(logged.lines.size(), 1u);
}

TEST(PrefsStore, InMemoryStoreHasNoFileAndAlwaysSaves) {
    PrefsStore store;
    store.SetInt("EnergyNum", 7);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("EnergyNum"), 7);
    EXPECT_TRUE(store.FilePath().empty());
}

// Writing what is already there changes nothing, so the game's save after every write costs nothing then.
TEST(PrefsStore, RewritingTheSameValueLeavesNothingToSave) {
    PrefsStore store;
    store.SetInt("a", 1);
    store.SetFloat("f", 0.0f);
    store.Save();
    store.SetInt("a", 1);
    store.DeleteKey("absent");
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Equal to the stored 0.0f by ==, yet it must count as a change, as the sign would otherwise
    // never reach the file.
    store.SetFloat("f", -0.0f);
    EXPECT_TRUE(store.HasUnsavedChanges());
}

}  // namespace
