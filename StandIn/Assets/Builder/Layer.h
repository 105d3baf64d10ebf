#pragma once

#include "StandIn/Assets/Builder/Source.h"
#include "StandIn/Assets/Drawing/Canvas.h"

#include <optional>

namespace pack {

/// One call of a painter (or of an instrument), as a manifest asks for it. The getters throw a SourceError for a
/// value that they cannot read.
struct Layer
{
    std::string origin;
    std::string painter;
    std::string caption; ///< in the language being painted
    std::string englishCaption;
    std::map<std::string, std::string> options;
    int frame = 0; ///< the picture's place in the last series of its name, from 0
    int frames = 1;
    double width = 0; ///< of the box to paint, whose upper left corner is the canvas's origin
    double height = 0;

    Rect box() const { return {0, 0, width, height}; }
    /// From 0 on the first frame to 1 on the last.
    double progress() const { return frames > 1 ? frame / (frames - 1.0) : 0; }
    /// From 0 to just short of 1, for animations that loop.
    double cycle() const { return static_cast<double>(frame) / frames; }
    /// The second of a pair, unless the option "pressed" says otherwise.
    bool pressed() const { return flag("pressed", frames == 2 && frame == 1); }

    bool has(const std::string& key) const { return options.contains(key); }
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    bool flag(const std::string& key, bool fallback = false) const;
    double number(const std::string& key, double fallback) const;
    /// Exactly `count` numbers, separated by "," or "x".
    std::vector<double> numbers(const std::string& key, size_t count) const;
    Point point(const std::string& key, Point fallback) const;
    Color color(const std::string& key, Color fallback) const;
    std::optional<Color> color(const std::string& key) const;

    /// The row of a table whose `name` the option gives; the first row without the option.
    template <class Table>
    const auto& choice(const std::string& key, const Table& table) const
    {
        const std::string wanted = text(key, std::string(std::begin(table)->name));
        std::string known;
        for (const auto& row : table) {
            if (row.name == wanted)
                return row;
            known += " " + std::string(row.name);
        }
        throw SourceError(origin, key + " must be one of:" + known);
    }

    /// Throws for an option that is not among the space-separated names.
    void allowOnly(const std::string& names) const;
};

} // namespace pack
