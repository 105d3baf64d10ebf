/*
 * Reads sprite sheets from property lists and serves their frames by name. addSheet() parses a
 * sheet, loads its texture and files every frame together with the sheet's name, which upload()
 * and removeSheet() later use to find them. Each sheet also remembers the file generation it was
 * loaded under, so that asking for it again reloads it only after the lookup folders have changed.
 */
#include "Engine/Frames.h"

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"
#include "Engine/PropertyList.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

Frame readFrame(const std::string& name, const PropertyList& entry, const Ptr<Texture>& texture)
{
    const Rect region{{entry.number("x"), entry.number("y")}, {entry.number("width"), entry.number("height")}};
    const Size size{entry.number("sourceWidth"), entry.number("sourceHeight")};
    // The sheet measures the trim from the top, the offset counts from the bottom. A picture 100
    // high with 10 trimmed above a region of 60 gives 100 - 10 - 60 = 30.
    const Vec2 offset{entry.number("trimLeft"), size.height - entry.number("trimTop") - region.size.height};
    return {name, texture, region, offset, size};
}

/// Throws if the sheet is damaged.
std::vector<Frame> readSheet(const std::string& name, const std::string& xml)
{
    const PropertyList sheet = PropertyList::parse(xml);
    // The texture is named relative to the sheet: "menu.png" in "ui/menu.plist" means
    // "ui/menu.png".
    const auto texture = textures().get(std::filesystem::path(name).replace_filename(sheet.at("texture").text));
    if (!texture)
        throw std::runtime_error("its picture cannot be loaded");

    std::vector<Frame> result;
    for (const PropertyList& entry : sheet.at("frames").entries)
        result.push_back(readFrame(entry.key, entry, texture));
    return result;
}

} // namespace

Frame Frame::whole(const Ptr<Texture>& texture, std::string name)
{
    return {std::move(name), texture, {{}, texture->size()}, {}, texture->size()};
}

std::optional<Frame> Frame::fromFile(const std::string& name, Decoding decoding)
{
    const auto texture = textures().get(name, decoding);
    return texture ? std::optional(whole(texture, name)) : std::nullopt;
}

void FrameCache::addSheet(const std::string& name)
{
    // Taken before reading, so that if the folders change meanwhile, the sheet is stored under the
    // old number and the next call reloads it.
    const int generation = files().generation();
    if (const auto loaded = m_sheets.find(name); loaded != m_sheets.end() && loaded->second == generation)
        return;

    const auto xml = files().read(name);
    if (!xml) {
        reportMissing("sheet", name);
        return;
    }
    try {
        // readSheet() finishes before the first frame is stored, so a sheet that throws adds none.
        // If two sheets share a frame name, the later one takes it over.
        for (const Frame& frame : readSheet(name, *xml))
            m_frames[frame.name] = {frame, name};
        m_sheets[name] = generation;
    } catch (const std::runtime_error& error) {
        logError("cannot read ", name, ": ", error.what());
        reportMissing("sheet", name);
    }
}

void FrameCache::upload(const std::string& name) const
{
    // All frames of a sheet share one texture, so any of them will do. A sheet that is not loaded
    // is passed over.
    const auto found = std::ranges::find(m_frames, name, [](const auto& entry) { return entry.second.sheet; });
    if (found != m_frames.end())
        director().upload(*found->second.frame.texture);
}

void FrameCache::removeSheet(const std::string& name)
{
    if (m_sheets.erase(name) > 0)
        std::erase_if(m_frames, [&](const auto& entry) { return entry.second.sheet == name; });
}

void FrameCache::removeAll()
{
    m_frames.clear();
    m_sheets.clear();
}

std::optional<Frame> FrameCache::find(const std::string& name) const
{
    if (const auto found = m_frames.find(name); found != m_frames.end())
        return found->second.frame;
    reportMissing("frame", name);
    return std::nullopt;
}

FrameCache& frames()
{
    static auto& instance = *new FrameCache;
    return instance;
}

} // namespace engine
