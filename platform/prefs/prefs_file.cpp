/*
 * Opens, checks, loads and writes the SQLite file that holds the preferences. Open runs TryOpen,
 * which checks the file and reads its rows into an Attempt; an unreadable file is renamed and the
 * attempt made once more, and any other failure refuses the store. Only after that does a
 * PrefsFile take over the connection and compile the statements that it keeps for its lifetime.
 * Write then runs those statements inside one transaction and rolls back whatever a failure leaves
 * open.
 */
#include "platform/prefs/prefs_file.h"

#include <climits>
#include <ctime>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// How one attempt at opening went. Unreadable files are moved aside; failures refuse the store, because a folder
// that cannot be written or a passing I/O error says nothing against the player's data.
enum class Outcome { Ok, Unreadable, Failed };

// It does not own `db`: Open either closes the connection or hands it to a PrefsFile. A failed
// attempt may still carry one that needs closing.
struct Attempt {
    Outcome outcome = Outcome::Failed;
    sqlite3* db = nullptr;
    PrefsFile::Values values;
    std::string reason;
};

// SQLite's extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsUnreadable(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The code alone decides whether the file may be moved aside. Checks that fail without an SQLite
// error therefore pass a code for the outcome they want, such as SQLITE_NOTADB for a foreign
// schema.
Outcome Fail(Attempt& attempt, int code, std::string reason) {
    attempt.reason = std::move(reason);
    attempt.outcome = IsUnreadable(code) ? Outcome::Unreadable : Outcome::Failed;
    return attempt.outcome;
}

// On failure `code` holds the error and the statement is null, so callers test `code` before they
// step.
Statement Compile(sqlite3* db, std::string_view sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement, &sqlite3_finalize);
}

// Runs one statement that takes no values, keeping the text of its first row in first_row.
Outcome Run(Attempt& attempt, std::string_view sql, std::string* first_row = nullptr) {
    int code = SQLITE_OK;
    Statement statement = Compile(attempt.db, sql, code);
    if (code != SQLITE_OK) return Fail(attempt, code, sqlite3_errmsg(attempt.db));
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW && first_row) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        *first_row = text ? reinterpret_cast<const char*>(text) : "";
    }
    // A row and no row both count as success. The statement is stepped once, so further rows are
    // never looked at.
    if (code != SQLITE_ROW && code != SQLITE_DONE) return Fail(attempt, code, sqlite3_errmsg(attempt.db));
    return Outcome::Ok;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, because fetching the text may convert the value
    // and change its length. Using the count also keeps zero bytes inside a string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The table must be exactly ours: an untyped value column is what keeps each value's own type. Sets missing when
// the file has no tables at all, which is how a new file starts.
Outcome CheckSchema(Attempt& attempt, bool& missing) {
    int code = SQLITE_OK;
    Statement columns = Compile(attempt.db, "PRAGMA table_info(prefs)", code);
    if (code != SQLITE_OK) return Fail(attempt, code, sqlite3_errmsg(attempt.db));
    std::string shape;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        // Columns 1, 2 and 5 of table_info are the name, the declared type and the place in the
        // primary key. An untyped column leaves its type empty, hence the two spaces in "value
        // 0;" below. A missing table yields no rows and an empty shape.
        shape += fmt::format("{} {} {};", ColumnText(columns.get(), 1), ColumnText(columns.get(), 2),
                             sqlite3_column_int(columns.get(), 5));
    }
    if (code != SQLITE_DONE) return Fail(attempt, code, sqlite3_errmsg(attempt.db));
    if (shape == "key TEXT 1;value  0;") return Outcome::Ok;
    if (!shape.empty()) return Fail(attempt, SQLITE_NOTADB, "its prefs table has other columns");

    std::string objects;
    if (Run(attempt, "SELECT count(*) FROM sqlite_schema", &objects) != Outcome::Ok) return attempt.outcome;
    // Indexes, views and triggers count here too, so only a file with no schema objects at all is
    // taken for a new one.
    if (objects != "0") return Fail(attempt, SQLITE_NOTADB, "it holds other tables and no prefs table");
    missing = true;
    return Outcome::Ok;
}

