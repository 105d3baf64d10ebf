/*
 * Checks what the client keeps in its local database files: the resend log, opponents, hidden
 * news, days of play, settings and texts. The expiry tests move a simulated clock with pass, then
 * use restart to drop the data database, so that its next use opens the file again and clears
 * outdated rows. Queries through the manager show what the game sees, while rowsOf counts what is
 * really stored. The last test exercises the transaction class alone, on a database in memory.
 */
#include "Manager/DBManager.h"
#include "Engine/Missing.h"
#include "Manager/DaoSetting.h"
#include "Manager/Sqlite.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Tests/Support/SessionTest.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class Databases : public support::SessionTest
{
protected:
    /// Nine hours ahead, so that the local day ends at 15:00 UTC, three hours after the clock's start.
    Databases()
    {
        // The sign in a POSIX zone is reversed, so KST-9 is nine hours ahead of UTC. The C library
        // takes up the change with tzset.
        setenv("TZ", "KST-9", 1);
        tzset();
    }

    static void restart() { dataDB().release(); }

    int rowsOf(const std::string& table)
    {
        // Opens the manager's database first, so that after a restart the outdated rows are
        // cleared before the second connection counts.
        dataDB();
        sqlite::Database database(m_data.path() / CDBManager::DATA_FILE);
        auto count = database.query("select count(*) from " + table);
        count.next();
        return count.integer(0);
    }
};

TEST_F(Databases, TheResendLogIsSortedAndLastsForOneRun)
{
    // The ids arrive out of order, and the apostrophe would end an SQL string if the text were
    // pasted into the statement.
    for (const unsigned id : {9, 3, 5})
        dataDB().insertSendMessageLog(id, 21, "it's " + std::to_string(id));
    dataDB().deleteSendMessageLog(9);
    // Deleting an id that was never logged changes nothing.
    dataDB().deleteSendMessageLog(4);
    EXPECT_THAT(dataDB().loadSendMessageLog(), ElementsAre(FieldsAre(3, 21, "it's 3"), FieldsAre(5, 21, "it's 5")));
    EXPECT_EQ(dataDB().getSendMessageLogTableMaxRecordId(), 5);
    EXPECT_THAT(localizationDB().loadSendMessageLog(), IsEmpty());

    restart();
    EXPECT_EQ(dataDB().getSendMessageLogTableMaxRecordId(), 0);
}

TEST_F(Databases, OpponentsAreRememberedUntilMidnightUtc)
{
    for (const char* opponent : {"Bo", "O'Neil", "Bo"})
        dataDB().insertPvPCharacterInfo("Ara", opponent);
    // The clock starts at 12:00 UTC, so this is 23:59:59 UTC. The local day ended nine hours
    // earlier, which shows that the UTC date decides.
    pass(12h - 1s);
    restart();
    EXPECT_THAT(dataDB().selectPvPCharacterList("Ara"), ElementsAre("Bo", "O'Neil"));
    EXPECT_THAT(dataDB().selectPvPCharacterList("Bo"), IsEmpty());

    pass(1s);
    // The query already leaves the old rows out at midnight; the restart then deletes them from
    // the file.
    EXPECT_THAT(dataDB().selectPvPCharacterList("Ara"), IsEmpty());
    restart();
    EXPECT_EQ(rowsOf("MY_PVP_CHARACTERS"), 0);
}

TEST_F(Databases, NewsStaysHiddenUntilTheEndOfTomorrowByLocalTime)
{
    const _eNews news{"title", "picture", "link"};
    dataDB().insertImageNewsInfo(news);
    dataDB().insertImageNewsInfo(news);
    EXPECT_FALSE(dataDB().selectImageNews({"title", "other picture", "link"}));
    // The start is 21:00 local time: 3 hours to midnight plus 24 for tomorrow make 27.
    pass(27h - 1s);
    EXPECT_TRUE(dataDB().selectImageNews(news));
    pass(1s);
    EXPECT_FALSE(dataDB().selectImageNews(news));

    pass(24h);
    restart();
    EXPECT_EQ(rowsOf("IMAGE_NEWS"), 0);
}

TEST_F(Databases, ADayOfPlayCountsForOneAccountAndIsKeptForEightDays)
{
    user().setUser_email("a@b.cc");
    dataDB().insert_daily_play_record();
    EXPECT_TRUE(dataDB().select_daily_play_record());
    user().setUser_email("other@b.cc");
    EXPECT_FALSE(dataDB().select_daily_play_record());

    // It is now 21:00 on the eighth day after the recorded one, and the row is still kept. Three
    // hours later the ninth local day begins and a restart deletes it.
    pass(8 * 24h);
    restart();
    EXPECT_EQ(rowsOf("DAILY_PLAY_RECORD"), 1);
    pass(3h);
    restart();
    EXPECT_EQ(rowsOf("DAILY_PLAY_RECORD"), 0);
}

