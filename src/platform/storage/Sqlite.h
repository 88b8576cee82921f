#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A failed SQLite call, with SQLite's primary result code so that callers can tell a damaged file
/// (`SQLITE_CORRUPT`, `SQLITE_NOTADB`) from one they may not open or write.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int code() const { return _code & 0xff; }

private:
    int _code;
};

/// One connection, closed with the object.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file);
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void exec(const char* sql);
    /// The first column of the first row of a query, or nothing when it gives no row.
    std::optional<std::string> queryText(const char* sql);
    sqlite3* handle() const { return _db.get(); }
    [[noreturn]] void fail(int code, std::string_view doing) const;

private:
    struct Close {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Close> _db;
};

/// A prepared statement, finalised with the object; `reset` readies it for the next use with new bindings.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const char* sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bindNull(int index);

    /// True while a row is ready; false when the statement is done.
    bool step();
    /// Runs a statement that gives no rows, then resets it.
    void run();
    void reset();

    bool isNull(int column) const;
    std::string text(int column) const;
    double number(int column) const;
    std::int64_t integer(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    SqliteDatabase& _db;
    std::unique_ptr<sqlite3_stmt, Finalize> _statement;
};

} // namespace platform
