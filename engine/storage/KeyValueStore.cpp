// engine/storage/KeyValueStore.cpp
// [SECTION] Opening and keeping an unreadable file aside
// [SECTION] The shared store
// [SECTION] Values
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/system/Application.h"

namespace engine {

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

constexpr const char* kInMemory = ":memory:";

// One row per key; `kind` says which of the game's three types the value was set as, so a get
// of another type can give its default instead of a converted value.
constexpr const char* kSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

/// Codes that mean the file's content is not a store we can read, as opposed to a file we may
/// not open (permissions, locks, a full disk), which must be left exactly as it is.
bool meansUnreadable(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::unique_ptr<KeyValueStore> s_shared;

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Opening and keeping an unreadable file aside
// ---------------------------------------------------------------------------------------------

struct KeyValueStore::Attempt {
    std::unique_ptr<KeyValueStore> store;
    std::string message;
    bool unreadable = false;  ///< the file is there but is not a store we can read
};

KeyValueStore::Attempt KeyValueStore::tryOpen(const std::string& location) {
    Attempt attempt;
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->m_location = location;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(location.c_str(), &store->m_db, flags, nullptr);
    auto failed = [&](int failure) {
        attempt.unreadable = meansUnreadable(failure);
        attempt.message = store->m_db ? sqlite3_errmsg(store->m_db) : sqlite3_errstr(failure);
        return std::move(attempt);  // the store's destructor closes the connection
    };
    if (code != SQLITE_OK) {
        return failed(code);
    }
    sqlite3_extended_result_codes(store->m_db, 1);
    sqlite3_busy_timeout(store->m_db, 2000);  // ms: another copy of the game may be writing

    // Everything up to the verdict only reads, so a file kept aside is kept exactly as it was.
    // A damaged page is found now rather than on the first get of a key stored on it.
    std::string check;
    code = sqlite3_exec(
        store->m_db, "PRAGMA quick_check(1)",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    if (code != SQLITE_OK) {
        return failed(code);
    }
    if (check != "ok") {
        attempt.unreadable = true;
        std::replace(check.begin(), check.end(), '\n', ' ');  // keep the log to one line
        attempt.message = "damaged: " + check;
        return attempt;
    }
    bool hasTable = false;
    code = sqlite3_exec(
        store->m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
        [](void* out, int, char**, char**) {
            *static_cast<bool*>(out) = true;
            return 0;
        },
        &hasTable, nullptr);
    if (code != SQLITE_OK) {
        return failed(code);
    }
    if (hasTable && !store->prepareStatements()) {
        const int failure = sqlite3_errcode(store->m_db);
        Attempt result = failed(failure);
        // A plain error here is a table of that name without our columns: another program's
        // database, which we cannot use either.
        result.unreadable = result.unreadable || (failure & 0xFF) == SQLITE_ERROR;
        return result;
    }

    // WAL: a set is one append to the log. NORMAL syncs the log at checkpoints, not at every
    // set: a set survives the game crashing, and save() makes it survive a power cut too.
    code = sqlite3_exec(store->m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr,
                        nullptr, nullptr);
    if (code != SQLITE_OK) {
        return failed(code);
    }
    if (!hasTable) {
        code = sqlite3_exec(store->m_db, kSchema, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK || !store->prepareStatements()) {
            return failed(code != SQLITE_OK ? code : sqlite3_errcode(store->m_db));
        }
    }
    attempt.store = std::move(store);
    return attempt;
}

bool KeyValueStore::prepareStatements() {
    auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) ==
               SQLITE_OK;
    };
    return prepare(
               "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
               " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
               &m_put) &&
           prepare("SELECT kind, value FROM prefs WHERE key = ?1", &m_get) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &m_delete) &&
           prepare("DELETE FROM prefs", &m_deleteAll);
}

KeyValueStore::Opened KeyValueStore::open(const std::filesystem::path& file) {
    Opened opened;
    Attempt first = tryOpen(file.string());
    if (first.store) {
        opened.store = std::move(first.store);
        return opened;
    }
    if (!first.unreadable) {
        opened.reason = "cannot open " + inQuotes(file.string()) + ": " + first.message;
        Log::error("KeyValueStore: " + opened.reason);
        return opened;
    }

    // The connection is closed by now, so the file can move. Its write-ahead log moves with it
    // (a fresh store must not replay an old log); the shared-memory index is rebuilt from a log.
    KeptAside kept = keepAside(file, "unreadable");
    if (!kept.path) {
        opened.reason = inQuotes(file.string()) + " is unreadable (" + first.message +
                        ") and could not be kept aside: " + kept.reason;
        Log::error("KeyValueStore: " + opened.reason);
        return opened;
    }
    std::error_code ignored;
    const std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, ignored)) {
        std::filesystem::rename(wal, kept.path->string() + "-wal", ignored);
    }
    std::filesystem::remove(file.string() + "-shm", ignored);
    opened.keptAside = kept.path;
    opened.reason = inQuotes(file.string()) + " is unreadable (" + first.message +
                    "); kept it as " + inQuotes(kept.path->string()) + " and started a fresh store";

    Attempt fresh = tryOpen(file.string());
    if (!fresh.store) {
        opened.reason += ", which could not be opened: " + fresh.message;
    }
    Log::error("KeyValueStore: " + opened.reason);
    opened.store = std::move(fresh.store);
    return opened;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
    Attempt attempt = tryOpen(kInMemory);
    if (attempt.store) {
        return std::move(attempt.store);
    }
    // Out of memory even for an empty database: an inert store, whose gets give defaults.
    Log::error("KeyValueStore: cannot open a store in memory: " + attempt.message);
    std::unique_ptr<KeyValueStore> inert(new KeyValueStore());
    inert->m_location = kInMemory;
    return inert;
}

