/*
 * Gives painters and instruments typed access to a layer's options, which are stored as text. The
 * getters build on one another, and numeric values all end in `parseNumber`. An absent option
 * yields the fallback where the getter takes one, while a malformed value throws an error that
 * carries the layer's origin.
 */
#include "StandIn/Assets/Builder/Layer.h"

#include <algorithm>
#include <charconv>

namespace pack {
namespace {

double parseNumber(const Layer& layer, const std::string& text)
{
    // "10~20" moves over a series: with three frames, the second has a progress of 0.5 and gets
    // 15. A single picture has progress 0 and takes the first value.
    if (const auto ends = split(text, '~'); ends.size() == 2)
        return std::lerp(parseNumber(layer, ends[0]), parseNumber(layer, ends[1]), layer.progress());

    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` stops quietly at the first character it cannot use, so "12px" is caught only by
    // comparing the end.
    if (error != std::errc() || stop != end)
        throw SourceError(layer.origin, "'" + text + "' is not a number");
    return value;
}

} // namespace

std::string Layer::text(const std::string& key, const std::string& fallback) const
{
    return has(key) ? options.at(key) : fallback;
}

bool Layer::flag(const std::string& key, bool fallback) const
{
    // The fallback passes through as 1 or 0, and any number other than 0 counts as set.
    return number(key, fallback) != 0;
}

double Layer::number(const std::string& key, double fallback) const
{
    return has(key) ? parseNumber(*this, text(key)) : fallback;
}

std::vector<double> Layer::numbers(const std::string& key, size_t count) const
{
    const auto parts = split(replaceAll(text(key), "x", ","), ',');
    if (parts.size() != count)
        throw SourceError(origin, key + " takes " + std::to_string(count) + " numbers");
    std::vector<double> values(count);
    std::ranges::transform(parts, values.begin(), [this](const auto& part) { return parseNumber(*this, part); });
    return values;
}

Point Layer::point(const std::string& key, Point fallback) const
{
    if (!has(key))
        return fallback;
    const auto values = numbers(key, 2);
    return {values[0], values[1]};
}

Color Layer::color(const std::string& key, Color fallback) const
{
    return color(key).value_or(fallback);
}

std::optional<Color> Layer::color(const std::string& key) const
{
    // An empty value counts as no colour, whereas an empty number is an error.
    if (text(key).empty())
        return std::nullopt;
    const auto parsed = parseColor(text(key));
    if (!parsed)
        throw SourceError(origin, "'" + text(key) + "' is not a colour");
    return parsed;
}

void Layer::allowOnly(const std::string& names) const
{
    const auto allowed = split(names, ' ');
    const auto unknown =
        std::ranges::find_if(options, [&](const auto& option) { return !std::ranges::count(allowed, option.first); });
    if (unknown != options.end())
        throw SourceError(origin, painter + " has no option '" + unknown->first + "'; it takes: " + names);
}

} // namespace pack
