#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace tovik {

/// The outcome of running SQL: the rows it returned, as objects keyed by column name, or why it failed. Failures are
/// reported here and never thrown.
struct SqlResult {
    /// Empty when the SQL ran.
    std::string error;
    Value rows = Value::array();
    /// Rows changed by the last statement, and the row id of the last insert on the connection.
    std::int64_t changes = 0;
    std::int64_t lastInsertId = 0;

    [[nodiscard]] bool ok() const { return error.empty(); }
};

/// A statement prepared once and run many times. Its parameters are bound by name from an object (":name", "@name",
/// "$name"; the key may leave out the ":") or by position from an array, for the "?" parameters.
class SqlStatement {
public:
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    /// Binds, runs to the last row and resets for the next run. A parameter that the values do not give is an error;
    /// values the statement does not name are ignored.
    SqlResult run(const Value& parameters = {});

private:
    friend class Database;
    struct Handle;
    explicit SqlStatement(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

/// A SQLite database file in the storage folder, opened and created at once. Values go in as Values: numbers as
/// integers where they are whole, texts, booleans as 0 and 1, null and undefined as NULL, arrays and objects as their
/// JSON text; they come back as numbers, texts and nulls (a blob as a text of its bytes).
class Database {
public:
    /// Opens the file, creating it and its folder when missing; none, with `error`, when that fails. The journal is
    /// written ahead, so that a crash of the game loses nothing committed.
    [[nodiscard]] static std::unique_ptr<Database> open(const std::filesystem::path& file,
                                                        std::string* error = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement or several in order, each with the parameters it names; the rows are the last one's. Stops at
    /// the first that fails.
    SqlResult execute(std::string_view sql, const Value& parameters = {});

    /// A statement to run many times; none, with `error`, when the SQL does not compile. It may outlive the database.
    [[nodiscard]] std::unique_ptr<SqlStatement> prepare(std::string_view sql, std::string* error = nullptr);

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    struct Connection;

private:
    Database(std::filesystem::path file, std::shared_ptr<Connection> connection);
    std::filesystem::path file_;
    std::shared_ptr<Connection> connection_;
};

} // namespace tovik
