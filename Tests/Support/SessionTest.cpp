/*
 * Runs the game's session on temporary folders and a clock moved by hand. Texts go from SQL into a
 * database file in the asset folder and from there into the game; sent requests are read back from
 * the resend log.
 */
#include "Tests/Support/SessionTest.h"

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Manager/DBManager.h"
#include "Manager/Sqlite.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/NetworkManager.h"
#include "Network/proto/BaseCommand.pb.h"

namespace support {
namespace {

PlatformSettings withKey(PlatformSettings settings, const char* key)
{
    settings.cipherKey = key;
    return settings;
}

} // namespace

// m_assets is declared before m_platform, so its path exists when the keyring is placed inside it.
SessionTest::SessionTest(PlatformSettings settings)
    : m_platform(withKey(std::move(settings), KEY), m_assets.path() / "keyring")
{
    engine::files().setAssetFolder(m_assets.path());
    engine::files().setWritableFolder(m_data.path());
}

SessionTest::~SessionTest()
{
    // The members are destroyed after this body, so network and stopwatch stop while platform,
    // clock and folders still exist.
    network().stop();
    user().stopStopWatch();
}

void SessionTest::installTexts(const std::string& sql)
{
    // SQLite takes an empty file for a new database.
    sqlite::Database database(m_assets.write("images/db/" + std::string(CDBManager::LOCALIZATION_FILE), ""));
    sqlite::Transaction transaction(database);
    for (const std::string table : {"MAIN", "FIGHT", "NPC", "TUTORIAL"})
        database.execute("create table LOCALIZATION_" + table + " (string_key, string_kr, string_en)");
    for (const std::string table : {"ITEM", "MONSTER"})
        database.execute("create table LOCALIZATION_" + table +
                         " (string_key, string_name_kr, string_name_en, string_desc_kr, string_desc_en)");
    database.executeScript(sql);
    // The commit precedes the load, since another connection would not see uncommitted tables.
    transaction.commit();
    localizationDB().initializeLocalizationDB();
}

void SessionTest::pass(Clock::Duration time)
{
    // The clock moves first, so the frame already sees the new time. The frame itself lasts 1/60
    // second however far the clock jumped.
    m_clock.advance(time);
    engine::director().step(1.0 / 60);
}

std::vector<tarnwick::Command> SessionTest::loggedRequests()
{
    std::vector<tarnwick::Command> requests;
    for (const sendMessageLog& row : dataDB().loadSendMessageLog())
        requests.push_back(CommandHandler::parse(CommandHandler::fromBase64(row.msgdata)).value());
    return requests;
}

} // namespace support
