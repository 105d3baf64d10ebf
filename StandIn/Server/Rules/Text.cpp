/*
 * Turns ids, codes and times into text for the reader's language. A Names object reads the asset
 * pack's localisation once, when it is built, into a map by key and language. A lookup goes from
 * the id to its table row, from there to the text key, and then through lookUp to the name.
 */
#include "StandIn/Server/Rules/Text.h"

#include "Data/ItemTable.h"
#include "Data/MonsterTable.h"
#include "Manager/Sqlite.h"

#include <Poco/DateTimeFormatter.h>
#include <Poco/String.h>
#include <Poco/Timestamp.h>

namespace standin {

std::string Text::in(Language language, const std::string& name) const
{
    // Replaces every "{}"; with the default name the marks just vanish.
    return Poco::replace(std::string(language == Language::Korean ? korean : english), std::string("{}"), name);
}

Language languageOf(const std::string& code)
{
    // Case does not matter, so "ko" is Korean too, but "ko-KR" and an empty code are English.
    return Poco::icompare(code, "KO") == 0 ? Language::Korean : Language::English;
}

std::string formatTime(Time time)
{
    return Poco::DateTimeFormatter::format(Poco::Timestamp::fromEpochTime(time), "%Y-%m-%d %H:%M:%S");
}

Names::Names(const std::filesystem::path& pack)
{
    const auto file = pack / "images/db/velm_localization_1.3.sqlite";
    // An empty map is enough, as lookUp then falls back to the key.
    if (!std::filesystem::exists(file))
        return;

    sqlite::Database texts(file, sqlite::Database::Mode::ReadOnly);
    auto rows = texts.query("SELECT string_key, string_name_kr, string_name_en FROM LOCALIZATION_ITEM UNION ALL "
                            "SELECT string_key, string_name_kr, string_name_en FROM LOCALIZATION_MONSTER");
    while (rows.next()) {
        m_names[{rows.text(0), Language::Korean}] = rows.text(1);
        m_names[{rows.text(0), Language::English}] = rows.text(2);
    }
}

std::string Names::item(ITEM_ID id, Language language) const
{
    // An id without a row gives an empty string, unlike a missing text, which gives the key.
    const ItemRow* row = findItemRow(id);
    return row ? lookUp(row->textKey, language) : "";
}

std::string Names::monster(int id, Language language) const
{
    const MonsterRow* row = findMonsterRow(id);
    return row ? lookUp(row->textKey, language) : "";
}

std::string Names::lookUp(std::string_view key, Language language) const
{
    const auto name = m_names.find({std::string(key), language});
    return name != m_names.end() ? name->second : std::string(key);
}

} // namespace standin