// Turns one row's value into ours; anything the store cannot hold is reported and skipped.
std::optional<PrefsValue> ReadValue(sqlite3_stmt* rows, const std::string& key, const PrefsFile::Log& log) {
    switch (sqlite3_column_type(rows, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(rows, 1);
            // SQLite integers have 64 bits. A stored 2147483648 is one above INT_MAX, so it leaves
            // the switch and is reported like a NULL or a blob, rather than wrapping to a negative
            // number.
            if (value >= INT_MIN && value <= INT_MAX) return PrefsValue(static_cast<int>(value));
            break;
        }
        case SQLITE_FLOAT: return PrefsValue(static_cast<float>(sqlite3_column_double(rows, 1)));
        case SQLITE_TEXT: return PrefsValue(ColumnText(rows, 1));
    }
    log(fmt::format("prefs: key \"{}\" holds a value the store cannot hold; it stays in the file but is not loaded",
                    key));
    return std::nullopt;
}

Outcome Load(Attempt& attempt, const PrefsFile::Log& log) {
    int code = SQLITE_OK;
    Statement rows = Compile(attempt.db, "SELECT key, value FROM prefs", code);
    if (code != SQLITE_OK) return Fail(attempt, code, sqlite3_errmsg(attempt.db));
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.get(), 0);
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
            log("prefs: a row without a text key stays in the file but is not loaded");
        } else if (auto value = ReadValue(rows.get(), key, log)) {
            attempt.values.insert_or_assign(key, std::move(*value));
        }
    }
    // The loop ends on an error as well as on the last row. Without this test a file that fails
    // halfway would pass as a complete, shorter set of preferences.
    if (code != SQLITE_DONE) return Fail(attempt, code, sqlite3_errmsg(attempt.db));
    return Outcome::Ok;
}

// Everything that can find the file unreadable only reads, so that a file moved aside is exactly as it was found.
Outcome Check(Attempt& attempt, const PrefsFile::Log& log) {
    std::string check, mode;
    bool missing = false;
    if (Run(attempt, "PRAGMA quick_check", &check) != Outcome::Ok) return attempt.outcome;
    // quick_check reports damage as rows of text, not as an error code, so a step that succeeded
    // says nothing yet; "ok" is its one good answer.
    if (check != "ok") return Fail(attempt, SQLITE_CORRUPT, "it is damaged: " + check);
    if (CheckSchema(attempt, missing) != Outcome::Ok) return attempt.outcome;

    if (Run(attempt, "PRAGMA journal_mode=WAL", &mode) != Outcome::Ok) return attempt.outcome;
    if (mode != "wal") return Fail(attempt, SQLITE_ERROR, "it cannot be put in WAL mode");
    // A full sync makes a save last through a power cut too, not only a kill.
    if (Run(attempt, "PRAGMA synchronous=FULL") != Outcome::Ok) return attempt.outcome;
    if (missing && Run(attempt, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)") != Outcome::Ok) {
        return attempt.outcome;
    }
    return Load(attempt, log);
}

Attempt TryOpen(const std::filesystem::path& path, const PrefsFile::Log& log) {
    Attempt attempt;
    int code = sqlite3_open_v2(path.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite normally hands out a connection even when opening fails, and it holds the fuller
        // message. It is null when no memory could be had for it, and then the code's general text
        // has to do.
        Fail(attempt, code, attempt.db ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(code));
        return attempt;
    }
    // Closing would otherwise copy the write-ahead log into a file that is about to be moved aside, and delete it.
    sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    attempt.outcome = Check(attempt, log);
    // A file that is kept gets its normal checkpoint at close back; after any other outcome it
    // stays off until Open closes the connection.
    if (attempt.outcome == Outcome::Ok) sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return attempt;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A write-ahead log goes before its database: a log left beside a fresh database would be replayed into it.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", ""};

// Finds a name that is free for the database and both companions, so that the three stay together
// under one base. When the first choice is taken, as by a second move within the same second, "-2"
// is added, then "-3" and so on.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    std::string base = path.string() + ".unreadable-" + Stamp();
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? base : fmt::format("{}-{}", base, n);
        bool taken = false;
        for (std::string_view companion : kCompanions) taken |= std::filesystem::exists(name + std::string(companion));
        if (!taken) return name;
    }
}

bool MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside, std::string& error) {
    for (std::string_view companion : kCompanions) {
        std::filesystem::path from = path.string() + std::string(companion);
        std::error_code code;
        // A companion need not exist: a database that was closed normally usually has no log
        // beside it.
        if (!std::filesystem::exists(from, code)) continue;
        std::filesystem::rename(from, aside.string() + std::string(companion), code);
        if (code) {
            error = fmt::format("{}: {}", from.string(), code.message());
            return false;
        }
    }
    return true;
}

}  // namespace

