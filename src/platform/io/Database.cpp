/*
 * Wraps SQLite so that SQL runs with parameters from a Value and returns its rows as Values. Both
 * ways of running SQL end in runPrepared: execute compiles and runs each statement of a text in
 * turn, while prepare keeps one compiled statement for repeated runs. The connection is shared
 * between the database and its statements, so a prepared statement can outlive the Database that
 * made it. Failures come back as messages in the result or in the caller's string.
 */
#include "platform/io/Database.h"

#include <cmath>
#include <sqlite3.h>

#include "platform/core/Json.h"

namespace tovik {

struct Database::Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        // Closes once the last statement is finalised, whichever goes first.
        sqlite3_close_v2(db);
    }
};

struct SqlStatement::Handle {
    std::shared_ptr<Database::Connection> connection;
    sqlite3_stmt* statement = nullptr;
    // The body runs before the members are destroyed, so the statement is finalised while its
    // connection is still held. Finalising null does nothing.
    ~Handle() { sqlite3_finalize(statement); }
};

namespace {

std::string messageOf(sqlite3* db) {
    // The text belongs to SQLite and may change with the next call on the connection, so it is
    // copied into the returned string.
    return sqlite3_errmsg(db);
}

int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
        return sqlite3_bind_null(statement, index);
    case Value::Kind::Boolean:
        return sqlite3_bind_int(statement, index, value.boolOr(false) ? 1 : 0);
    case Value::Kind::Number: {
        const double number = value.numberOr(0);
        // Whole numbers within the 64-bit range go in as integers; 2^63 itself would not fit.
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9223372036854775808.0) {
            return sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number));
        }
        if (std::isnan(number)) {
            return sqlite3_bind_null(statement, index);
        }
        return sqlite3_bind_double(statement, index, number);
    }
    case Value::Kind::Text: {
        const std::string& text = value.textOr(std::string());
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    case Value::Kind::Array:
    case Value::Kind::Object: {
        const std::string text = json::stringify(value);
        // SQLITE_TRANSIENT makes SQLite copy the text during the call. It has to, because this
        // string is gone before the statement runs. The explicit size keeps any NUL inside the
        // text.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
    return SQLITE_MISUSE;
}

const Value* parameterValue(const Value& parameters, const char* name, int index) {
    if (parameters.isArray()) {
        // SQLite counts parameters from 1, the array from 0: parameter 1 takes item 0. With an
        // array the names play no part.
        const auto position = static_cast<std::size_t>(index - 1);
        return position < parameters.size() ? &parameters.items()[position] : nullptr;
    }
    if (name == nullptr || !parameters.isObject()) {
        return nullptr;
    }
    // SQLite reports the name with its prefix. For ":id" the member ":id" is tried first, then
    // "id", so callers may use either spelling.
    if (const Value* found = parameters.members().find(name)) {
        return found;
    }
    if (name[0] == ':' || name[0] == '@' || name[0] == '$') {
        return parameters.members().find(name + 1);
    }
    return nullptr;
}

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<long long>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The bytes are fetched before their count, the order SQLite asks for. An empty blob gives
        // a null pointer, which the empty text replaces.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        return Value(std::string(data != nullptr ? data : "", static_cast<std::size_t>(size)));
    }
    default:
        return Value(nullptr);
    }
}

/// Binds, steps through every row and resets, so that the statement can run again.
SqlResult runPrepared(sqlite3* db, sqlite3_stmt* statement, const Value& parameters) {
    SqlResult result;
    // A statement must be reset before it can be bound again, and a reset keeps the old bindings,
    // so these are cleared as well. This also tidies up after a run that returned early on a
    // missing parameter.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const int count = sqlite3_bind_parameter_count(statement);
    for (int index = 1; index <= count; ++index) {
        const char* name = sqlite3_bind_parameter_name(statement, index);
        const Value* value = parameterValue(parameters, name, index);
        // A missing parameter is an error instead of a silent NULL; to store NULL, the caller
        // passes a null value.
        if (value == nullptr) {
            result.error = name != nullptr ? std::string("The parameter ") + name + " is not given"
                                           : "The parameter " + std::to_string(index) + " is not given";
            return result;
        }
        if (bindValue(statement, index, *value) != SQLITE_OK) {
            result.error = messageOf(db);
            return result;
        }
    }
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            Value row = Value::object();
            const int columns = sqlite3_column_count(statement);
            for (int column = 0; column < columns; ++column) {
                // Rows are keyed by column name, so of two columns with one name the later value
                // stays. An alias in the SQL keeps both.
                row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
            }
            result.rows.push(std::move(row));
            continue;
        }
        if (step != SQLITE_DONE) {
            result.error = messageOf(db);
            // Rows read before the failure are dropped, so a failed result never carries part of
            // an answer.
            result.rows = Value::array();
        }
        break;
    }
    // Both numbers belong to the connection, not to this statement: a SELECT leaves them as
    // earlier changes set them.
    result.changes = sqlite3_changes64(db);
    result.lastInsertId = sqlite3_last_insert_rowid(db);
    sqlite3_reset(statement);
    return result;
}

} // namespace

