/*
 * Packs trimmed frames into one texture and writes the property list that says where each frame
 * lies. packSheet first has placeFrames find a rectangle for each distinct picture, trying several
 * sort orders with a fresh Packer each time. assemble then copies the pixels, and describe looks
 * up each frame in the same Placement. The Placement holds pointers into the frames, so these must
 * stay in place until both are done.
 */
#include "StandIn/Assets/Builder/Sheet.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

constexpr int MAX_SIDE = 2048;

/// Each frame's edge is repeated this far outwards, so that filtering never picks up a neighbour.
constexpr int BORDER = 1;

// Only the width is doubled for these two sheets, to 4096; the height limit stays 2048.
int maxWidthOf(const std::string& sheet)
{
    return sheet == "effect" || sheet == "weapon" ? 2 * MAX_SIDE : MAX_SIDE;
}

// Right and bottom are exclusive, so areas that merely share an edge do not overlap.
struct Area
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool overlaps(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool contains(const Area& o) const
    {
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
};

/// Keeps every largest free rectangle, and puts each newcomer as high up as it will go.
class Packer
{
public:
    Packer(int width, int height) : m_free{{0, 0, width, height}} {}

    // Tries the top left corner of each free rectangle and takes the lowest top, then the lowest
    // left. Returns nothing, and leaves the free list as it was, if the size fits nowhere.
    std::optional<Area> place(int width, int height)
    {
        std::optional<Area> best;
        for (const Area& free : m_free) {
            const Area spot{free.left, free.top, free.left + width, free.top + height};
            if (free.contains(spot) && (!best || std::pair(spot.top, spot.left) < std::pair(best->top, best->left)))
                best = spot;
        }
        if (best)
            occupy(*best);
        return best;
    }

private:
    // Replaces each free rectangle that the used area touches by what is left of it on the four
    // sides. These rests overlap each other on purpose, so that each is as large as possible. With
    // 30 x 20 taken at the corner of a free 100 x 100, the left and top rests are empty, and 70 x
    // 100 on the right and 100 x 80 below remain.
    void occupy(const Area& used)
    {
        std::vector<Area> rests;
        for (const Area& free : m_free) {
            if (free.overlaps(used)) {
                rests.insert(rests.end(), {{free.left, free.top, used.left, free.bottom},
                                           {used.right, free.top, free.right, free.bottom},
                                           {free.left, free.top, free.right, used.top},
                                           {free.left, used.bottom, free.right, free.bottom}});
            }
        }
        // The split rectangles must go before the rests are added: each contains its own rests,
        // which would then be dropped as redundant.
        std::erase_if(m_free, [&](const Area& free) { return free.overlaps(used); });
        for (const Area& rest : rests) {
            const bool isEmpty = rest.left >= rest.right || rest.top >= rest.bottom;
            if (isEmpty || std::ranges::any_of(m_free, [&](const Area& free) { return free.contains(rest); }))
                continue;
            // A rest may also swallow smaller rectangles already in the list. Removing them keeps
            // the list free of rectangles that lie inside another.
            std::erase_if(m_free, [&](const Area& free) { return rest.contains(free); });
            m_free.push_back(rest);
        }
    }

    std::vector<Area> m_free;
};

// Compares the images behind the pointers, not the addresses, so that equal pictures become one
// key.
struct ByPixels
{
    bool operator()(const Image* a, const Image* b) const { return *a < *b; }
};

/// One entry for each distinct picture; the area includes the border.
using Placement = std::map<const Image*, Area, ByPixels>;

using Measure = int (*)(const Image*);

/// Pictures are placed largest first. No one meaning of "largest" packs every sheet best, so each is tried in turn.
constexpr Measure MEASURES[] = {
    [](const Image* image) { return image->height; },
    [](const Image* image) { return image->width; },
    [](const Image* image) { return image->width * image->height; },
    [](const Image* image) { return std::max(image->width, image->height); },
};

// Overwrites the areas in the placement but keeps its keys. After a failure some areas are from
// this attempt, which does no harm because the next attempt starts with an empty Packer and sets
// them again.
bool tryToPlace(Placement& placement, int maxWidth, Measure measure)
{
    std::vector<const Image*> images;
    for (const auto& [image, area] : placement)
        images.push_back(image);
    // A stable sort leaves pictures of equal measure in the order of the map, so the same pictures
    // give the same layout.
    std::ranges::stable_sort(images, std::greater(), measure);

    Packer packer(maxWidth, MAX_SIDE);
    for (const Image* image : images) {
        // The border is needed on both sides: a 10 x 6 picture takes 12 x 8.
        const auto spot = packer.place(image->width + 2 * BORDER, image->height + 2 * BORDER);
        if (!spot)
            return false;
        placement[image] = *spot;
    }
    return true;
}

// Returns the first layout that fits, not the smallest one.
Placement placeFrames(const std::string& name, const std::vector<Frame>& frames)
{
    Placement placement;
    // Enters the picture with an empty area for now; a frame whose pixels are already known adds
    // nothing.
    for (const Frame& frame : frames)
        placement[&frame.trimmed.image];
    for (const Measure measure : MEASURES) {
        if (tryToPlace(placement, maxWidthOf(name), measure))
            return placement;
    }
    throw std::runtime_error("the frames of sheet " + name + " do not fit " + std::to_string(maxWidthOf(name)) + " x " +
                             std::to_string(MAX_SIDE));
}

Image assemble(const Placement& placement)
{
    // Starting at 1 gives a sheet without frames a 1 x 1 texture. Otherwise the texture is cut to
    // the outermost areas.
    int width = 1;
    int height = 1;
    for (const auto& [image, area] : placement) {
        width = std::max(width, area.right);
        height = std::max(height, area.bottom);
    }
    Image texture(width, height);
    for (const auto& [image, area] : placement) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                // Clamping repeats the edge pixels into the border. For a picture 10 wide with its
                // area at 20 to 32, x = 20 gives -1 and reads column 0, and x = 31 gives 10 and
                // reads column 9.
                texture.at(x, y) = image->at(std::clamp(x - area.left - BORDER, 0, image->width - 1),
                                             std::clamp(y - area.top - BORDER, 0, image->height - 1));
            }
        }
    }
    return texture;
}

std::string describe(const std::string& name, const std::vector<Frame>& frames, const Placement& placement)
{
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const Frame& frame : frames) {
        const Image& image = frame.trimmed.image;
        // The lookup goes by pixels, so a frame that duplicates another finds the shared area. Its
        // trim and source size are still its own.
        const Area& area = placement.at(&image);
        // The position skips the border, so a reader of the list gets the picture's own pixels.
        const std::pair<const char*, int> fields[] = {{"x", area.left + BORDER},
                                                      {"y", area.top + BORDER},
                                                      {"width", image.width},
                                                      {"height", image.height},
                                                      {"trimLeft", frame.trimmed.left},
                                                      {"trimTop", frame.trimmed.top},
                                                      {"sourceWidth", frame.sourceWidth},
                                                      {"sourceHeight", frame.sourceHeight}};
        xml << "<key>" << frame.name << "</key><dict>";
        for (const auto& [key, value] : fields)
            xml << "<key>" << key << "</key><integer>" << value << "</integer>";
        xml << "</dict>\n";
    }
    xml << "</dict>\n<key>texture</key>\n<string>" << name << ".png</string>\n</dict>\n</plist>\n";
    return xml.str();
}

} // namespace

Sheet packSheet(const std::string& name, const std::vector<Frame>& frames)
{
    const Placement placement = placeFrames(name, frames);
    return {assemble(placement), describe(name, frames, placement)};
}

} // namespace pack
