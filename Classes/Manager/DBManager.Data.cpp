/*
 * Keeps four tables in the data file: the resend log, the colosseum opponents, the daily play
 * records and the hidden news. Every operation goes through withFile, which skips the work on
 * another file's manager and swallows SQLite errors, so callers are not told of a failure. The
 * constructor runs prepareDataFile before any other operation can use the tables. Days are stored
 * and compared as text, so the checks with < and > need a day format that sorts by date.
 */
#include "Manager/DBManager.h"

#include "Manager/Sqlite.h"
#include "Model/Clock.h"
#include "Model/User.h"

namespace {

constexpr int PLAY_RECORD_DAYS = 8;
// News hidden on the 10th gets the 12th as its end date. selectImageNews wants a date after today,
// so the news is hidden on the 10th and 11th and back on the 12th.
constexpr int NEWS_HIDDEN_DAYS = 2;

} // namespace

template <class... Values>
void CDBManager::executeOnData(std::string_view sql, const Values&... values)
{
    withFile(DATA_FILE, [&](sqlite::Database& database) { database.execute(sql, values...); });
}

template <class... Values>
bool CDBManager::hasDataRow(std::string_view sql, const Values&... values)
{
    // Stays false if the file cannot be opened or the query fails.
    bool found = false;
    withFile(DATA_FILE, [&](sqlite::Database& database) { found = database.query(sql, values...).next(); });
    return found;
}

template <class... Values>
void CDBManager::deleteLogRows(std::string_view sql, const Values&... values)
{
    // A row left behind would be sent again after the next reconnect, so a delete gets a second try.
    withFile(DATA_FILE, [&](sqlite::Database& database) {
        try {
            // A delete that hits no row counts as failed too, so on an empty log the statement
            // simply runs twice. An error in the second try goes on to withFile.
            if (database.execute(sql, values...) > 0)
                return;
        } catch (const sqlite::Error&) {
        }
        database.execute(sql, values...);
    });
}

void CDBManager::createDataTable(const std::string& sql)
{
    const auto create = [&](sqlite::Database& database) { database.executeScript(sql); };
    // Of the helpers here, this one alone may create the file; the others fail quietly when it is
    // missing.
    withFile(DATA_FILE, create, IfMissing::Create);
}

// Each table is created before its old rows are deleted, or the delete would fail on a new file.
// This runs in the constructor while getInstance holds the managers' lock, so nothing called from
// here may use getInstance or dataDB().
void CDBManager::prepareDataFile()
{
    createSendMessageLogTable();
    createPvPCharacterListTable();
    deletePvPCharacterListOldData();
    createImageNewsListTable();
    deleteImageNewsOldData();
    create_table_daily_play_record();
    delete_old_daily_play_record();
}

void CDBManager::createSendMessageLogTable()
{
    // The drop is what empties the log for each new manager. The other tables are left as they are
    // if they exist.
    createDataTable("drop table if exists SENDMESSAGELOG;"
                    "create table IF NOT EXISTS SENDMESSAGELOG (msgid integer, cmdtype integer, msgdata text);");
}

int CDBManager::getSendMessageLogTableMaxRecordId()
{
    int highest = 0;
    withFile(DATA_FILE, [&](sqlite::Database& database) {
        // MAX returns one row even for an empty table, with null in it.
        if (auto row = database.query("select MAX(msgid) from SENDMESSAGELOG"); row.next())
            highest = row.integer(0);
    });
    return highest;
}

void CDBManager::insertSendMessageLog(unsigned msgid, int cmdtype, const std::string& msgdata)
{
    executeOnData("insert into SENDMESSAGELOG (msgid, cmdtype, msgdata) values (?, ?, ?)", msgid, cmdtype, msgdata);
}

void CDBManager::deleteSendMessageLog(unsigned msgid)
{
    deleteLogRows("delete from SENDMESSAGELOG where msgid = ?", msgid);
}

void CDBManager::deleteAllSendMessageLog()
{
    deleteLogRows("delete from SENDMESSAGELOG");
}