SqlStatement::SqlStatement(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
SqlStatement::~SqlStatement() = default;

SqlResult SqlStatement::run(const Value& parameters) {
    return runPrepared(handle_->connection->db, handle_->statement, parameters);
}

Database::Database(std::filesystem::path file, std::shared_ptr<Connection> connection)
    : file_(std::move(file)), connection_(std::move(connection)) {}

Database::~Database() = default;

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string message) -> std::unique_ptr<Database> {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return nullptr;
    };
    std::error_code code;
    // A bare file name has no parent to create. Folders that already exist are no error.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), code);
        if (code) {
            return fail("Could not open the database " + file.string() + ": " + code.message());
        }
    }
    auto connection = std::make_shared<Connection>();
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own lock on the connection, so the database and its
    // statements must not be used by two threads at the same time.
    const int opened = sqlite3_open_v2(file.c_str(), &connection->db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        return fail("Could not open the database " + file.string() + ": " +
                    (connection->db != nullptr ? messageOf(connection->db) : sqlite3_errstr(opened)));
    }
    sqlite3_extended_result_codes(connection->db, 1);
    // When another connection holds a lock, a statement retries for up to 250 milliseconds before
    // it fails as busy.
    sqlite3_busy_timeout(connection->db, 250);
    std::unique_ptr<Database> database(new Database(file, std::move(connection)));
    // Reading the journal mode also proves that the file is a database at all.
    const SqlResult setUp = database->execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    if (!setUp.ok()) {
        return fail("Could not open the database " + file.string() + ": " + setUp.error);
    }
    return database;
}

// Returns the result of the last statement run, or of the first that fails; those before it keep
// their effect unless the SQL itself opened a transaction. Each statement gets the same
// parameters, and an array is read from its first item again each time.
SqlResult Database::execute(std::string_view sql, const Value& parameters) {
    SqlResult last;
    const char* rest = sql.data();
    const char* end = sql.data() + sql.size();
    while (rest < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        // Each statement is compiled after the previous one has run, so it can use a table created
        // earlier in the same text. The length is passed because a string_view need not end in
        // NUL.
        if (sqlite3_prepare_v2(connection_->db, rest, static_cast<int>(end - rest), &raw, &tail) != SQLITE_OK) {
            SqlResult failed;
            failed.error = messageOf(connection_->db);
            return failed;
        }
        rest = tail;
        // The last result is kept here, so blanks after the final semicolon do not wipe it.
        if (raw == nullptr) {
            continue; // blanks or a comment
        }
        // Owns the statement for this round and finalises it on each way out, the early return
        // included.
        SqlStatement::Handle handle{connection_, raw};
        last = runPrepared(connection_->db, raw, parameters);
        if (!last.ok()) {
            return last;
        }
    }
    return last;
}

std::unique_ptr<SqlStatement> Database::prepare(std::string_view sql, std::string* error) {
    sqlite3_stmt* raw = nullptr;
    // Compiles the first statement and ignores text after it, as no tail is asked for. Blank SQL
    // succeeds in SQLite but yields no statement, so null is checked too and gets a message of its
    // own.
    if (sqlite3_prepare_v2(connection_->db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK ||
        raw == nullptr) {
        if (error != nullptr) {
            *error = raw == nullptr && sqlite3_errcode(connection_->db) == SQLITE_OK ? "The SQL holds no statement"
                                                                                     : messageOf(connection_->db);
        }
        sqlite3_finalize(raw);
        return nullptr;
    }
    auto handle = std::make_unique<SqlStatement::Handle>();
    // This share keeps the connection open for as long as the statement lives.
    handle->connection = connection_;
    handle->statement = raw;
    return std::unique_ptr<SqlStatement>(new SqlStatement(std::move(handle)));
}

} // namespace tovik