KeyValueStore::~KeyValueStore() {
    for (sqlite3_stmt* statement : {m_put, m_get, m_delete, m_deleteAll}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(m_db);  // the last connection folds the log into the file and removes it
}

// ---------------------------------------------------------------------------------------------
// [SECTION] The shared store
// ---------------------------------------------------------------------------------------------

KeyValueStore& KeyValueStore::shared() {
    if (!s_shared) {
        const std::filesystem::path file = Application::persistentDataPath() / "prefs.sqlite3";
        Opened opened = open(file);
        if (opened.store) {
            s_shared = std::move(opened.store);
        } else {
            Log::error("KeyValueStore: settings will not be kept after this run");
            s_shared = openInMemory();
        }
    }
    return *s_shared;
}

void KeyValueStore::closeShared() {
    s_shared.reset();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Values
// ---------------------------------------------------------------------------------------------

void KeyValueStore::logFailure(std::string_view what) const {
    Log::error("KeyValueStore: cannot " + std::string(what) + " in " + inQuotes(m_location) + ": " +
               (m_db ? sqlite3_errmsg(m_db) : "no database"));
}

bool KeyValueStore::putBound(std::string_view key, Kind kind) {
    sqlite3_bind_text(m_put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(m_put, 2, static_cast<int>(kind));
    const int code = sqlite3_step(m_put);
    sqlite3_reset(m_put);
    sqlite3_clear_bindings(m_put);
    if (code != SQLITE_DONE) {
        logFailure("store " + inQuotes(key));
        return false;
    }
    return true;
}

bool KeyValueStore::setInt(std::string_view key, int value) {
    if (!m_put) {
        logFailure("store " + inQuotes(key));
        return false;
    }
    sqlite3_bind_int64(m_put, 3, value);
    return putBound(key, Kind::INT);
}

bool KeyValueStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {  // SQLite would store it as NULL
        Log::error("KeyValueStore: refused to store NaN under " + inQuotes(key));
        return false;
    }
    if (!m_put) {
        logFailure("store " + inQuotes(key));
        return false;
    }
    sqlite3_bind_double(m_put, 3, static_cast<double>(value));
    return putBound(key, Kind::FLOAT);
}

bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    if (!m_put) {
        logFailure("store " + inQuotes(key));
        return false;
    }
    sqlite3_bind_text(m_put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return putBound(key, Kind::STRING);
}

std::optional<KeyValueStore::Found> KeyValueStore::find(std::string_view key) const {
    if (!m_get) {
        return std::nullopt;
    }
    sqlite3_bind_text(m_get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Found> found;
    const int code = sqlite3_step(m_get);
    if (code == SQLITE_ROW) {
        found.emplace();
        found->kind = static_cast<Kind>(sqlite3_column_int(m_get, 0));
        switch (found->kind) {
            case Kind::INT:
                found->integer = sqlite3_column_int64(m_get, 1);
                break;
            case Kind::FLOAT:
                found->real = sqlite3_column_double(m_get, 1);
                break;
            case Kind::STRING: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_get, 1));
                const int size = sqlite3_column_bytes(m_get, 1);
                found->text.assign(text ? text : "", text ? static_cast<std::size_t>(size) : 0);
                break;
            }
        }
    } else if (code != SQLITE_DONE) {
        logFailure("read " + inQuotes(key));
    }
    sqlite3_reset(m_get);
    sqlite3_clear_bindings(m_get);
    return found;
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    const std::optional<Found> found = find(key);
    if (!found || found->kind != Kind::INT || found->integer < kIntMin ||
        found->integer > kIntMax) {
        return defaultValue;
    }
    return static_cast<int>(found->integer);
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    const std::optional<Found> found = find(key);
    if (!found || found->kind != Kind::FLOAT) {
        return defaultValue;
    }
    return static_cast<float>(found->real);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    std::optional<Found> found = find(key);
    if (!found || found->kind != Kind::STRING) {
        return std::string(defaultValue);
    }
    return std::move(found->text);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return find(key).has_value();
}

bool KeyValueStore::deleteKey(std::string_view key) {
    if (!m_delete) {
        logFailure("delete " + inQuotes(key));
        return false;
    }
    sqlite3_bind_text(m_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(m_delete);
    sqlite3_reset(m_delete);
    sqlite3_clear_bindings(m_delete);
    if (code != SQLITE_DONE) {
        logFailure("delete " + inQuotes(key));
        return false;
    }
    return true;
}

bool KeyValueStore::deleteAll() {
    if (!m_deleteAll) {
        logFailure("delete every key");
        return false;
    }
    const int code = sqlite3_step(m_deleteAll);
    sqlite3_reset(m_deleteAll);
    if (code != SQLITE_DONE) {
        logFailure("delete every key");
        return false;
    }
    return true;
}

bool KeyValueStore::save() {
    if (!m_db) {
        logFailure("save");
        return false;
    }
    const int code =
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        logFailure("save");
        return false;
    }
    return true;
}

}  // namespace engine
