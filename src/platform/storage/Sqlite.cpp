/*
 * Wraps SQLite's C calls so that a failure to open, prepare, bind or step becomes a `SqliteError`
 * with SQLite's own message. A statement borrows its database by reference, so the database must
 * outlive it. The usual path is prepare, bind, step and read the columns, then reset before the
 * next use.
 */
#include "platform/storage/Sqlite.h"

namespace platform {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets
    // `fail` read its message and closes it when the constructor throws.
    _db.reset(db);
    if (code != SQLITE_OK)
        fail(code, "open " + file.string());
    sqlite3_extended_result_codes(db, 1);
    // Another copy of the game may hold the file for a moment; waiting beats failing the write.
    sqlite3_busy_timeout(db, 2000);
}

void SqliteDatabase::fail(int code, std::string_view doing) const {
    // Without a handle there is no connection to ask, so only the general text for the code is
    // left.
    const char* message = _db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(code);
    throw SqliteError(code, "Couldn't " + std::string(doing) + ": " + message);
}

void SqliteDatabase::exec(const char* sql) {
    const int code = sqlite3_exec(_db.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        fail(code, std::string("run ") + sql);
}

std::optional<std::string> SqliteDatabase::queryText(const char* sql) {
    SqliteStatement statement(*this, sql);
    if (!statement.step())
        return std::nullopt;
    // A NULL in the column comes back as empty text; nothing is returned only when there is no
    // row.
    return statement.text(0);
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : _db(db) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db.handle(), sql, -1, &statement, nullptr);
    _statement.reset(statement);
    if (code != SQLITE_OK)
        db.fail(code, std::string("prepare ") + sql);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // `SQLITE_TRANSIENT` makes SQLite copy the text during the call, so the caller's buffer may go
    // afterwards. Parameter indexes start at 1, while column indexes start at 0.
    const int code =
        sqlite3_bind_text64(_statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        _db.fail(code, "bind a text");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    const int code = sqlite3_bind_double(_statement.get(), index, value);
    if (code != SQLITE_OK)
        _db.fail(code, "bind a number");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(_statement.get(), index, value);
    if (code != SQLITE_OK)
        _db.fail(code, "bind an integer");
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    const int code = sqlite3_bind_null(_statement.get(), index);
    if (code != SQLITE_OK)
        _db.fail(code, "bind a null");
    return *this;
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(_statement.get());
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Ends the failed run before the throw, so that it doesn't stay open while the exception
    // travels.
    sqlite3_reset(_statement.get());
    _db.fail(code, std::string("run ") + sqlite3_sql(_statement.get()));
}

void SqliteStatement::run() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(_statement.get());
    // A reset alone keeps the old bindings. Clearing them makes a parameter that isn't bound again
    // NULL, not the value of the last run.
    sqlite3_clear_bindings(_statement.get());
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

std::string SqliteStatement::text(int column) const {
    // The text must be fetched before its size: fetching may convert the value, and the byte count
    // has to be that of the converted text.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column));
    return data ? std::string(data, size) : std::string();
}

double SqliteStatement::number(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

} // namespace platform
