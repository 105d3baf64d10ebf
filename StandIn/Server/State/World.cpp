/*
 * Caches accounts by e-mail for one transaction, each with a copy of its last saved state. Callers
 * change the current state through pointers, and save() finds the changes by comparing the two.
 */
#include "StandIn/Server/State/World.h"

#include <Poco/String.h>

namespace standin {

Account* World::findAccount(const std::string& email)
{
    const auto [position, isNew] = m_accounts.try_emplace(email);
    Entry& entry = position->second;
    // A missing account is remembered as well, as an entry with two empty optionals, which save()
    // skips as equal.
    if (isNew)
        entry.current = entry.saved = m_store.load(email);
    return entry.current ? &*entry.current : nullptr;
}

Account& World::addAccount(const Account& account)
{
    // The saved state stays empty, so the next save() sees a difference.
    return m_accounts[account.email].current.emplace(account);
}

Character* World::findCharacter(const std::string& name)
{
    // The store knows only saved names, so a new character is found here only after save().
    if (const auto owner = m_store.ownerOf(name)) {
        for (Character& character : findAccount(*owner)->characters) {
            if (Poco::icompare(character.name, name) == 0)
                return &character;
        }
    }
    return nullptr;
}

std::vector<Character> World::everyone()
{
    std::vector<Character> characters;
    for (const std::string& email : m_store.emails()) {
        const auto& own = findAccount(email)->characters;
        characters.insert(characters.end(), own.begin(), own.end());
    }
    return characters;
}

void World::save()
{
    for (auto& [email, entry] : m_accounts) {
        if (entry.current != entry.saved) {
            m_store.save(*entry.current);
            entry.saved = entry.current;
        }
    }
}

void World::commit()
{
    save();
    m_transaction.commit();
}

} // namespace standin
