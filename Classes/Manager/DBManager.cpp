#include "Manager/DBManager.h"

#include "Engine/Files.h"
#include "Manager/Sqlite.h"

#include <map>

namespace {

struct Managers
{
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CDBManager>> byFileName;
};

// Never destroyed: the connection's thread may use a database while the process exits.
Managers& managers()
{
    static auto& instance = *new Managers;
    return instance;
}

} // namespace

CDBManager* CDBManager::getInstance(std::string_view fileName)
{
    if (fileName != SETTINGS_FILE && fileName != LOCALIZATION_FILE)
        fileName = DATA_FILE;

    const std::scoped_lock lock(managers().mutex);
    auto& manager = managers().byFileName[std::string(fileName)];
    if (!manager)
        manager = std::unique_ptr<CDBManager>(new CDBManager(fileName));
    return manager.get();
}

CDBManager::CDBManager(std::string_view fileName)
    : m_fileName(fileName), m_path(engine::files().writablePath() + m_fileName)
{
    if (fileName == DATA_FILE)
        prepareDataFile();
}

void CDBManager::release()
{
    const std::scoped_lock lock(managers().mutex);
    managers().byFileName.extract(m_fileName);
}

void CDBManager::withFile(std::string_view fileName, const Statements& statements, IfMissing ifMissing)
{
    using Mode = sqlite::Database::Mode;
    if (fileName != m_fileName)
        return;
    const Mode usualMode = fileName == LOCALIZATION_FILE ? Mode::ReadOnly : Mode::ReadWrite;

    const std::scoped_lock lock(m_mutex);
    try {
        sqlite::Database database(m_path, ifMissing == IfMissing::Create ? Mode::Create : usualMode);
        statements(database);
    } catch (const sqlite::Error&) {
        // The game can be played without any of these files, so the caller just gets its empty result.
    }
}
