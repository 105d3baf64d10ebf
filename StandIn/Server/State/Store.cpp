/*
 * Maps accounts and all they own to SQLite rows and back. For each record type, columnsOf lists
 * the fields as references, and the generic readRows and insertRow walk that list, converting each
 * field with fromColumn or toColumn. Loading starts from the account and gathers its children by
 * owner; saving deletes the account with its children and inserts everything anew. Several
 * statements make up one save, so the caller should hold a transaction from begin().
 */
#include "StandIn/Server/State/Store.h"

#include <iterator>
#include <sstream>
#include <tuple>

namespace standin {
namespace {

// Lists keep their order through the rowid. A text of numbers holds the short ones.
constexpr const char* SCHEMA = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS account (
        email TEXT PRIMARY KEY, password_hash TEXT, language INT, gems INT, push_off INT, coupon_used INT);
    CREATE TABLE IF NOT EXISTS invited_friend (
        email TEXT REFERENCES account ON DELETE CASCADE, id TEXT, invite_id TEXT, name TEXT);
    CREATE TABLE IF NOT EXISTS character (
        email TEXT REFERENCES account ON DELETE CASCADE, name TEXT COLLATE NOCASE PRIMARY KEY, slot INT, exp INT,
        hp INT, gold INT, tutorial INT, worn_sword INT, worn_armour INT, bag_pages INT, level_rewards INT,
        recovery_used_at INT, ticket_used_at INT, wins INT, losses INT, honour INT, chaos INT);
    CREATE TABLE IF NOT EXISTS item (
        email TEXT REFERENCES account ON DELETE CASCADE, holder TEXT, uid INT UNIQUE, id INT, count INT, plus INT,
        option_kind INT, option_value INT, jewels TEXT);
    CREATE TABLE IF NOT EXISTS quest (
        name TEXT REFERENCES character ON DELETE CASCADE, id INT, stage INT, progress TEXT);
    CREATE TABLE IF NOT EXISTS letter (
        name TEXT REFERENCES character ON DELETE CASCADE, uid INT UNIQUE, topic INT, sent_at INT, rewards TEXT,
        read INT, taken INT, sender TEXT, sender_level INT, sender_armour INT, sword_id INT, sword_option_kind INT,
        sword_option_value INT, sword_jewels TEXT);
    -- Starts far above the item ids, so that taking one for the other shows.
    CREATE TABLE IF NOT EXISTS counter AS SELECT 10000 AS last_uid;
    COMMIT;
)sql";

/// The holder of the items that lie in the account's storage rather than in a character's bag.
const std::string STORAGE;

// What is bound for a field of each type, and the way back.

template <class Number>
std::int64_t toColumn(const Number& value)
{
    // For numbers, enums and bools alike. Strings and lists have overloads below, which win over
    // the template when both fit.
    return static_cast<std::int64_t>(value);
}

std::string toColumn(const std::string& text)
{
    return text;
}

std::string toColumn(const std::vector<int>& numbers)
{
    std::string text;
    // A space follows each number, the last too, so that texts can be joined: {3, 7} becomes "3 7
    // ".
    for (int number : numbers)
        text += std::to_string(number) + ' ';
    return text;
}

std::string toColumn(const std::vector<ItemCount>& items)
{
    std::string text;
    // Flattens the pairs: 5 of item 1 and 2 of item 67 become "1 5 67 2 ". This and the jewels
    // rely on ITEM_ID being an int.
    for (const auto& [id, count] : items)
        text += toColumn(std::vector{id, count});
    return text;
}

template <class Number>
void fromColumn(const sqlite::Query& row, int column, Number& value)
{
    value = static_cast<Number>(row.integer64(column));
}

void fromColumn(const sqlite::Query& row, int column, std::string& text)
{
    text = row.text(column);
}

void fromColumn(const sqlite::Query& row, int column, std::vector<int>& numbers)
{
    std::istringstream text(row.text(column));
    // Reads until no further number follows, so an empty text gives an empty list.
    numbers.assign(std::istream_iterator<int>(text), {});
}

void fromColumn(const sqlite::Query& row, int column, std::vector<ItemCount>& items)
{
    std::istringstream text(row.text(column));
    // Stops at the first incomplete pair. It appends, so the list has to be empty beforehand, as
    // it is in a fresh record.
    for (ItemCount item; text >> item.id >> item.count;)
        items.push_back(item);
}

// The fields of each record in the order of its table's columns, after those that name the owner.

auto columnsOf(Account& a)
{
    // The references serve both ways: readRows writes through them and insertRow reads. Neither
    // names any columns in SQL, so a new field must take the same position here and in the table.
    return std::tie(a.email, a.passwordHash, a.language, a.gems, a.pushOff, a.couponUsed);
}

auto columnsOf(InvitedFriend& f)
{
    return std::tie(f.id, f.inviteId, f.name);
}

auto columnsOf(Character& c)
{
    // The name is a field here, but the owner column in the tables of quests and letters.
    return std::tie(c.name, c.slot, c.exp, c.hp, c.gold, c.tutorial, c.wornSword, c.wornArmour, c.bagPages,
                    c.levelRewards, c.recoveryUsedAt, c.ticketUsedAt, c.wins, c.losses, c.honour, c.chaos);
}

auto columnsOf(Item& i)
{
    return std::tie(i.uid, i.id, i.count, i.plus, i.option.kind, i.option.value, i.jewels);
}

auto columnsOf(TakenQuest& q)
{
    return std::tie(q.id, q.stage, q.progress);
}

auto columnsOf(Letter& l)
{
    Item& sword = l.senderSword;
    // Only these parts of the sword have columns; its other fields come back with their defaults.
    return std::tie(l.uid, l.topic, l.sentAt, l.rewards, l.read, l.taken, l.sender, l.senderLevel, l.senderArmour,
                    sword.id, sword.option.kind, sword.option.value, sword.jewels);
}

// Skips the first ownerColumns columns, which the caller already knows from its query: 0 for an
// account, 1 for most children, 2 for an item with its e-mail and holder.
template <class Record>
std::vector<Record> readRows(sqlite::Query rows, int ownerColumns)
{
    std::vector<Record> records;
    while (rows.next()) {
        int column = ownerColumns;
        // The comma fold runs from left to right, so column++ keeps pace with the fields.
        std::apply([&](auto&... fields) { (fromColumn(rows, column++, fields), ...); },
                   columnsOf(records.emplace_back()));
    }
    return records;
}

// The owner's values come first, as in the tables. An item has 2 of them and 7 fields, which makes
// 9 marks. Values are bound, while the table's name becomes part of the SQL and must be a
// constant.
template <class Record, class... Owner>
void insertRow(sqlite::Database& database, const char* table, Record& record, const Owner&... owner)
{
    const auto columns = columnsOf(record);
    std::string marks = "?";
    for (std::size_t i = 1; i < sizeof...(Owner) + std::tuple_size_v<decltype(columns)>; ++i)
        marks += ", ?";
    const std::string sql = std::string("INSERT INTO ") + table + " VALUES (" + marks + ")";
    std::apply([&](const auto&... fields) { database.execute(sql, owner..., toColumn(fields)...); }, columns);
}

} // namespace

