/*
 * Turns a name pattern with braces into its list of concrete names, then uses a member of that
 * list to fill in other texts. expandSeries records for each name which choice was taken at each
 * pair of braces. SeriesMember::fillIn later reads those positions to pick the matching choice in
 * another text. Both directions read braces through firstBraces and choicesOf, so ranges and lists
 * mean the same in a pattern and in a text.
 */
#include "StandIn/Assets/Builder/Series.h"

#include "StandIn/Assets/Builder/Source.h"

#include <optional>
#include <regex>

namespace pack {
namespace {

struct Braces
{
    std::string before;
    std::string inside;
    std::string after;
};

// Without "{" the second search starts at npos and fails too, so one test covers both missing
// braces.
std::optional<Braces> firstBraces(const std::string& text)
{
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    if (close == std::string::npos)
        return std::nullopt;
    return Braces{text.substr(0, open), text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

// One "|" in the list makes it the separator, so that choices may contain commas.
std::vector<std::string> choicesOf(const std::string& list)
{
    static const std::regex RANGE(R"((\d{1,4})\.\.(\d{1,4}))");
    std::vector<std::string> choices;
    for (const std::string& item : split(list, list.find('|') == std::string::npos ? ',' : '|')) {
        std::smatch range;
        if (item.find("..") == std::string::npos || !std::regex_match(item, range, RANGE)) {
            choices.push_back(item);
            continue;
        }
        for (int value = std::stoi(range[1]); value <= std::stoi(range[2]); ++value) {
            std::string digits = std::to_string(value);
            // The width of the lower bound sets the padding: "08..10" gives 08, 09, 10, while
            // "8..10" gives 8, 9, 10.
            digits.insert(0, std::max<long>(0, range.length(1) - std::ssize(digits)), '0');
            choices.push_back(digits);
        }
    }
    return choices;
}

} // namespace

std::string SeriesMember::fillIn(std::string text, const std::string& origin) const
{
    while (auto braces = firstBraces(text)) {
        Position position = last();
        for (size_t i = 0; i < positions.size(); ++i) {
            if (braces->inside.starts_with(std::to_string(i + 1) + ":")) {
                position = positions[i];
                braces->inside.erase(0, 2);
                break;
            }
        }
        const auto choices = choicesOf(braces->inside);
        // A text must offer as many choices as the series has members, or the index below could
        // run past the end.
        if (std::ssize(choices) != position.count)
            throw SourceError(origin, "{" + braces->inside + "} needs " + std::to_string(position.count) + " choices");
        text = braces->before + choices[position.index] + braces->after;
    }
    // This comes after the braces, so a "$1" inside the chosen text is replaced as well.
    for (size_t i = 0; i < positions.size(); ++i)
        text = replaceAll(text, "$" + std::to_string(i + 1), positions[i].value);
    return text;
}

std::vector<SeriesMember> expandSeries(const std::string& pattern)
{
    const auto braces = firstBraces(pattern);
    if (!braces)
        return {{pattern, {}}};

    std::vector<SeriesMember> members;
    const auto choices = choicesOf(braces->inside);
    // Recursion handles the rest of the pattern, and its last pair varies fastest: "{1..2}{a,b}"
    // gives 1a, 1b, 2a, 2b.
    const auto tails = expandSeries(braces->after);
    const int count = static_cast<int>(choices.size());
    for (int i = 0; i < count; ++i) {
        for (SeriesMember member : tails) {
            member.name = braces->before + choices[i] + member.name;
            // The tail already holds the later positions, so inserting in front keeps them in
            // pattern order, as "$N" and "{N:" expect.
            member.positions.insert(member.positions.begin(), {choices[i], i, count});
            members.push_back(std::move(member));
        }
    }
    return members;
}

} // namespace pack
