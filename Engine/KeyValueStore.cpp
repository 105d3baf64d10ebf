/*
 * Keeps preferences as strings in a map that mirrors one JSON file. The typed getters and setters
 * convert to and from text and go through getString and setString, which call loadIfMoved first,
 * so the map belongs to the current writable folder before it is read or changed. Each set then
 * rewrites the whole file.
 */
#include "Engine/KeyValueStore.h"

#include "Engine/Files.h"
#include "Engine/Log.h"

#include <Poco/JSON/Object.h>
#include <Poco/JSON/Parser.h>
#include <Poco/NumberParser.h>

namespace engine {

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback)
{
    loadIfMoved();
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : fallback;
}

// A missing key gives empty text, which fails to parse like any other non-number, so both cases
// end in the fallback.
int KeyValueStore::getInt(const std::string& key, int fallback)
{
    int value = 0;
    return Poco::NumberParser::tryParse(getString(key), value) ? value : fallback;
}

// The fallback serves a missing key; stored text other than "true" reads as false.
bool KeyValueStore::getBool(const std::string& key, bool fallback)
{
    return getString(key, fallback ? "true" : "false") == "true";
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
    loadIfMoved();
    m_values[key] = value;
    save();
}

void KeyValueStore::setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

void KeyValueStore::loadIfMoved()
{
    const std::string path = files().writablePath() + "key-values.json";
    if (path == m_path)
        return;
    // Remembered before the read, so an absent or unreadable file is not tried again on every
    // access.
    m_path = path;
    m_values.clear();

    const auto text = files().read(path);
    if (!text)
        return;
    try {
        const auto object = Poco::JSON::Parser().parse(*text).extract<Poco::JSON::Object::Ptr>();
        // Other JSON types become text too: a 3 in the file is held as "3".
        for (const auto& [key, value] : *object)
            m_values[key] = value.toString();
    } catch (const Poco::Exception& error) {
        logError("cannot read ", path, ": ", error.displayText());
    }
}

void KeyValueStore::save() const
{
    Poco::JSON::Object object;
    for (const auto& [key, value] : m_values)
        object.set(key, value);
    std::ostringstream text;
    object.stringify(text, 2);
    writeFileAtomically(m_path, text.str());
}

KeyValueStore& keyValues()
{
    static auto& instance = *new KeyValueStore;
    return instance;
}

} // namespace engine