PrefsFile::Opened PrefsFile::Open(const std::filesystem::path& path, const Log& log) {
    Attempt attempt = TryOpen(path, log);
    if (attempt.outcome == Outcome::Unreadable) {
        // The connection is closed before the renames, so that SQLite no longer has the files open
        // while they change names.
        sqlite3_close(attempt.db);
        std::filesystem::path aside = AsideName(path);
        std::string error;
        if (!MoveAside(path, aside, error)) {
            return {nullptr,
                    {},
                    fmt::format("{} cannot be read ({}) and cannot be moved aside ({})", path.string(), attempt.reason,
                                error)};
        }
        log(fmt::format("prefs: {} could not be read ({}); it was moved to {} and the preferences start afresh",
                        path.string(), attempt.reason, aside.string()));
        // This replaces the whole attempt, its closed connection included. There is no third try:
        // a file that is unreadable again is refused by the test below.
        attempt = TryOpen(path, log);
    }
    if (attempt.outcome != Outcome::Ok) {
        sqlite3_close(attempt.db);
        return {nullptr, {}, fmt::format("cannot open {}: {}", path.string(), attempt.reason)};
    }
    // From here the PrefsFile owns the connection, so a failing Prepare needs no close of its own:
    // the early return destroys `file`.
    std::unique_ptr<PrefsFile> file(new PrefsFile(path, attempt.db));
    std::string error;
    if (!file->Prepare(error)) return {nullptr, {}, fmt::format("cannot use {}: {}", path.string(), error)};
    return {std::move(file), std::move(attempt.values), {}};
}

PrefsFile::PrefsFile(const std::filesystem::path& path, sqlite3* db) : path_(path), db_(db) {}

PrefsFile::~PrefsFile() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some. Finalizing null does nothing, which covers a Prepare that stopped partway.
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, clear_, upsert_, erase_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// The prefs table has to exist by now, since SQLite resolves table names when it compiles. BEGIN
// IMMEDIATE takes the write lock at once, so a competing writer shows up at the start and not in
// the middle of the changes.
bool PrefsFile::Prepare(std::string& error) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&clear_, "DELETE FROM prefs"},
        {&upsert_,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (auto [statement, sql] : statements) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool PrefsFile::Exec(sqlite3_stmt* statement, std::string& error) {
    int code = sqlite3_step(statement);
    // The message is fetched before the calls below, since it belongs to the connection's most
    // recent call.
    if (code != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    // A reset keeps the bindings, and these may point at text owned by the caller, so they are
    // dropped before that text can go away.
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

bool PrefsFile::Write(bool clear_all, const std::vector<Change>& changes, std::string& error) {
    if (Apply(clear_all, changes, error)) return true;
    // Some failures end the transaction by themselves; the others leave it open for us to undo.
    if (!sqlite3_get_autocommit(db_)) {
        std::string ignored;
        // The rollback gets a string of its own, so that `error` keeps the cause of the failure.
        Exec(rollback_, ignored);
    }
    return false;
}

bool PrefsFile::Apply(bool clear_all, const std::vector<Change>& changes, std::string& error) {
    if (!Exec(begin_, error)) return false;
    // Clearing comes before the changes; the other way round it would delete the rows just
    // written.
    if (clear_all && !Exec(clear_, error)) return false;
    for (const Change& change : changes) {
        sqlite3_stmt* statement = change.value ? upsert_ : erase_;
        // SQLITE_STATIC makes SQLite use the bytes without copying them. They must stay put until
        // Exec has run and cleared the bindings.
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        if (change.value) {
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, int>) sqlite3_bind_int(statement, 2, value);
                    // Every float fits a double exactly, so narrowing it again in ReadValue gives
                    // back the same float.
                    if constexpr (std::is_same_v<T, float>) sqlite3_bind_double(statement, 2, value);
                    if constexpr (std::is_same_v<T, std::string>) {
                        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                    }
                },
                *change.value);
        }
        if (!Exec(statement, error)) return false;
    }
    // A commit can fail too, and Write then undoes it like any earlier step.
    return Exec(commit_, error);
}

}  // namespace engine
