#pragma once

#include "Model/News.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sqlite {
class Database;
}

/// One row of the resend log.
struct sendMessageLog
{
    unsigned msgid = 0;
    int cmdtype = 0;
    std::string msgdata; ///< Base64 of the request's ciphertext.
};

/// One of the three SQLite files in the writable folder. An operation opens the file and closes it again, and is safe
/// on any thread. It gives its empty result on any failure, and on the manager of another file.
class CDBManager
{
public:
    static constexpr std::string_view SETTINGS_FILE = "velm_setting.sqlite";
    static constexpr std::string_view DATA_FILE = "velm_data.sqlite";
    static constexpr std::string_view LOCALIZATION_FILE = "velm_localization_1.3.sqlite";

    /// Any unknown name means the data file. Its first use empties the resend log and drops expired rows.
    static CDBManager* getInstance(std::string_view fileName);
    /// Destroys this manager; the next getInstance makes a new one.
    void release();

    // The localization file comes from the assets, once. These work on any manager.
    void initializeLocalizationDB();
    bool isLocalizationFileExist(std::string_view fileName) const;
    void copyLocalizationDatabase(std::string_view fileName);

    // Texts, in the session's language
    std::string getLocalizationMainString(const std::string& key);
    std::string getLocalizationFightString(const std::string& key);
    std::string getLocalizationNpcString(const std::string& key);
    std::string getLocalizationTutorialString(const std::string& key);
    std::string getLocalizationItemString(const std::string& key, bool description);
    std::string getLocalizationMonsterString(const std::string& key, bool description);

    /// Does nothing: CDaoSetting makes its own table.
    void createSettingTable() {}

    // The resend log
    void createSendMessageLogTable();
    int getSendMessageLogTableMaxRecordId();
    void insertSendMessageLog(unsigned msgid, int cmdtype, const std::string& msgdata);
    void deleteSendMessageLog(unsigned msgid);
    void deleteAllSendMessageLog();
    std::vector<sendMessageLog> loadSendMessageLog();

    // Today's colosseum opponents. The day changes at midnight UTC.
    void createPvPCharacterListTable();
    void insertPvPCharacterInfo(const std::string& myNickname, const std::string& otherNickname);
    void deletePvPCharacterListOldData();
    std::vector<std::string> selectPvPCharacterList(const std::string& myNickname);

    // Whether the session's account has played today, by local time
    void create_table_daily_play_record();
    void insert_daily_play_record();
    bool select_daily_play_record();
    void delete_old_daily_play_record();

    // News that the player has hidden for today and tomorrow, by local time
    void createImageNewsListTable();
    void insertImageNewsInfo(const _eNews& news);
    /// True while news with that content is hidden.
    bool selectImageNews(const _eNews& news);
    void selectAllImageNews();
    void deleteImageNewsOldData();

private:
    friend class CDaoSetting;

    using Statements = std::function<void(sqlite::Database&)>;

    enum class IfMissing
    {
        Skip,
        Create
    };

    explicit CDBManager(std::string_view fileName);
    void prepareDataFile();

    /// Locks, opens, runs the statements and closes, provided that this is the manager of `fileName`.
    void withFile(std::string_view fileName, const Statements& statements, IfMissing ifMissing = IfMissing::Skip);
    template <class... Values>
    void executeOnData(std::string_view sql, const Values&... values);
    template <class... Values>
    bool hasDataRow(std::string_view sql, const Values&... values);
    template <class... Values>
    void deleteLogRows(std::string_view sql, const Values&... values);
    void createDataTable(const std::string& sql);
    std::string lookUpText(std::string_view table, std::string_view columnStem, bool korean, const std::string& key);

    const std::string m_fileName;
    const std::string m_path;
    std::mutex m_mutex;
};

inline CDBManager& dataDB()
{
    return *CDBManager::getInstance(CDBManager::DATA_FILE);
}

inline CDBManager& localizationDB()
{
    return *CDBManager::getInstance(CDBManager::LOCALIZATION_FILE);
}
