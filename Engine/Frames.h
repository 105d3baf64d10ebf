#pragma once

#include "Engine/Texture.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// One picture: a whole file, or a part of a sheet from which the transparent margins were trimmed.
struct Frame
{
    /// The frame's or the file's name.
    std::string name;
    Ptr<Texture> texture;
    /// In the texture's pixels, from its top left corner.
    Rect region;
    /// Where the region lies in the untrimmed picture, from that one's lower left corner.
    Vec2 offset;
    /// Untrimmed.
    Size size;

    static Frame whole(const Ptr<Texture>& texture, std::string name = {});

    /// Through the texture cache.
    static std::optional<Frame> fromFile(const std::string& name, Decoding decoding = Decoding::Ahead);
};

struct Animation
{
    std::vector<Frame> frames;
    /// Seconds for each frame.
    double delay = 0;

    double duration() const { return delay * static_cast<double>(frames.size()); }
};

/// The frames of the loaded sprite sheets, by name.
class FrameCache
{
public:
    /// Loads a property list and its picture, unless that sheet is loaded.
    void addSheet(const std::string& name);
    void removeSheet(const std::string& name);
    void removeAll();
    bool hasSheet(const std::string& name) const { return m_sheets.contains(name); }

    /// Hands a loaded sheet's picture to the renderer now rather than at its first drawing, which would otherwise
    /// take the time of copying a large picture into the frame in which a screen opens.
    void upload(const std::string& name) const;

    bool has(const std::string& name) const { return m_frames.contains(name); }

    /// A frame that is not there is reported as missing.
    std::optional<Frame> find(const std::string& name) const;

private:
    struct Entry
    {
        Frame frame;
        std::string sheet;
    };

    std::unordered_map<std::string, Entry> m_frames;
    /// With the generation of the search paths under which each was loaded.
    std::map<std::string, int> m_sheets;
};

FrameCache& frames();

} // namespace engine
