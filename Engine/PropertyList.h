#pragma once

#include <string>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary of further values, or a text. Failures throw `std::runtime_error`.
struct PropertyList
{
    std::string key;
    std::string text;
    std::vector<PropertyList> entries;

    /// The top dictionary.
    static PropertyList parse(const std::string& xml);

    const PropertyList& at(const std::string& entryKey) const;
    int number(const std::string& entryKey) const;
};

} // namespace engine