TEST_F(Databases, ADamagedOrMissingFileGivesEmptyResults)
{
    // The files are spoiled before the managers are first used here, so opening them meets content
    // that is no SQLite database. Writes are then dropped, texts are empty and the music setting
    // falls back to on.
    for (const auto name : {CDBManager::DATA_FILE, CDBManager::SETTINGS_FILE, CDBManager::LOCALIZATION_FILE})
        m_data.write(std::string(name), std::string(4096, 'x'));
    dataDB().insertSendMessageLog(1, 1, "");
    EXPECT_THAT(dataDB().loadSendMessageLog(), IsEmpty());
    EXPECT_TRUE(CDaoSetting::getInstance()->getBGM());
    EXPECT_EQ(mainText("STR_OK"), "");

    // A write after the file has vanished must not create a new one.
    std::filesystem::remove(m_data.path() / CDBManager::DATA_FILE);
    dataDB().insertSendMessageLog(1, 1, "");
    EXPECT_FALSE(exists(m_data.path() / CDBManager::DATA_FILE));
}

TEST_F(Databases, TextsComeFromTheColumnOfTheLanguage)
{
    // TWICE has two rows, of which the later one counts. An item row holds both names, then both
    // descriptions.
    installTexts("insert into LOCALIZATION_MAIN values ('TWICE', 'first', 'first'), ('TWICE', '한글', 'english'), "
                 "('STR_LANGUAGE_SETTING_CHANGED', '한글', 'english');"
                 "insert into LOCALIZATION_ITEM values ('ITEM01', '검', 'sword', '설명', 'sharp')");
    // The message about a changed language comes from the other language's column, so KO yields
    // "english" for it. Only the exact code KO selects Korean; lower-case ko gives the English
    // texts.
    const std::pair<const char*, const char*> cases[] = {
        {"KO", "한글 english 검 설명"}, {"EN", "english 한글 sword sharp"}, {"ko", "english 한글 sword sharp"}};
    for (const auto& [language, expected] : cases) {
        user().setUser_LanguageType(language);
        EXPECT_EQ(mainText("TWICE") + " " + mainText("STR_LANGUAGE_SETTING_CHANGED") + " " +
                      localizationDB().getLocalizationItemString("ITEM01", false) + " " +
                      localizationDB().getLocalizationItemString("ITEM01", true),
                  expected);
    }

    // The key is looked up literally, quotes included. As part of the statement its condition
    // would match rows; here it is merely recorded as missing.
    EXPECT_EQ(fightText("TWICE' or '1' = '1"), "");
    EXPECT_THAT(engine::takeMissing(), ElementsAre("text TWICE' or '1' = '1"));
}

TEST_F(Databases, TheTextsAreCopiedOnceAndACutOffCopyDoesNotCount)
{
    const std::string name(CDBManager::LOCALIZATION_FILE);
    const std::string content(8192, 'x');
    m_assets.write("images/db/" + name, content);

    // As on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The copy can grow to 4096 of its 8192 bytes before writing fails. The hard limit stays as it
    // was, because an unprivileged process could not raise it again.
    const rlimit tight{content.size() / 2, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    localizationDB().initializeLocalizationDB();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(localizationDB().isLocalizationFileExist(name));

    localizationDB().initializeLocalizationDB();
    // A complete copy is kept even when the packed file changes, so the old content is expected
    // below.
    m_assets.write("images/db/" + name, "newer");
    localizationDB().initializeLocalizationDB();
    EXPECT_EQ(support::readFile(m_data.path() / name), content);
}

TEST_F(Databases, SettingsAreWrittenAtOnceAndReadBack)
{
    CDaoSetting& settings = *CDaoSetting::getInstance();
    settings.setBGM(false);

    sqlite::Database database(m_data.path() / CDBManager::SETTINGS_FILE);
    // One changed row proves that setBGM(false) had already reached the file and that the other
    // settings were at their default of 1. The value 2 then checks that any such non-zero number
    // reads as on.
    EXPECT_EQ(
        database.execute("update SETTING set bgm_onoff = 2, push_onoff = 0 where setting_id = 1 and bgm_onoff = 0 "
                         "and effect_onoff = 1 and push_onoff = 1 and language = 1"),
        1);
    settings.init();
    EXPECT_EQ(std::tuple(settings.getBGM(), settings.getEffect(), settings.getPush()), std::tuple(true, true, false));
}

TEST(Sqlite, ATransactionIsUndoneUnlessCommitted)
{
    sqlite::Database database(":memory:");
    database.execute("create table t (value unique)");
    const auto insertBoth = [&](int first, int second) {
        sqlite::Transaction transaction(database);
        database.execute("insert into t values (?)", first);
        database.execute("insert into t values (?)", second);
        transaction.commit();
    };
    // The second insert breaks the unique rule, and leaving the scope without a commit undoes the
    // first. Otherwise the 1 would still be there and insertBoth(1, 2) would throw too.
    EXPECT_THROW(insertBoth(1, 1), sqlite::Error);
    insertBoth(1, 2);
    EXPECT_EQ(database.execute("delete from t"), 2);
}

} // namespace
