#pragma once

#include "Manager/Sqlite.h"
#include "StandIn/Server/State/Records.h"

#include <optional>

namespace standin {

/// The accounts in SQLite. An account is small, so it is always read and written whole.
class Store
{
public:
    /// Makes the file and its tables if they are missing.
    explicit Store(const std::filesystem::path& file);

    [[nodiscard]] sqlite::Transaction begin() { return sqlite::Transaction(m_database); }

    std::optional<Account> load(const std::string& email);

    /// Adds or replaces the account, and gives a uid to each item and letter that has none.
    void save(Account& account);

    std::vector<std::string> emails();

    /// The e-mail of the account that has a character of this name, in upper or lower case.
    std::optional<std::string> ownerOf(const std::string& name);

    int countWithMoreHonour(int honour);

private:
    Items loadItems(const std::string& email, const std::string& holder);

    void saveCharacter(const std::string& email, Character& character);
    void saveItems(const std::string& email, const std::string& holder, Items& items);
    void assignUid(int& uid);

    sqlite::Database m_database;
};

} // namespace standin
