#pragma once

#include <map>
#include <string>

namespace engine {

/// Small preferences in one file of the writable folder. Every change is saved at once. UI thread only.
class KeyValueStore
{
public:
    std::string getString(const std::string& key, const std::string& fallback = {});
    int getInt(const std::string& key, int fallback = 0);
    bool getBool(const std::string& key, bool fallback = false);

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);

private:
    void loadIfMoved();
    void save() const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
};

KeyValueStore& keyValues();

} // namespace engine
