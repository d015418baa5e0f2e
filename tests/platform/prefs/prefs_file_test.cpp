// The store against its file: unreadable files, failing disks and a second copy on the same folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/prefs_store.h"
#include "tests/platform/prefs/full_disk.h"
#include "tests/platform/prefs/temp_folder.h"

namespace {

using engine::PrefsStore;

struct Logged {
    std::string all;
    // The sink points back at this record, so the record has to outlive the store, which still
    // logs when a later save fails.
    PrefsStore::Log Sink() {
        return [this](std::string_view line) { (all += line) += '\n'; };
    }
};

// Runs SQL on a database of our own making, through SQLite's own file layer whatever a test has put in its place.
void Sql(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix"), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// What the file holds now, as a reader other than the store sees it: "key=value " for each row, in SQL's notation.
std::string Rows(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string rows;
    // A file that cannot be opened gives an empty string, the same as an empty table.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
        // quote() keeps the kinds of value apart: a blob shows as X'00FF', a null as NULL, and
        // text would stand in quotes. The order by key makes the result fit for comparing as one
        // string.
        sqlite3_exec(
            db, "SELECT key || '=' || quote(value) FROM prefs ORDER BY key",
            [](void* out, int, char** values, char**) {
                (*static_cast<std::string*>(out) += values[0]) += ' ';
                // Any other value would stop the query after this row.
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

std::vector<std::filesystem::path> AsideFiles(const tests::TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::string name = entry.path().filename().string();
        // A log moved aside carries the database's new name plus its suffix; skipping it makes the
        // count one per database.
        if (name.starts_with("prefs.db.unreadable-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A store with enough rows to fill several pages, closed so that all of it sits in the database file.
void MakeFullStore(const tests::TempFolder& folder) {
    engine::PrefsOpening opening = PrefsStore::Open(folder.Path(), [](std::string_view) {});
    ASSERT_TRUE(opening.store);
    // The values alone come to 400 x 40 = 16,000 bytes, more than the three pages of 4096 that the
    // damaging code asks for.
    for (int i = 0; i < 400; ++i) opening.store->SetString("key" + std::to_string(i), std::string(40, 'x'));
    ASSERT_TRUE(opening.store->Save());
}

// Writes over most of the second page, where the table's first rows are.
void Scribble(const std::filesystem::path& path) {
    std::string bytes = tests::ReadBytes(path);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // The first page, with the file's header and the schema, is left whole, so the file still
    // passes for a database and the damage shows only when the rows are read.
    for (size_t i = 4096 + 8; i < 4096 + 600; ++i) bytes[i] = static_cast<char>(i * 7);
    tests::WriteBytes(path, bytes);
}

struct Unreadable {
    const char* name;
    // Fills an empty folder with a "prefs.db" that the store must refuse.
    std::function<void(const tests::TempFolder&)> make;
    const char* reason;  // part of the message
};

// gtest finds this by its name and uses it to show the parameter; otherwise it would print the
// struct's raw bytes.
void PrintTo(const Unreadable& unreadable, std::ostream* out) { *out << unreadable.name; }

class UnreadableFile : public testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, IsMovedAsideWholeAndTheStoreStartsAfresh) {
    tests::TempFolder folder;
    GetParam().make(folder);
    std::map<std::string, std::string> found;  // by suffix: the database and its log, when there is one
    // Read before the store opens, as the comparison below needs the bytes as they were found.
    for (std::string suffix : {"", "-wal"}) {
        if (std::filesystem::exists(folder / ("prefs.db" + suffix)))
            found[suffix] = tests::ReadBytes(folder / ("prefs.db" + suffix));
    }

    Logged logged;
    engine::PrefsOpening opening = PrefsStore::Open(folder.Path(), logged.Sink());
    ASSERT_TRUE(opening.store) << opening.error;
    // Several of the cases contain a "key1", so finding it would mean that old rows were carried
    // over.
    EXPECT_FALSE(opening.store->HasKey("key1"));
    EXPECT_NE(logged.all.find(GetParam().reason), std::string::npos) << logged.all;

    std::vector<std::filesystem::path> aside = AsideFiles(folder);
    ASSERT_EQ(aside.size(), 1u);
    // The log must name the new path, or the player could not find the old saves.
    EXPECT_NE(logged.all.find(aside[0].string()), std::string::npos) << logged.all;
    for (const auto& [suffix, bytes] : found) {
        // Compared inside EXPECT_TRUE so that a failure does not print whole binary files. The
        // suffix is added to the new name, so a log has to move along with its database under a
        // matching name.
        EXPECT_TRUE(tests::ReadBytes(aside[0].string() + suffix) == bytes) << "prefs.db" << suffix << " was changed";
    }

    opening.store->SetInt("fresh", 1);
    EXPECT_TRUE(opening.store->Save());
    // Closes the store, so that the rows are read from what it leaves behind.
    opening.store.reset();
    EXPECT_EQ(Rows(folder / "prefs.db"), "fresh=1 ");
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, UnreadableFile,
    testing::Values(
        Unreadable{"NotADatabase", [](auto& f) { tests::WriteBytes(f / "prefs.db", "key1=8\nCashNum=250\n"); },
                   "not a database"},
        Unreadable{"DamagedPage",
                   [](auto& f) {
                       MakeFullStore(f);
                       std::string bytes = tests::ReadBytes(f / "prefs.db");
                       // Also keeps the loop below within the string.
                       ASSERT_GT(bytes.size(), 3 * 4096u);
                       for (size_t i = 4096 + 8; i < 4096 + 600; ++i) bytes[i] = static_cast<char>(i * 7);
                       tests::WriteBytes(f / "prefs.db", bytes);
                   },
                   "could not be read"},
        // Saves still in the log when the file was damaged stay in the log, beside the file, for anyone to rescue.
        Unreadable{"DamagedWithALog",
                   [](auto& f) {
                       MakeFullStore(f);
                       sqlite3* db = nullptr;
                       ASSERT_EQ(sqlite3_open_v2((f / "prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, "unix"),
                                 SQLITE_OK);
                       // Closing the last connection normally copies the log into the database and
                       // deletes it. With that turned off, the "late" row stays in "prefs.db-wal".
                       sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                       sqlite3_exec(db, "INSERT INTO prefs VALUES('late', 1)", nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                       // Proves the case is the intended one: file_size throws if there is no log.
                       ASSERT_GT(std::filesystem::file_size(f / "prefs.db-wal"), 0u);
                       Scribble(f / "prefs.db");
                   },
                   "could not be read"},
        Unreadable{"CutShort",
                   [](auto& f) {
                       MakeFullStore(f);
                       // Keeps the first page whole and 100 bytes of the second, so the header is
                       // fine but the rows are gone.
                       std::filesystem::resize_file(f / "prefs.db", 4096 + 100);
                   },
                   "could not be read"},
        Unreadable{
            "SomeoneElsesDatabase",
            [](auto& f) { Sql(f / "prefs.db", "CREATE TABLE scores(name, points); INSERT INTO scores VALUES(1, 2)"); },
            "other tables"},
        // A typed column would turn the integers it is given into floats.
        Unreadable{"TypedValueColumn",
                   [](auto& f) {
                       // Only the type of the value column differs from a table the store accepts,
                       // so the declared columns must be checked and not just their names.
                       Sql(f / "prefs.db",
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value REAL);"
                           "INSERT INTO prefs VALUES('key1', 8)");
                   },
                   "other columns"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsFile, RowsTheStoreCannotHoldAreSkippedAndKept) {
    tests::TempFolder folder;
    // The value column has no type, so each value stays as inserted. 5000000000 is above
    // 2147483647, the largest 32-bit integer.
    Sql(folder / "prefs.db",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs VALUES('EnergyNum', 8), ('blob', x'00ff'), ('null', NULL), ('big', 5000000000)");
    Logged logged;
    {
        engine::PrefsOpening opening = PrefsStore::Open(folder.Path(), logged.Sink());
        ASSERT_TRUE(opening.store) << opening.error;
        EXPECT_EQ(opening.store->GetInt("EnergyNum"), 8);
        for (const char* key : {"blob", "null", "big"}) {
            EXPECT_FALSE(opening.store->HasKey(key));
            // Each skipped row must be named in the log by its key in quotes.
            EXPECT_NE(logged.all.find(fmt::format("\"{}\"", key)), std::string::npos) << logged.all;
        }
        opening.store->SetInt("EnergyNum", 7);
        EXPECT_TRUE(opening.store->Save());
    }
    // Rows that cannot be held do not make the file unreadable, so it stays in place.
    EXPECT_TRUE(AsideFiles(folder).empty());
    // The save changed its own key and left the other three rows as they were. Capitals sort
    // before small letters, which puts "EnergyNum" first.
    EXPECT_EQ(Rows(folder / "prefs.db"), "EnergyNum=7 big=5000000000 blob=X'00FF' null=NULL ");
}

TEST(PrefsFile, AFailedSaveIsReportedKeptAndRetried) {
    tests::TempFolder folder;
    // Must exist before the store opens, or the database would go through the real layer and never
    // meet a full disk.
    tests::FullDisk disk;
    Logged logged;
    {
        engine::PrefsOpening opening = PrefsStore::Open(folder.Path(), logged.Sink());
        ASSERT_TRUE(opening.store) << opening.error;
        PrefsStore& store = *opening.store;
        // Only saves that reach the file are heard of, each with everything the file then holds.
        std::vector<PrefsStore::Values> heard;
        store.OnSaved([&heard](const PrefsStore::Values& values) { heard.push_back(values); });
        store.SetInt("CashNum", 100);
        store.SetInt("EnergyNum", 8);
        ASSERT_TRUE(store.Save());

        store.SetInt("CashNum", 250);
        store.DeleteKey("EnergyNum");
        disk.SetFull(true);
        EXPECT_FALSE(store.Save());
        EXPECT_NE(logged.all.find("full"), std::string::npos) << logged.all;
        // The failed save keeps both changes waiting: the store answers with the new 250 while the
        // file still has the old 100 and the deleted key.
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(store.GetInt("CashNum"), 250);
        EXPECT_EQ(Rows(folder / "prefs.db"), "CashNum=100 EnergyNum=8 ");

        // Still full: the second try fails the same way and loses nothing either.
        store.SetInt("SaleTime", 518400);
        EXPECT_FALSE(store.Save());

        disk.SetFull(false);
        // One save now writes everything since the last good one: the new CashNum, the deletion
        // and SaleTime.
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
        // Four saves were tried and two failed; the failed ones must not be heard.
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0], (PrefsStore::Values{{"CashNum", 100}, {"EnergyNum", 8}}));
        EXPECT_EQ(heard[1], (PrefsStore::Values{{"CashNum", 250}, {"SaleTime", 518400}}));
    }
    EXPECT_EQ(Rows(folder / "prefs.db"), "CashNum=250 SaleTime=518400 ");
}

// A full disk says nothing against the file, so opening is refused and nothing is moved aside.
TEST(PrefsFile, AFullDiskAtOpeningRefusesAFreshFileAndReadsAnOldOne) {
    tests::TempFolder fresh, old;
    {
        // Made while writes still work, so the file is complete before the disk fills up.
        engine::PrefsOpening opening = PrefsStore::Open(old.Path());
        ASSERT_TRUE(opening.store) << opening.error;
        opening.store->SetInt("CashNum", 3);
        ASSERT_TRUE(opening.store->Save());
    }
    tests::FullDisk disk;
    disk.SetFull(true);

    // A new database has to be written before it can be used, so the full disk stops it.
    engine::PrefsOpening refused = PrefsStore::Open(fresh.Path(), [](std::string_view) {});
    EXPECT_FALSE(refused.store);
    EXPECT_NE(refused.error.find("full"), std::string::npos) << refused.error;
    EXPECT_TRUE(AsideFiles(fresh).empty());

    // The old file already has its table and rows, and opening it must succeed with every write
    // refused.
    engine::PrefsOpening opened = PrefsStore::Open(old.Path(), [](std::string_view) {});
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->GetInt("CashNum"), 3);
}

TEST(PrefsFile, ASecondCopyOnTheSameFolderIsRefused) {
    tests::TempFolder folder;
    // Held in an optional so that the store can be closed in the middle of the test.
    std::optional<engine::PrefsOpening> first = PrefsStore::Open(folder.Path());
    ASSERT_TRUE(first->store) << first->error;

    // Tried within one process as well, because locks that belong to a process, such as POSIX
    // record locks, would not keep it from opening the file twice.
    engine::PrefsOpening here = PrefsStore::Open(folder.Path());
    EXPECT_FALSE(here.store);
    EXPECT_NE(here.error.find("in use by another copy (process " + std::to_string(getpid())), std::string::npos)
        << here.error;

    // Another process, as a second copy of the game would be.
    pid_t child = fork();
    // The child answers through its exit status, 0 for refused, and leaves by _exit so that it
    // runs none of the parent's exit handlers or test reporting.
    if (child == 0) _exit(PrefsStore::Open(folder.Path()).store ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that died from a signal also fails here, since it has no exit status to trust.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process opened the store";

    first.reset();
    // Closing the first store must free the folder, with no lock left behind.
    EXPECT_TRUE(PrefsStore::Open(folder.Path()).store);
}

}  // namespace
