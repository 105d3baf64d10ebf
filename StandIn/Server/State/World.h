#pragma once

#include "StandIn/Server/State/Store.h"

#include <map>

namespace standin {

/// One transaction's view of the store: accounts are read when they are first asked for, changed as plain values, and
/// written back by commit(). Without a commit nothing has happened.
class World
{
public:
    explicit World(Store& store) : m_store(store), m_transaction(store.begin()) {}

    /// Null if there is none. Accounts stay where they are for as long as the world lasts.
    Account* findAccount(const std::string& email);

    /// There must be none with its e-mail yet.
    Account& addAccount(const Account& account);

    /// In any account. Null if there is none.
    Character* findCharacter(const std::string& name);

    /// Copies of all characters, always in the same order.
    std::vector<Character> everyone();

    /// The place in the honour ranking as it was last saved; equals share a place.
    int rankOf(const Character& character) { return m_store.countWithMoreHonour(character.honour) + 1; }

    /// Writes the changes so far, which gives new items and letters their uids.
    void save();
    void commit();

private:
    struct Entry
    {
        std::optional<Account> saved;
        std::optional<Account> current;
    };

    Store& m_store;
    sqlite::Transaction m_transaction;
    std::map<std::string, Entry> m_accounts;
};

} // namespace standin
