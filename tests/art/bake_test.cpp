// The baker's promises: it bakes what changed and nothing else, the same bytes every time, and keeps going
// past a broken recipe.
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>
#include <unistd.h>

#include "art/bake/baker.h"
#include "art/bake/stamps.h"

namespace art {
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string. Binary mode keeps the bytes as they are,
// which the comparisons between bakes need.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so a bake started next sees the
    // whole text.
    std::ofstream(path, std::ios::binary) << text;
}

// Two recipes over a small art folder: "letters" is made from letters/ and common/, "numbers" from numbers/.
// Each bake counts its calls and copies its sources into a file, so the output shows which sources it read.
class BakeTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name give each test a folder of its own; anything left
        // there by an earlier run is removed first.
        root_ = fs::temp_directory_path() / ("bake_test_" + std::to_string(getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        art_ = root_ / "art";
        out_ = root_ / "out";
        Write(art_ / "letters/a.txt", "alpha");
        Write(art_ / "letters/deep/b.txt", "beta");
        Write(art_ / "common/palette.txt", "teal");
        Write(art_ / "numbers/one.txt", "1");
        // A recipe has a name, its source folders and its bake function. "letters" owns the whole
        // letters folder but reads only a.txt from it, so an edit to deep/b.txt makes it bake
        // again with the same output.
        recipes_ = {
            {"text/letters", {"letters", "common"}, Counting("letters", {"letters/a.txt", "common/palette.txt"})},
            {"text/numbers", {"numbers"}, Counting("numbers", {"numbers/one.txt"})},
        };
    }
    void TearDown() override { fs::remove_all(root_); }

    std::function<Files(const fs::path&)> Counting(const std::string& name, std::vector<std::string> inputs) {
        // Name and inputs are copied into the function because it outlives this call; the fixture
        // is reached through `this` and outlives the recipes it holds.
        return [this, name, inputs](const fs::path& artFolder) {
            ++calls_[name];
            std::string content;
            for (const auto& input : inputs) content += Read(artFolder / input) + ";";
            // Two outputs a recipe let a test lose or drop one while the other stays. For
            // "alpha;teal;" the .len file holds 11.
            return Files{{"text/" + name + ".txt", content}, {"text/" + name + ".len", std::to_string(content.size())}};
        };
    }

    // An empty `only` bakes every recipe that is due.
    BakeReport Run(const fs::path& out, int jobs = 2, std::string only = "") {
        BakeOptions options{art_, out, jobs, std::move(only), nullptr};
        return Bake(recipes_, options);
    }

    fs::path root_, art_, out_;
    std::vector<Recipe> recipes_;
    std::map<std::string, std::atomic<int>> calls_;
};

TEST_F(BakeTest, BakesOnlyWhatChanged) {
    EXPECT_EQ(Run(out_).baked.size(), 2u);
    EXPECT_EQ(Read(out_ / "text/letters.txt"), "alpha;teal;");

    const BakeReport again = Run(out_);
    EXPECT_TRUE(again.baked.empty());
    EXPECT_EQ(again.unchanged.size(), 2u);
    // Nothing was baked in this run, so the total has to include output that was kept.
    EXPECT_GT(again.totalBytes, 0u);

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> rebaked;
    };
    // The cases build on each other and must stay in this order: every change is measured against
    // the bake before it, and the removed file is the one that an earlier case added.
    const std::vector<Case> cases = {
        {"an edited file", [&] { Write(art_ / "letters/a.txt", "ALPHA"); }, {"text/letters"}},
        {"a file deep in a folder", [&] { Write(art_ / "letters/deep/b.txt", "BETA"); }, {"text/letters"}},
        {"a new file in a shared folder", [&] { Write(art_ / "common/extra.txt", "x"); }, {"text/letters"}},
        {"a removed file", [&] { fs::remove(art_ / "common/extra.txt"); }, {"text/letters"}},
        {"a lost output", [&] { fs::remove(out_ / "text/numbers.len"); }, {"text/numbers"}},
        {"a file outside every recipe", [&] { Write(art_ / "notes.md", "hello"); }, {}},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(Run(out_).baked, c.rebaked) << c.what;
    }
    EXPECT_EQ(Read(out_ / "text/letters.txt"), "ALPHA;teal;");
    EXPECT_TRUE(fs::exists(out_ / "text/numbers.len"));
    // One first bake and four cases that touch its sources make 5; "numbers" has its first bake
    // and the one for its lost output.
    EXPECT_EQ(calls_["letters"], 5);
    EXPECT_EQ(calls_["numbers"], 2);
}

