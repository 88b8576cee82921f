/*
 * Keeps a map of typed values in memory and mirrors each change into a SQLite file with two
 * tables, one row per key plus text pieces prepended later. Opening checks the file, loads it
 * whole into the map and falls back to memory alone when no file can be used. Getters read just
 * the map. A write changes the map first, notes the key as pending and then flushes the pending
 * changes in one transaction. Pending notes are dropped only after a successful commit, so a
 * failed write is retried by the next one.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/base/NumberText.h"
#include "platform/base/Xml.h"
#include "platform/storage/Sqlite.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace platform {

namespace fs = std::filesystem;

namespace {

// This runs at every opening, so an existing table of the same name is left as it is, and a
// mismatch in columns shows up when the statements are prepared. The `value` column has no
// declared type, so SQLite keeps each value in the storage class it was bound with.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, "
                                "type INTEGER NOT NULL, value);"
                                "CREATE TABLE IF NOT EXISTS pieces(seq INTEGER PRIMARY KEY, key TEXT NOT NULL, "
                                "text TEXT NOT NULL);"
                                "CREATE INDEX IF NOT EXISTS pieces_by_key ON pieces(key);";

// The name becomes part of a file name, so path separators are refused and the file stays directly
// in the save folder. "player-1.v2" passes, while "a/b", ".hidden" and an empty name fail.
bool isValidName(std::string_view name) {
    if (name.empty() || name.front() == '.')
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

// What a file that is not ours, or no longer whole, gives; anything else (permissions, a full disk, a lock) says
// nothing about the file itself, so it is left where it is.
bool meansDamage(int code) {
    // SQLITE_ERROR is included because a sound database with an unrelated `entries` table fails
    // with it when a statement names a column that table lacks.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT || code == SQLITE_ERROR;
}

// Lists are kept as a small XML document, so that any text survives inside them.
std::string encodeList(const StoredList& list) {
    // The element names are the type tags that `decodeList` matches, so both functions must change
    // together. The list 5, true, empty becomes an int, a bool and a null element, in that order.
    auto xml = Xml::withRoot("list");
    for (const auto& entry : list) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    xml.root().append_child("null");
                else if constexpr (std::is_same_v<T, std::string>)
                    xml.root().append_child("text").text().set(value.c_str());
                else if constexpr (std::is_same_v<T, double>)
                    Xml::addNumber(xml.root(), "number", value);
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    xml.root().append_child("int").text().set(NumberText::format(value).c_str());
                else
                    xml.root().append_child("bool").text().set(value ? "true" : "false");
            },
            entry);
    }
    return xml.toText(Xml::Layout::Compact);
}

// Gives nothing for malformed markup, an unknown element or an unreadable integer, so a list is
// never returned with entries missing. An unreadable number does not reject the list; it becomes
// 0.
std::optional<StoredList> decodeList(std::string_view text) {
    Xml xml;
    try {
        xml = Xml::parse(text, "a stored list");
    } catch (const XmlError&) {
        return std::nullopt;
    }
    StoredList list;
    for (auto child : xml.root().children()) {
        const std::string_view kind = child.name();
        const std::string_view value = child.child_value();
        if (kind == "null") {
            list.emplace_back();
        } else if (kind == "text") {
            list.emplace_back(std::string(value));
        } else if (kind == "number") {
            // A NaN was written as "NaN", which the reader refuses on purpose; here it is the stored value.
            list.emplace_back(value == "NaN" ? std::nan("") : NumberText::parseDouble(value).value_or(0));
        } else if (kind == "int") {
            const auto parsed = NumberText::parseInt(value);
            if (!parsed)
                return std::nullopt;
            list.emplace_back(*parsed);
        } else if (kind == "bool") {
            list.emplace_back(value == "true");
        } else {
            return std::nullopt;
        }
    }
    return list;
}

} // namespace

// The prepared statements `commitPending` reuses for every write. They can be built only once the
// tables exist, and must be destroyed before the database connection they belong to. The literal 1
// in `ensureText` is StoredType::Text.
struct KeyValueStore::Statements {
    explicit Statements(SqliteDatabase& db)
        : write(db, "INSERT OR REPLACE INTO entries(key, type, value) VALUES(?1, ?2, ?3)"),
          ensureText(db, "INSERT OR IGNORE INTO entries(key, type, value) VALUES(?1, 1, '')"),
          erase(db, "DELETE FROM entries WHERE key = ?1"), erasePieces(db, "DELETE FROM pieces WHERE key = ?1"),
          addPiece(db, "INSERT INTO pieces(key, text) VALUES(?1, ?2)") {}
    SqliteStatement write;
    SqliteStatement ensureText;
    SqliteStatement erase;
    SqliteStatement erasePieces;
    SqliteStatement addPiece;
};

KeyValueStore::KeyValueStore(const fs::path& folder, std::string_view name, Durability durability) : _name(name) {
    // The check comes before any disk access, so a bad name throws without creating the folder.
    // Database and folder problems are reported through the opening state instead.
    if (!isValidName(name))
        throw std::invalid_argument("Bad store name \"" + std::string(name) + "\"");
    openFile(folder, durability);
}

// Defined here because `Statements` is complete only in this file. Members are destroyed in
// reverse order of declaration, so the statements go before the connection.
KeyValueStore::~KeyValueStore() = default;

// Tries the file once, and a second time on a fresh file if the first failure points to damage.
// Every path that returns without a usable file leaves `_opening` at its initial InMemory and
// `_db` null, which is how `flush` knows there is nowhere to write.
void KeyValueStore::openFile(const fs::path& folder, Durability durability) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        _openingProblem = fmt::format("Couldn't make the save folder {} for store {}: {}; keeping it in memory",
                                      folder.string(), _name, error.message());
        return;
    }
    const auto file = folder / (_name + ".db");
    // For a missing file `file_size` returns the largest unsigned value and sets `error`, so the
    // size test alone would pass; `!error` must be read after the call. An empty file counts as
    // Created.
    const bool existed = fs::file_size(file, error) > 0 && !error;
    std::string damage;
    try {
        connect(file, durability);
        _opening = existed ? Opening::Opened : Opening::Created;
        return;
    } catch (const SqliteError& failure) {
        // Statements are released before their connection, and the connection is closed before the
        // file may be renamed. The map is emptied because `load` may have filled part of it.
        _statements.reset();
        _db.reset();
        _values.clear();
        if (!meansDamage(failure.code())) {
            _openingProblem = fmt::format("{}; keeping store {} in memory", failure.what(), _name);
            return;
        }
        damage = failure.what();
    }
    // Catches more than database errors, since the renames and removals throw filesystem errors
    // too.
    try {
        setDamagedFileAside(file);
        connect(file, durability);
        _opening = Opening::ReplacedDamaged;
        _openingProblem = fmt::format("Store file {} was damaged ({}); set it aside as {} and started afresh",
                                      file.string(), damage, _setAside->string());
    } catch (const std::exception& failure) {
        _statements.reset();
        _db.reset();
        _values.clear();
        _openingProblem = fmt::format("Store file {} was damaged ({}) and couldn't be replaced: {}; keeping it "
                                      "in memory",
                                      file.string(), damage, failure.what());
    }
}

// Proves the file usable before changing its settings: integrity check first, then schema,
// statements and loading in one transaction. A failure in that transaction rolls back any tables
// just created and passes the error on to `openFile`.
void KeyValueStore::connect(const fs::path& file, Durability durability) {
    _db = std::make_unique<SqliteDatabase>(file);
    const auto check = _db->queryText("PRAGMA integrity_check");
    if (check != "ok")
        throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + check.value_or("no answer"));
    // Until the file has proved to be ours, nothing is left changed in it: a file of another program that fails
    // here is set aside exactly as it was found.
    _db->exec("BEGIN IMMEDIATE");
    try {
        _db->exec(kSchema);
        _statements = std::make_unique<Statements>(*_db);
        load();
        _db->exec("COMMIT");
    } catch (const SqliteError&) {
        _statements.reset();
        // Uses the raw call, whose result is ignored, so that a failing rollback cannot replace
        // the error being rethrown.
        sqlite3_exec(_db->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // SQLite cannot switch to WAL inside a transaction, so this follows the commit. It also keeps
    // a rejected file from being converted, as the journal mode is recorded in the file.
    _db->queryText("PRAGMA journal_mode = WAL");
    _db->exec(durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
}

void KeyValueStore::load() {
    // Pieces are read newest first and appended, which puts the newest text in front. With "a" in
    // the entry, then "b" and "c" prepended, the pieces join to "cb" and the loaded value is
    // "cba", the same as `prependText` built in memory.
    std::map<std::string, std::string> newerText;
    SqliteStatement pieces(*_db, "SELECT key, text FROM pieces ORDER BY seq DESC");
    while (pieces.step())
        newerText[pieces.text(0)] += pieces.text(1);

    SqliteStatement entries(*_db, "SELECT key, type, value FROM entries");
    while (entries.step()) {
        auto key = entries.text(0);
        // A row whose type number matches no case is skipped, and its key reads as absent.
        switch (static_cast<StoredType>(entries.integer(1))) {
        case StoredType::Null: _values[key] = std::monostate{}; break;
        case StoredType::Text: _values[key] = newerText[key] + entries.text(2); break;
        // SQLite keeps a NaN as null.
        case StoredType::Number: _values[key] = entries.isNull(2) ? std::nan("") : entries.number(2); break;
        case StoredType::Integer: _values[key] = entries.integer(2); break;
        case StoredType::Boolean: _values[key] = entries.integer(2) != 0; break;
        case StoredType::List:
            // A list that cannot be decoded leaves its key absent from memory, while its row stays
            // in the file until that key is written or removed, or the store is cleared.
            if (auto list = decodeList(entries.text(2)))
                _values[key] = std::move(*list);
            break;
        case StoredType::Xml: _values[key] = XmlMarkup{entries.text(2)}; break;
        }
    }
}

void KeyValueStore::setDamagedFileAside(const fs::path& file) {
    const auto folder = file.parent_path();
    fs::path aside;
    // Both names must be free, so that neither rename below lands on an earlier damaged file or
    // its log. If number 1 is taken in either form, number 2 is tried.
    for (int n = 1;; ++n) {
        aside = folder / fmt::format("{}.damaged-{}.db", _name, n);
        if (!fs::exists(aside) && !fs::exists(aside.string() + "-wal"))
            break;
    }
    fs::rename(file, aside);
    // A log left beside the damaged file belongs to it; a new database must not replay it.
    const fs::path log = file.string() + "-wal";
    if (fs::exists(log))
        fs::rename(log, aside.string() + "-wal");
    // These two are tied to the old database by name, and SQLite would look for them beside the
    // new one. Removing a file that is not there is no error.
    fs::remove(file.string() + "-shm");
    fs::remove(file.string() + "-journal");
    _setAside = aside;
}

std::optional<StoredType> KeyValueStore::typeOf(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end())
        return std::nullopt;
    // Indexed by the position of the alternative held in `Value`, so the order here must follow
    // that variant. The numbers written to disk thereby stay independent of the variant's order.
    constexpr StoredType kTypes[] = {StoredType::Null,    StoredType::Text, StoredType::Number, StoredType::Integer,
                                     StoredType::Boolean, StoredType::List, StoredType::Xml};
    return kTypes[found->second.index()];
}

// Keys come out sorted, as the map holds them.
std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values)
        keys.push_back(key);
    return keys;
}

// Gives null both for an absent key and for a value of another type, which is why the getters
// treat the two alike. The pointer leads into the map, so it must not be kept across a write to
// that key.
template <class T>
const T* KeyValueStore::find(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string KeyValueStore::getString(const std::string& key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

// The widening goes one way: a value set with `setInt` as 3 reads here as 3.0, but one set with
// `setNumber` as 3.0 makes `getInt` return its fallback.
double KeyValueStore::getNumber(const std::string& key, double fallback) const {
    if (const auto* value = find<double>(key))
        return *value;
    if (const auto* value = find<std::int64_t>(key))
        return static_cast<double>(*value);
    return fallback;
}

std::int64_t KeyValueStore::getInt(const std::string& key, std::int64_t fallback) const {
    const auto* value = find<std::int64_t>(key);
    return value ? *value : fallback;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

std::optional<StoredList> KeyValueStore::getList(const std::string& key) const {
    const auto* value = find<StoredList>(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> KeyValueStore::getXml(const std::string& key) const {
    const auto* value = find<XmlMarkup>(key);
    return value ? std::optional(value->text) : std::nullopt;
}

// The pending note carries no value; `commitPending` takes it from the map at commit time. Several
// failed writes to one key therefore cost a single row later, holding the latest value. The note
// also replaces any unsaved pieces, which the new value makes obsolete.
bool KeyValueStore::put(const std::string& key, Value value) {
    _values[key] = std::move(value);
    _pending[key] = Rewrite{};
    return flush();
}

bool KeyValueStore::setString(const std::string& key, std::string_view value) {
    return put(key, std::string(value));
}
bool KeyValueStore::setNumber(const std::string& key, double value) {
    return put(key, value);
}
bool KeyValueStore::setInt(const std::string& key, std::int64_t value) {
    return put(key, value);
}
bool KeyValueStore::setBool(const std::string& key, bool value) {
    return put(key, value);
}
bool KeyValueStore::setList(const std::string& key, StoredList value) {
    return put(key, std::move(value));
}
bool KeyValueStore::setXml(const std::string& key, std::string_view markup) {
    return put(key, XmlMarkup{std::string(markup)});
}
bool KeyValueStore::setNull(const std::string& key) {
    return put(key, std::monostate{});
}

bool KeyValueStore::prependText(const std::string& key, std::string_view text) {
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<std::string>(found->second))
        return setString(key, text);
    auto& current = std::get<std::string>(found->second);
    current.insert(0, text);
    // With nothing pending, a new list of pieces is begun; unsaved pieces get this one added at
    // the end, keeping them oldest first. A pending rewrite needs no addition, because it will
    // write the whole text from the map, with this piece already in it.
    auto change = _pending.find(key);
    if (change == _pending.end())
        _pending[key] = Pieces{std::string(text)};
    else if (auto* pieces = std::get_if<Pieces>(&change->second))
        pieces->emplace_back(text);
    return flush();
}

bool KeyValueStore::remove(const std::string& key) {
    _values.erase(key);
    // The note is needed even though the map entry is gone, since it is what deletes the row and
    // lets a failed removal be retried.
    _pending[key] = Erase{};
    return flush();
}

bool KeyValueStore::clear() {
    _values.clear();
    // Earlier unsaved changes are dropped because emptying both tables covers them. Changes made
    // after this are noted anew and applied after the deletion.
    _pending.clear();
    _clearPending = true;
    return flush();
}

// Every write ends here, so each one also carries along what earlier failures left pending. With
// nothing pending it returns true without opening a transaction.
bool KeyValueStore::flush() {
    if (!_db)
        return false;
    if (!_clearPending && _pending.empty())
        return true;
    try {
        commitPending();
    } catch (const SqliteError& failure) {
        try {
            // A failed statement or commit can leave the transaction open, and the next BEGIN
            // would then be refused.
            _db->exec("ROLLBACK");
        } catch (const SqliteError&) {
            // There was no transaction left to roll back.
        }
        _writeProblem = fmt::format("Couldn't save store {}: {}", _name, failure.what());
        return false;
    }
    _pending.clear();
    _clearPending = false;
    _writeProblem.clear();
    return true;
}

void KeyValueStore::commitPending() {
    auto& s = *_statements;
    _db->exec("BEGIN IMMEDIATE");
    // Must come before the loop, or it would delete the rows of keys set since the clear.
    if (_clearPending)
        _db->exec("DELETE FROM entries; DELETE FROM pieces");
    for (const auto& [key, change] : _pending) {
        if (const auto* pieces = std::get_if<Pieces>(&change)) {
            // Leaves an existing row untouched and otherwise creates an empty text one. `load`
            // builds values from `entries` rows, so pieces without such a row would never be seen.
            s.ensureText.bind(1, key).run();
            for (const auto& piece : *pieces)
                s.addPiece.bind(1, key).bind(2, piece).run();
            continue;
        }
        // The value in the map already includes earlier pieces, so they must go with a rewrite as
        // well as with an erase. If a piece "b" stayed behind while "x" was written, the next load
        // would give "bx".
        s.erasePieces.bind(1, key).run();
        const auto found = _values.find(key);
        if (std::holds_alternative<Erase>(change) || found == _values.end()) {
            s.erase.bind(1, key).run();
            continue;
        }
        auto& write = s.write;
        write.bind(1, key).bind(2, static_cast<std::int64_t>(*typeOf(key)));
        // Stores each kind in the form `load` expects: a boolean as integer 1 or 0, a list as its
        // XML text. The final branch takes doubles and integers as they are.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    write.bindNull(3);
                else if constexpr (std::is_same_v<T, bool>)
                    write.bind(3, std::int64_t{value});
                else if constexpr (std::is_same_v<T, StoredList>)
                    write.bind(3, std::string_view(encodeList(value)));
                else if constexpr (std::is_same_v<T, XmlMarkup>)
                    write.bind(3, std::string_view(value.text));
                else if constexpr (std::is_same_v<T, std::string>)
                    write.bind(3, std::string_view(value));
                else
                    write.bind(3, value);
            },
            found->second);
        write.run();
    }
    _db->exec("COMMIT");
}

} // namespace platform
