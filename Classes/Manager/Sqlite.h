#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// A thin owner of SQLite's handles. Values reach a statement only as bound parameters.
namespace sqlite {

/// What every operation here throws when SQLite reports a failure.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The rows of a statement, read one after the other. Must not outlive its database.
class Query
{
public:
    /// Moves to the next row; false once there is none.
    bool next();

    /// Columns count from 0. Null reads as 0 or as the empty text.
    int integer(int column) const;
    std::int64_t integer64(int column) const;
    std::string text(int column) const;

private:
    friend class Database;

    Query(sqlite3* database, std::string_view sql);
    void bind(int position, std::int64_t value);
    void bind(int position, std::string_view value);
    void check(int result) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
};

class Database
{
public:
    enum class Mode
    {
        ReadOnly,
        ReadWrite,
        /// Like ReadWrite, and makes the file if it is missing.
        Create
    };

    explicit Database(const std::filesystem::path& file, Mode mode = Mode::Create);

    /// Prepares one statement and binds the integers and texts to its "?" marks, in order.
    template <class... Values>
    [[nodiscard]] Query query(std::string_view sql, const Values&... values)
    {
        Query query(m_handle.get(), sql);
        [[maybe_unused]] int position = 0;
        (query.bind(++position, values), ...);
        return query;
    }

    /// Runs one statement to its end. After an insert, update or delete the result is the number of rows changed.
    template <class... Values>
    int execute(std::string_view sql, const Values&... values)
    {
        Query statement = query(sql, values...);
        while (statement.next()) {
        }
        return changes();
    }

    /// Runs statements that are separated by semicolons and take no values.
    void executeScript(const std::string& sql);

    bool tableExists(std::string_view name);
    std::int64_t lastInsertId() const;

private:
    int changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

/// Rolls back unless it is committed.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_database;
    bool m_committed = false;
};

} // namespace sqlite