TEST_F(BakeTest, SameBytesWhateverTheJobCount) {
    // Each run has its own output folder, so neither finds earlier work and both bake everything.
    Run(root_ / "one", 1);
    Run(root_ / "many", 8);
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "one")) {
        if (!entry.is_regular_file()) continue;
        const fs::path twin = root_ / "many" / fs::relative(entry.path(), root_ / "one");
        // A missing twin reads as empty, which differs from a file that has content.
        EXPECT_EQ(Read(entry.path()), Read(twin)) << twin;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "left behind: " << entry.path();
}

TEST_F(BakeTest, OnlyBakesTheNamedRecipes) {
    EXPECT_EQ(Run(out_, 2, "text/numbers").baked, std::vector<std::string>{"text/numbers"});
    EXPECT_FALSE(fs::exists(out_ / "text/letters.txt"));
    // Both names match "text/", but "numbers" is still up to date from the run above, so only
    // "letters" is baked.
    EXPECT_EQ(Run(out_, 2, "text/").baked, std::vector<std::string>{"text/letters"});
    // A partial bake keeps the stamps of the recipes that it left out.
    EXPECT_EQ(ReadStamps(out_).size(), 2u);
}

TEST_F(BakeTest, ABrokenRecipeFailsAloneAndIsTriedAgain) {
    bool broken = true;
    // The flag is captured by reference, so clearing it later mends the recipe without touching
    // its sources.
    recipes_.push_back({"text/broken", {"numbers"}, [&](const fs::path&) -> Files {
                            if (broken) throw std::runtime_error("no ink");
                            return {{"text/broken.txt", "fixed"}};
                        }});
    // Its function would succeed; the recipe fails because its source folder does not exist.
    recipes_.push_back({"text/misnamed", {"nowhere"}, [](const fs::path&) { return Files{}; }});

    const BakeReport first = Run(out_);
    EXPECT_EQ(first.baked.size(), 2u);
    ASSERT_EQ(first.failed.size(), 2u);
    // Joined, so that the order of the two failures does not matter.
    const std::string failures = first.failed[0] + first.failed[1];
    EXPECT_NE(failures.find("no ink"), std::string::npos);
    EXPECT_NE(failures.find("nowhere"), std::string::npos);
    // No stamp is kept for a failure. That is what brings the recipe back in the second run, when
    // its sources are still the same.
    EXPECT_FALSE(ReadStamps(out_).contains("text/broken"));

    broken = false;
    const BakeReport second = Run(out_);
    EXPECT_EQ(second.baked, std::vector<std::string>{"text/broken"});
    EXPECT_EQ(second.failed.size(), 1u);  // the misnamed source stays an error
}

TEST_F(BakeTest, TwoRecipesMayNotWriteOneFile) {
    recipes_.push_back({"text/copycat", {"numbers"}, [](const fs::path&) {
                            return Files{{"text/numbers.txt", "me too"}};
                        }});
    const BakeReport report = Run(out_);
    // The clash fails one recipe, not both. Which of them is left open; the message has to name
    // the disputed file.
    ASSERT_EQ(report.failed.size(), 1u);
    EXPECT_NE(report.failed[0].find("text/numbers.txt"), std::string::npos);
}

TEST_F(BakeTest, RemovesFilesThatNoRecipeMakesAnyMore) {
    Run(out_);
    recipes_[0].bake = [](const fs::path&) { return Files{{"text/letters.txt", "only this"}}; };
    // The edit makes "letters" due again, so the replaced function runs. It no longer returns
    // letters.len, and the old file has to go.
    Write(art_ / "letters/a.txt", "changed");
    Run(out_);
    EXPECT_TRUE(fs::exists(out_ / "text/letters.txt"));
    EXPECT_FALSE(fs::exists(out_ / "text/letters.len"));

    // This takes "numbers" off the list. Unlike a recipe merely left out by `only`, one that is no
    // longer listed loses its files and its stamp.
    recipes_.pop_back();
    Run(out_);
    EXPECT_FALSE(fs::exists(out_ / "text/numbers.txt"));
    EXPECT_FALSE(ReadStamps(out_).contains("text/numbers"));
}

}  // namespace
}  // namespace art
