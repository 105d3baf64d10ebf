/*
 * Holds the player's settings in memory and stores them in a single row of the settings file.
 * Construction creates the table if needed and then reads the row into the fields; flush writes
 * them back. If the file cannot be used, the fields keep their initial values.
 */
#include "Manager/DaoSetting.h"

#include "Manager/DBManager.h"
#include "Manager/Sqlite.h"

CDaoSetting* CDaoSetting::getInstance()
{
    // Nothing deletes this instance, so the destructor's flush does not run at exit. A change
    // lasts only if flush is called before.
    static auto* const instance = new CDaoSetting;
    return instance;
}

CDaoSetting::CDaoSetting()
{
    init();
}

CDaoSetting::~CDaoSetting()
{
    flush();
}

void CDaoSetting::init()
{
    // Both steps below use this pointer, and so does flush, so the settings manager must not be
    // released.
    m_manager = CDBManager::getInstance(CDBManager::SETTINGS_FILE);
    createTableIfNotExists();
    from_sql_result();
}

void CDaoSetting::createTableIfNotExists()
{
    const auto create = [this](sqlite::Database& database) {
        if (database.tableExists("SETTING"))
            return;
        // Together, because a table without its row would never get one.
        sqlite::Transaction transaction(database);
        database.execute("create table IF NOT EXISTS SETTING (setting_id integer, bgm_onoff integer, "
                         "effect_onoff integer, push_onoff integer, language integer)");
        // The fields still have their initial values here, which become the stored defaults.
        database.execute("insert into SETTING (setting_id, bgm_onoff, effect_onoff, push_onoff, language) "
                         "values (1, ?, ?, ?, ?)",
                         m_bgm, m_effect, m_push, m_language);
        transaction.commit();
    };
    m_manager->withFile(CDBManager::SETTINGS_FILE, create, CDBManager::IfMissing::Create);
}

void CDaoSetting::from_sql_result()
{
    m_manager->withFile(CDBManager::SETTINGS_FILE, [this](sqlite::Database& database) {
        auto row =
            database.query("select bgm_onoff, effect_onoff, push_onoff, language from SETTING where setting_id = 1");
        if (!row.next())
            return;
        m_bgm = row.integer(0) != 0;
        m_effect = row.integer(1) != 0;
        m_push = row.integer(2) != 0;
        m_language = row.integer(3);
    });
}

void CDaoSetting::flush()
{
    m_manager->withFile(CDBManager::SETTINGS_FILE, [this](sqlite::Database& database) {
        // Changes the existing row only. Without a row 1 nothing is stored.
        database.execute("update SETTING set bgm_onoff = ?, effect_onoff = ?, push_onoff = ?, language = ? "
                         "where setting_id = 1",
                         m_bgm, m_effect, m_push, m_language);
    });
}
