#pragma once

#include "StandIn/Server/State/Records.h"

#include <filesystem>
#include <map>
#include <string_view>

namespace standin {

/// A text in both languages.
struct Text
{
    std::string_view korean;
    std::string_view english;

    /// With `name` in place of a "{}".
    std::string in(Language language, const std::string& name = {}) const;
};

/// From the client's language code. Only "KO" is Korean.
Language languageOf(const std::string& code);

/// "%Y-%m-%d %H:%M:%S"
std::string formatTime(Time time);

/// What the asset pack calls the items and the monsters, so that the server calls them the same.
class Names
{
public:
    /// Without a pack, each name is its key.
    explicit Names(const std::filesystem::path& pack);

    std::string item(ITEM_ID id, Language language) const;
    std::string monster(int id, Language language) const;

private:
    std::string lookUp(std::string_view key, Language language) const;

    std::map<std::pair<std::string, Language>, std::string> m_names;
};

} // namespace standin