std::vector<sendMessageLog> CDBManager::loadSendMessageLog()
{
    std::vector<sendMessageLog> log;
    withFile(DATA_FILE, [&](sqlite::Database& database) {
        // Lowest id first, so that the requests come back in the order of their ids.
        auto row = database.query("select msgid, cmdtype, msgdata from SENDMESSAGELOG order by msgid asc");
        // The id is read as 64 bits because an unsigned one can exceed the range of int, as
        // 3000000000 does.
        while (row.next())
            log.push_back({static_cast<unsigned>(row.integer64(0)), row.integer(1), row.text(2)});
    });
    return log;
}

void CDBManager::createPvPCharacterListTable()
{
    createDataTable(
        "create table IF NOT EXISTS MY_PVP_CHARACTERS (my_char_nickname text, fight_day text, other_nickname text);");
}

void CDBManager::insertPvPCharacterInfo(const std::string& myNickname, const std::string& otherNickname)
{
    // The table has no key, so each fight adds a row, even against the same opponent.
    executeOnData("insert into MY_PVP_CHARACTERS (my_char_nickname, fight_day, other_nickname) values (?, ?, ?)",
                  myNickname, utcDayText(), otherNickname);
}

void CDBManager::deletePvPCharacterListOldData()
{
    executeOnData("delete from MY_PVP_CHARACTERS where fight_day <> ?", utcDayText());
}

std::vector<std::string> CDBManager::selectPvPCharacterList(const std::string& myNickname)
{
    std::vector<std::string> opponents;
    withFile(DATA_FILE, [&](sqlite::Database& database) {
        // The day is checked here as well, because old rows are deleted only at preparation and
        // the game may run past midnight. Grouping lists an opponent once, however many fights
        // there were.
        auto row = database.query("select other_nickname from MY_PVP_CHARACTERS "
                                  "where my_char_nickname = ? and fight_day = ? group by other_nickname",
                                  myNickname, utcDayText());
        while (row.next())
            opponents.push_back(row.text(0));
    });
    return opponents;
}

void CDBManager::create_table_daily_play_record()
{
    createDataTable(
        "create table IF NOT EXISTS DAILY_PLAY_RECORD (email text, login_day text, PRIMARY KEY (email, login_day));");
}

void CDBManager::insert_daily_play_record()
{
    // A second insert on the same day breaks the primary key. withFile swallows that error, so one
    // row per account and day remains.
    executeOnData("insert into DAILY_PLAY_RECORD (email, login_day) values (?, ?)", user().getUser_email(),
                  localDayText());
}

bool CDBManager::select_daily_play_record()
{
    return hasDataRow("select 1 from DAILY_PLAY_RECORD where email = ? and login_day = ?", user().getUser_email(),
                      localDayText());
}

void CDBManager::delete_old_daily_play_record()
{
    // On the 20th the limit is the 12th: rows from the 11th and before go, and the one from the
    // 12th stays.
    executeOnData("delete from DAILY_PLAY_RECORD where login_day < ?", localDayText(-PLAY_RECORD_DAYS));
}

void CDBManager::createImageNewsListTable()
{
    createDataTable("create table IF NOT EXISTS IMAGE_NEWS (title text, content text, news_url text, "
                    "not_noti_enddate text, PRIMARY KEY (title, content, not_noti_enddate));");
}

void CDBManager::insertImageNewsInfo(const _eNews& news)
{
    executeOnData("insert into IMAGE_NEWS (title, content, news_url, not_noti_enddate) values (?, ?, ?, ?)", news.title,
                  news.content, news.news_url, localDayText(NEWS_HIDDEN_DAYS));
}

bool CDBManager::selectImageNews(const _eNews& news)
{
    // The content alone identifies the news here; the title is not compared.
    return hasDataRow("select 1 from IMAGE_NEWS where not_noti_enddate > ? and content = ?", localDayText(),
                      news.content);
}

void CDBManager::selectAllImageNews()
{
    executeOnData("select title, content, news_url, not_noti_enddate from IMAGE_NEWS");
}

void CDBManager::deleteImageNewsOldData()
{
    // A row whose end date is today no longer hides its news, but is deleted from tomorrow on.
    executeOnData("delete from IMAGE_NEWS where not_noti_enddate < ?", localDayText());
}
