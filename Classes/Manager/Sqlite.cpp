/*
 * Opens SQLite databases, runs statements with bound values and turns failure codes into Error.
 * Database::query() prepares and binds a Query, whose next() must return true before its columns
 * are read; execute() drives the same kind of Query to its end. Transaction brackets such calls
 * between its constructor and commit() or its destructor.
 */
#include "Manager/Sqlite.h"

#include <sqlite3.h>

namespace sqlite {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

int openFlags(Database::Mode mode)
{
    switch (mode) {
    case Database::Mode::ReadOnly: return SQLITE_OPEN_READONLY;
    case Database::Mode::ReadWrite: return SQLITE_OPEN_READWRITE;
    case Database::Mode::Create: break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

} // namespace

Query::Query(sqlite3* database, std::string_view sql) : m_statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a view need not end in a zero. On failure the statement stays
    // null, so nothing has to be finalized.
    if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(database));
    m_statement.reset(statement);
}

bool Query::next()
{
    const int result = sqlite3_step(m_statement.get());
    // check() takes anything but SQLITE_OK for a failure, so the two normal results of a step must
    // not reach it.
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        check(result);
    return result == SQLITE_ROW;
}

int Query::integer(int column) const
{
    return sqlite3_column_int(m_statement.get(), column);
}

std::int64_t Query::integer64(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string Query::text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value and so change
    // the byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement.get(), column)) : std::string();
}

void Query::bind(int position, std::int64_t value)
{
    check(sqlite3_bind_int64(m_statement.get(), position, value));
}

void Query::bind(int position, std::string_view value)
{
    // An empty view may have no data pointer, which SQLite would take for null.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may be gone by the time
    // the statement is stepped.
    check(sqlite3_bind_text64(m_statement.get(), position, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Query::check(int result) const
{
    if (result != SQLITE_OK)
        throw Error(sqlite3_errmsg(sqlite3_db_handle(m_statement.get())));
}

Database::Database(const std::filesystem::path& file, Mode mode) : m_handle(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, openFlags(mode), nullptr);
    // SQLite usually hands out a handle even when opening fails, so it gets its owner before the
    // result is checked.
    m_handle.reset(handle);
    if (result != SQLITE_OK)
        throw Error(file.string() + ": " + sqlite3_errstr(result));
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
}

void Database::executeScript(const std::string& sql)
{
    // Stops at the first statement that fails; earlier ones keep their effect unless a transaction
    // encloses the script.
    if (sqlite3_exec(m_handle.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(m_handle.get()));
}

bool Database::tableExists(std::string_view name)
{
    return query("select 1 from sqlite_master where type = 'table' and name = ?", name).next();
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_handle.get());
}

int Database::changes() const
{
    return sqlite3_changes(m_handle.get());
}

Transaction::Transaction(Database& database) : m_database(database)
{
    // Takes the write lock now, so a busy database fails here and not halfway through the changes.
    m_database.execute("begin immediate");
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    // An exception that left a destructor would end the program.
    try {
        m_database.execute("rollback");
    } catch (const Error&) {
        // Some failures make SQLite roll back by itself, which leaves nothing to undo.
    }
}

void Transaction::commit()
{
    m_database.execute("commit");
    // Set only after the commit succeeded, so one that throws is still rolled back by the
    // destructor.
    m_committed = true;
}

} // namespace sqlite
