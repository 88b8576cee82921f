#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class SqliteDatabase;

/// How hard a store's commits wait for the disk. Progress is worth a full sync on every write; the log can lose its
/// last lines in a power cut, so it only syncs at checkpoints and commits more than ten times faster.
enum class Durability { Full, Normal };

/// The kinds of value a store keeps. The numbers are written into the files: never renumber them.
enum class StoredType { Null = 0, Text = 1, Number = 2, Integer = 3, Boolean = 4, List = 5, Xml = 6 };

/// One entry of a stored list; lists do not nest. An empty entry (monostate) is the "no value" that progress lists
/// hold for levels not played.
using ListEntry = std::variant<std::monostate, std::string, double, std::int64_t, bool>;
using StoredList = std::vector<ListEntry>;

/// A named store of typed values that survives restarts: one SQLite file per store, `<name>.db` in the save folder.
///
/// Every write is committed before the call returns, in its own transaction, so a store on disk is always wholly
/// as before or wholly as after a write, whatever kills the game. Reads come from memory: the whole store is loaded
/// at opening. A read gives the caller's default when the key is absent or holds another type (an integer also
/// reads as a number, since that widening is exact).
///
/// Opening never fails. A file that is not a database, or fails its integrity check, is renamed
/// `<name>.damaged-<n>.db` (kept for a look, never overwritten) and a fresh store is made. A store that cannot be
/// opened at all (no folder, no permission) works in memory for the run and says so in `opening()` and
/// `openingProblem()`. When a commit fails, the change stays in memory and goes to disk with the next write that
/// succeeds.
class KeyValueStore {
public:
    enum class Opening {
        Opened,          ///< an existing store was read
        Created,         ///< there was none: a new, empty store
        ReplacedDamaged, ///< a damaged file was set aside and a new, empty store made
        InMemory,        ///< no file could be used; nothing of this run will be kept
    };

    /// `name` may hold letters, digits, "_", "-" and "."; the folder is made when missing.
    KeyValueStore(const std::filesystem::path& folder, std::string_view name, Durability durability);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& name() const { return _name; }
    Opening opening() const { return _opening; }
    /// Where the damaged file went, after `ReplacedDamaged`.
    const std::optional<std::filesystem::path>& setAside() const { return _setAside; }
    /// What went wrong at opening, for `ReplacedDamaged` and `InMemory`; it names the file.
    const std::string& openingProblem() const { return _openingProblem; }
    /// Why the last commit failed; empty once one succeeds.
    const std::string& writeProblem() const { return _writeProblem; }
    /// Whether every change so far is on disk.
    bool isSaved() const { return _db && !_clearPending && _pending.empty(); }

    bool has(const std::string& key) const { return _values.contains(key); }
    std::optional<StoredType> typeOf(const std::string& key) const;
    std::vector<std::string> keys() const;

    std::string getString(const std::string& key, std::string_view fallback = {}) const;
    double getNumber(const std::string& key, double fallback = 0) const;
    std::int64_t getInt(const std::string& key, std::int64_t fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::optional<StoredList> getList(const std::string& key) const;
    /// The markup of a stored XML document.
    std::optional<std::string> getXml(const std::string& key) const;

    // Each write returns whether it reached the disk (always false for a store in memory).
    bool setString(const std::string& key, std::string_view value);
    bool setNumber(const std::string& key, double value);
    bool setInt(const std::string& key, std::int64_t value);
    bool setBool(const std::string& key, bool value);
    bool setList(const std::string& key, StoredList value);
    bool setXml(const std::string& key, std::string_view markup);
    /// The key is present with no value.
    bool setNull(const std::string& key);
    /// The text becomes `text` followed by the old text. Only the new piece is written, so a log that grows
    /// line by line is never rewritten whole; a key that held no text starts from `text` alone.
    bool prependText(const std::string& key, std::string_view text);
    bool remove(const std::string& key);
    /// Removes every key.
    bool clear();
    /// Retries whatever an earlier failed commit left in memory.
    bool flush();

private:
    struct XmlMarkup {
        std::string text;
    };
    struct Rewrite {};
    struct Erase {};
    using Pieces = std::vector<std::string>; // oldest first
    using Change = std::variant<Rewrite, Erase, Pieces>;
    using Value = std::variant<std::monostate, std::string, double, std::int64_t, bool, StoredList, XmlMarkup>;
    struct Statements;

    bool put(const std::string& key, Value value);
    void openFile(const std::filesystem::path& folder, Durability durability);
    void connect(const std::filesystem::path& file, Durability durability);
    void load();
    void setDamagedFileAside(const std::filesystem::path& file);
    void commitPending();
    template <class T>
    const T* find(const std::string& key) const;

    std::string _name;
    Opening _opening = Opening::InMemory;
    std::optional<std::filesystem::path> _setAside;
    std::string _openingProblem;
    std::string _writeProblem;
    std::unique_ptr<SqliteDatabase> _db;
    std::unique_ptr<Statements> _statements;
    std::map<std::string, Value> _values;
    std::map<std::string, Change> _pending;
    bool _clearPending = false;
};

} // namespace platform
