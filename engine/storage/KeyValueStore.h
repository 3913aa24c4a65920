// engine/storage/KeyValueStore.h
// The engine's key-value store for settings and small counters the game keeps between runs: ints,
// floats and texts under string keys, in an SQLite file. Every set is its own transaction, so a
// value once set survives a restart and a crash of the game right after.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Main thread only (the shared instance and every instance). Nothing throws: a failed write
/// logs an error and returns false, a failed read returns the default.
class KeyValueStore {
public:
    struct Opened {
        std::unique_ptr<KeyValueStore> store;  ///< absent when no store could be opened
        std::string reason;  ///< why not; with a store, what was wrong with the old file
        std::optional<std::filesystem::path> keptAside;  ///< where an unreadable old file went
    };

    /// Opens or creates the store in `file` (its folder must exist). A file that is not a
    /// readable store is not deleted: it is kept aside ("<name>.unreadable-<time>") and a fresh
    /// store starts in its place. Logs an error for anything but a clean open.
    [[nodiscard]] static Opened open(const std::filesystem::path& file);

    /// The game's store, opened on first use at Application::persistentDataPath() /
    /// "prefs.sqlite3". If that cannot be opened the error is logged and the values live in
    /// memory for this run.
    static KeyValueStore& shared();
    /// Closes the shared store; the next shared() opens it again, as a restart would.
    static void closeShared();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Each set replaces the key's value and type, and is on disk when it returns.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);  ///< refuses NaN (logged)
    bool setString(std::string_view key, std::string_view value);

    /// A key that is absent or holds another type gives `defaultValue`.
    [[nodiscard]] int getInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string getString(std::string_view key,
                                        std::string_view defaultValue = {}) const;

    /// Whether the key holds a value of any type.
    [[nodiscard]] bool hasKey(std::string_view key) const;
    bool deleteKey(std::string_view key);
    bool deleteAll();

    /// Folds the write-ahead log into the main file, so the file alone holds every value (and a
    /// power cut cannot lose the sets before it). Returns false when it could not (logged).
    bool save();

private:
    enum class Kind : int { INT = 0, FLOAT = 1, STRING = 2 };
    struct Found {
        Kind kind = Kind::INT;
        long long integer = 0;
        double real = 0.0;
        std::string text;
    };
    struct Attempt;

    KeyValueStore() = default;
    static Attempt tryOpen(const std::string& location);
    static std::unique_ptr<KeyValueStore> openInMemory();

    bool prepareStatements();
    /// Steps the put statement, whose value is already bound.
    bool putBound(std::string_view key, Kind kind);
    std::optional<Found> find(std::string_view key) const;
    void logFailure(std::string_view what) const;

    std::string m_location;  ///< the file, or ":memory:"
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
};

}  // namespace engine