Store::Store(const std::filesystem::path& file) : m_database(file)
{
    // Runs at each opening, because SQLite keeps the foreign_keys setting per connection and
    // ignores a change to it inside a transaction. Existing tables, and the counter with its last
    // uid, stay as they are.
    m_database.executeScript(SCHEMA);
}

std::optional<Account> Store::load(const std::string& email)
{
    auto found = readRows<Account>(m_database.query("SELECT * FROM account WHERE email = ?", email), 0);
    if (found.empty())
        return std::nullopt;

    Account& account = found.front();
    account.storage = loadItems(email, STORAGE);
    account.invited = readRows<InvitedFriend>(
        m_database.query("SELECT * FROM invited_friend WHERE email = ? ORDER BY rowid", email), 1);
    account.characters =
        readRows<Character>(m_database.query("SELECT * FROM character WHERE email = ? ORDER BY rowid", email), 1);
    for (Character& character : account.characters) {
        const std::string& name = character.name;
        character.bag = loadItems(email, name);
        character.quests =
            readRows<TakenQuest>(m_database.query("SELECT * FROM quest WHERE name = ? ORDER BY rowid", name), 1);
        character.letters =
            readRows<Letter>(m_database.query("SELECT * FROM letter WHERE name = ? ORDER BY rowid", name), 1);
    }
    // A reference into the vector is not moved on its own, so without std::move the whole account
    // would be copied.
    return std::move(account);
}

Items Store::loadItems(const std::string& email, const std::string& holder)
{
    return readRows<Item>(
        m_database.query("SELECT * FROM item WHERE email = ? AND holder = ? ORDER BY rowid", email, holder), 2);
}

void Store::save(Account& account)
{
    // The cascade also removes the friends, characters, items, quests and letters. That frees the
    // unique uids and names for the rows inserted below. Parents go in before their children, or
    // the foreign keys would reject them.
    m_database.execute("DELETE FROM account WHERE email = ?", account.email);
    insertRow(m_database, "account", account);
    saveItems(account.email, STORAGE, account.storage);
    for (InvitedFriend& invited : account.invited)
        insertRow(m_database, "invited_friend", invited, account.email);
    for (Character& character : account.characters)
        saveCharacter(account.email, character);
}

void Store::saveCharacter(const std::string& email, Character& character)
{
    insertRow(m_database, "character", character, email);
    // Items refer to the account and know their character only by the holder's text, so it must be
    // exactly the name that load() passes to loadItems.
    saveItems(email, character.name, character.bag);
    for (TakenQuest& quest : character.quests)
        insertRow(m_database, "quest", quest, character.name);
    for (Letter& letter : character.letters) {
        assignUid(letter.uid);
        insertRow(m_database, "letter", letter, character.name);
    }
}

void Store::saveItems(const std::string& email, const std::string& holder, Items& items)
{
    for (Item& item : items) {
        assignUid(item.uid);
        insertRow(m_database, "item", item, email, holder);
    }
}

// Items and letters share one counter, so a uid is never given to both. In a new file the first
// one is 10001. It is written into the caller's record, which is why saving takes accounts that
// are not const.
void Store::assignUid(int& uid)
{
    if (uid != 0)
        return;
    auto counter = m_database.query("UPDATE counter SET last_uid = last_uid + 1 RETURNING last_uid");
    // The update runs only when the query is stepped.
    counter.next();
    uid = counter.integer(0);
}

std::vector<std::string> Store::emails()
{
    std::vector<std::string> emails;
    // Sorted, which gives World::everyone its fixed order.
    for (auto rows = m_database.query("SELECT email FROM account ORDER BY email"); rows.next();)
        emails.push_back(rows.text(0));
    return emails;
}

std::optional<std::string> Store::ownerOf(const std::string& name)
{
    // The column's NOCASE collation makes the comparison ignore case.
    auto rows = m_database.query("SELECT email FROM character WHERE name = ?", name);
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

int Store::countWithMoreHonour(int honour)
{
    // Strictly more, so equals get the same count: among 50, 40, 40 and 30 it is 1 for both 40s
    // and 3 for the 30. The query has exactly one row, even without characters.
    auto rows = m_database.query("SELECT count(*) FROM character WHERE honour > ?", honour);
    rows.next();
    return rows.integer(0);
}

} // namespace standin
