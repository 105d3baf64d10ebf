/*
 * Builds an SQLite database in memory from folders of text tables and returns it as bytes. For
 * each entry of TABLES, fill creates the table, reads the rows of its folder and inserts them one
 * at a time. The column list of an entry serves both as SQL and as the count of cells that a row
 * must have. Mistakes in a row are reported with its file and line.
 */
#include "StandIn/Assets/Builder/TextTables.h"

#include "StandIn/Assets/Builder/Source.h"

#include <memory>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace pack {
namespace {

// The folder is a sub-folder of the text sources; the columns leave out the key, which fill adds
// in front.
struct Table
{
    const char* folder;
    const char* name;
    const char* columns;
};

constexpr const char* TEXT = "string_kr TEXT, string_en TEXT";
constexpr const char* NAME_AND_DESCRIPTION =
    "string_name_kr TEXT, string_name_en TEXT, string_desc_kr TEXT, string_desc_en TEXT";

constexpr Table TABLES[] = {
    {"main", "LOCALIZATION_MAIN", TEXT},
    {"fight", "LOCALIZATION_FIGHT", TEXT},
    {"npc", "LOCALIZATION_NPC", TEXT},
    {"tutorial", "LOCALIZATION_TUTORIAL", TEXT},
    {"item", "LOCALIZATION_ITEM", NAME_AND_DESCRIPTION},
    {"monster", "LOCALIZATION_MONSTER", NAME_AND_DESCRIPTION},
};

/// The rows of all files in a folder; a line that starts with "|" continues the row above.
std::vector<SourceLine> readRows(const fs::path& folder)
{
    std::vector<SourceLine> rows;
    for (const fs::path& file : filesIn(folder)) {
        for (const SourceLine& line : readLines(file)) {
            if (line.text[0] == '|' && !rows.empty())
                rows.back().text += line.text;
            else
                rows.push_back(line);
        }
    }
    return rows;
}

// Splits a row into its key and texts and undoes their notation. The count includes the key.
std::vector<std::string> cellsOf(const SourceLine& row, size_t count)
{
    auto cells = split(row.text, '|');
    if (cells.size() != count)
        throw SourceError(row.origin, "expected a key and " + std::to_string(count - 1) + " texts, separated by |");
    for (std::string& cell : cells) {
        cell = replaceAll(trim(cell), "\\n", "\n");
        // This test comes before the quotes are removed, so that "" can stand for an empty text
        // while a forgotten one is an error. Quotes also protect blanks at the ends of a text,
        // since trimming is already done.
        if (cell.empty())
            throw SourceError(row.origin, "a text is missing; write \"\" for an empty one");
        if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
            cell = cell.substr(1, cell.size() - 2);
    }
    return cells;
}

// Runs one statement that returns no rows. If preparing fails, the statement is null and stepping
// it does not give SQLITE_DONE, so the one test at the end covers both failures.
void execute(sqlite3* database, const std::string& sql, const std::vector<std::string>& values = {})
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int index = 0;
    // SQLite counts parameters from 1, hence the increment first. SQLITE_STATIC makes no copy, so
    // the values must live until the statement has run.
    for (const std::string& value : values)
        sqlite3_bind_text(statement, ++index, value.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(database));
}

void fill(sqlite3* database, const Table& table, const fs::path& folder)
{
    const std::string name = table.name;
    execute(database, "CREATE TABLE " + name + " (string_key TEXT PRIMARY KEY, " + table.columns + ")");

    // Commas separate the columns, so TEXT gives 2 + 1 = 3 cells with the key, and
    // NAME_AND_DESCRIPTION gives 4 + 1 = 5.
    const size_t columns = 1 + split(table.columns, ',').size();
    std::string insert = "INSERT INTO " + name + " VALUES (?";
    for (size_t i = 1; i < columns; ++i)
        insert += ", ?";
    insert += ")";

    UniqueNames keys;
    for (const SourceLine& row : readRows(folder)) {
        const auto cells = cellsOf(row, columns);
        // Claiming the key before the insert lets a duplicate be reported with both places, rather
        // than as a broken primary key.
        keys.claim(cells[0], row.origin);
        execute(database, insert, cells);
    }
}

} // namespace

std::string buildLocalizationDatabase(const fs::path& folder)
{
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owner(database, sqlite3_close);
    for (const Table& table : TABLES)
        fill(database, table, folder / table.folder);

    // Here "main" is SQLite's name for the primary database, not the folder in TABLES. The
    // serialized bytes are an allocation of SQLite's and must go back through sqlite3_free.
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(sqlite3_serialize(database, "main", &size, 0),
                                                                        sqlite3_free);
    // The range gives the length, since the bytes may contain zeros.
    return {bytes.get(), bytes.get() + size};
}

} // namespace pack
