/*
 * Installs the text database in the writable folder and looks up the game's texts in it. The
 * public getters choose the table, the column stem and the language, and all of them end in
 * lookUpText. That reads through withFile, so only the localization file's manager finds texts;
 * another one reports the key as missing and returns an empty text.
 */
#include "Manager/DBManager.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"
#include "Manager/Sqlite.h"
#include "Model/User.h"

#include <fstream>

namespace {

std::string_view nameOrDescription(bool description)
{
    return description ? "string_desc" : "string_name";
}

std::string inWritableFolder(std::string_view fileName)
{
    return engine::files().writablePath() + std::string(fileName);
}

} // namespace

void CDBManager::initializeLocalizationDB()
{
    // A file already in place is kept whatever it contains, so changed texts reach an existing
    // installation only under a new file name.
    if (!isLocalizationFileExist(LOCALIZATION_FILE))
        copyLocalizationDatabase(LOCALIZATION_FILE);
}

bool CDBManager::isLocalizationFileExist(std::string_view fileName) const
{
    // Tests by opening the file for reading, so one that cannot be read counts as absent.
    return std::ifstream(inWritableFolder(fileName)).is_open();
}

void CDBManager::copyLocalizationDatabase(std::string_view fileName)
{
    // Whole or not at all: a file that is there is never copied again.
    const auto bytes = engine::files().read("images/db/" + std::string(fileName));
    if (!bytes || !engine::writeFileAtomically(inWritableFolder(fileName), *bytes))
        engine::logError("Cannot install ", fileName, ": the game will have no texts");
}

std::string CDBManager::getLocalizationMainString(const std::string& key)
{
    // On purpose, the notice of a language change is in the language that the session is not set to.
    const bool inOtherLanguage = key == "STR_LANGUAGE_SETTING_CHANGED";
    // For that one key the comparison turns the language round: a Korean session gives true !=
    // true, hence English. For other keys it leaves isKorean as it is.
    return lookUpText("LOCALIZATION_MAIN", "string", user().isKorean() != inOtherLanguage, key);
}

std::string CDBManager::getLocalizationFightString(const std::string& key)
{
    return lookUpText("LOCALIZATION_FIGHT", "string", user().isKorean(), key);
}

std::string CDBManager::getLocalizationNpcString(const std::string& key)
{
    return lookUpText("LOCALIZATION_NPC", "string", user().isKorean(), key);
}

std::string CDBManager::getLocalizationTutorialString(const std::string& key)
{
    return lookUpText("LOCALIZATION_TUTORIAL", "string", user().isKorean(), key);
}

std::string CDBManager::getLocalizationItemString(const std::string& key, bool description)
{
    return lookUpText("LOCALIZATION_ITEM", nameOrDescription(description), user().isKorean(), key);
}

std::string CDBManager::getLocalizationMonsterString(const std::string& key, bool description)
{
    return lookUpText("LOCALIZATION_MONSTER", nameOrDescription(description), user().isKorean(), key);
}

std::string CDBManager::lookUpText(std::string_view table, std::string_view columnStem, bool korean,
                                   const std::string& key)
{
    // SQL cannot bind table or column names, so these are joined in and must come from constants
    // in the code, while the key is bound. An item's description in Korean reads string_desc_kr
    // from LOCALIZATION_ITEM.
    const std::string sql =
        engine::concat("select ", columnStem, korean ? "_kr" : "_en", " from ", table, " where string_key = ?");
    // Tells a text that is stored empty, which is not reported, from a key without a row.
    std::optional<std::string> text;
    withFile(LOCALIZATION_FILE, [&](sqlite::Database& database) {
        // If a key has several rows, the last one returned wins.
        for (auto row = database.query(sql, key); row.next();)
            text = row.text(0);
    });
    if (!text)
        engine::reportMissing("text", key);
    return text.value_or("");
}
