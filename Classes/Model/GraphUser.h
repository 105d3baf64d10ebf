#pragma once

#include "Engine/Object.h"

#include <map>
#include <string>

/// A user of the social network, as the properties that its graph reports.
class MyGraphUser : public engine::Object
{
public:
    static constexpr const char* ID = "id";
    static constexpr const char* NAME = "name";

    /// Empty if the graph did not report it.
    std::string getProperty(const std::string& key) const
    {
        const auto found = m_properties.find(key);
        return found == m_properties.end() ? std::string() : found->second;
    }

    void setProperty(const std::string& key, std::string value) { m_properties[key] = std::move(value); }

private:
    std::map<std::string, std::string> m_properties;
};
