/*
 * Turns drawing requests into commands in output pixels and plays them to SDL in one go. `fill`
 * and `copy` drop what the present clip hides, convert the rest through `m_toPixels` and pass it
 * to `note`, which adds the clip. `finish` then searches backwards for a command that hides all
 * before it and draws from there. The first entry of the clip stack is the whole design area and
 * also stands for the full output.
 */
#include "Engine/Canvas.h"

#include "Engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Rounds the edges and not the size, so that neighbours neither overlap nor leave a gap. The bias makes both edges
/// of a rectangle that lies on half pixels round the same way.
SDL_Rect snap(const Rect& rect)
{
    // Edges at 10.5 and 20.5 become 11 and 21, so the width stays 10. Neighbours that share an
    // edge get the same pixel for it.
    const auto pixel = [](float value) { return static_cast<int>(std::floor(value + 0.51f)); };
    const int x = pixel(rect.left());
    const int y = pixel(rect.bottom());
    return {x, y, pixel(rect.right()) - x, pixel(rect.top()) - y};
}

constexpr int TILE = 256;

/// The software renderer blends a picture more than twice as fast as it blends a fill, and most dialogs dim the
/// screen: a dimming fill is drawn as tiles of this.
SDL_Texture* blackTile(SDL_Renderer* renderer)
{
    // SDL fills a new surface with zeros, which is black here. The format has no alpha; the
    // strength of the dimming comes from the alpha set when a tile is drawn.
    static auto& black =
        *new Texture(SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, TILE, TILE, 32, SDL_PIXELFORMAT_RGB888)));
    return black.uploadTo(renderer);
}

/// A stretched picture that sticks out of the output costs the software renderer a second copy. One that only just
/// does, as a stretched background will, is made to fit.
void trimOverhang(SDL_Rect& to, const SDL_Rect& output)
{
    constexpr int UNNOTICED = 2;
    SDL_Rect inside;
    // Applies only if the picture covers the whole output. On 800 by 480, a picture 802 wide
    // starting at -1 is squeezed to 800; one 803 wide stays as it is.
    if (SDL_IntersectRect(&to, &output, &inside) && SDL_RectEquals(&inside, &output) && to.w - inside.w <= UNNOTICED &&
        to.h - inside.h <= UNNOTICED)
        to = inside;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    SDL_Rect both;
    return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
}

} // namespace

// One drawing, complete with its own clip, because the clip stack has moved on by the time
// `finish` draws it.
struct Canvas::Command
{
    /// Null for a fill.
    SDL_Texture* texture = nullptr;
    SDL_Rect from{};
    SDL_Rect to{};
    double degrees = 0;
    bool mirrored = false;
    // Sets the blend mode and also tells `finish` that whatever lies below may show through.
    bool blends = false;
    Color color;
    /// Empty for none.
    SDL_Rect clip{};
};

Canvas::Canvas(SDL_Renderer* renderer, Size designSize) : m_renderer(renderer)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Design y points up and pixel y down. With 800 by 480 on an output of 1600 by 960, the scales
    // are 2 and -2, and the design origin lands at pixel (0, 960).
    m_toPixels = {{width / designSize.width, 0}, {0, -height / designSize.height}, {0, height}};
    // This entry must stay, since the other methods read the back of the stack unchecked: each
    // `popClip` needs its own `pushClip`.
    m_clips.push_back({{}, designSize});
}

Canvas::~Canvas()
{
    if (!m_commands.empty())
        finish();
}

bool Canvas::shows(const Rect& area) const
{
    const Size shown = area.intersection(m_clips.back()).size;
    return shown.width > 0 && shown.height > 0;
}

void Canvas::fill(const Rect& area, Color color)
{
    if (!shows(area))
        return;
    const SDL_Rect pixels = snap(m_toPixels.apply(area.intersection(m_clips.back())));
    // Only translucent black goes on to the tiles; an opaque or coloured fill is a single command.
    if (color.alpha == 255 || color != Color{0, 0, 0, color.alpha}) {
        note({.to = pixels, .blends = color.alpha < 255, .color = color});
        return;
    }
    SDL_Texture* tile = blackTile(m_renderer);
    for (int y = 0; y < pixels.h; y += TILE) {
        // An area of 800 by 480 pixels takes 4 by 2 tiles, the last column 32 wide and the second
        // row 224 high.
        for (int x = 0; x < pixels.w; x += TILE) {
            const SDL_Rect from{0, 0, std::min(TILE, pixels.w - x), std::min(TILE, pixels.h - y)};
            const SDL_Rect to{pixels.x + x, pixels.y + y, from.w, from.h};
            note({.texture = tile, .from = from, .to = to, .blends = true, .color = {255, 255, 255, color.alpha}});
        }
    }
}

void Canvas::copy(Texture& texture, const Rect& region, const Rect& target, const Transform& toWorld, Color tint)
{
    // Tested before the upload, so a picture out of sight costs no texture.
    if (!shows(toWorld.apply(target)))
        return;
    SDL_Texture* pixels = texture.uploadTo(m_renderer);
    if (!pixels)
        return;

    // SDL wants an upright rectangle with a mirror and a turn about its centre. Its y points down.
    const Transform map = m_toPixels * toWorld;
    // An upright picture has a negative determinant here because `m_toPixels` flips y; a positive
    // one means a mirror. The angle comes from the y axis, which a horizontal mirror leaves alone.
    // A vertical flip thus becomes a mirror plus 180 degrees.
    const bool mirrored = map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x > 0;
    const double degrees = std::atan2(map.yAxis.x, -map.yAxis.y) * 180 / std::numbers::pi;
    const Size size{target.size.width * map.xAxis.length(), target.size.height * map.yAxis.length()};
    SDL_Rect to = snap({map.apply(target.center()) - size.center(), size});
    const SDL_Rect from = snap(region);
    if (SDL_RectEmpty(&to) || SDL_RectEmpty(&from))
        return;
    // A picture drawn at its own width is left alone, as trimming could make it need scaling.
    if (to.w != from.w)
        trimOverhang(to, snap(m_toPixels.apply(m_clips.front())));

    // A turned picture counts as blending, so it neither takes the stretched copy below nor passes
    // for a cover in `finish`.
    const bool blends = texture.hasAlpha() || tint.alpha < 255 || degrees != 0;
    Command command{pixels, from, to, degrees, mirrored, blends, tint};
    const Size whole = texture.size();
    if (!blends && (to.w != from.w || to.h != from.h) && from.x == 0 && from.y == 0 &&
        from.w == static_cast<int>(whole.width) && from.h == static_cast<int>(whole.height)) {
        // The copy already has the target's size, so drawing it needs no scaling. If there is
        // none, the command goes on scaling the original.
        if (SDL_Texture* stretched = texture.stretchedTo(m_renderer, to.w, to.h)) {
            command.texture = stretched;
            command.from = {0, 0, to.w, to.h};
        }
    }
    note(command);
}

void Canvas::pushClip(const Rect& area)
{
    m_clips.push_back(area.intersection(m_clips.back()));
}

void Canvas::popClip()
{
    m_clips.pop_back();
}

void Canvas::note(Command command)
{
    if (m_clips.size() > 1)
        command.clip = snap(m_toPixels.apply(m_clips.back()));
    m_commands.push_back(command);
}

void Canvas::finish()
{
    const SDL_Rect output = snap(m_toPixels.apply(m_clips.front()));
    const auto covers = [&](const Command& command) {
        return !command.blends && command.degrees == 0 && contains(command.to, output) &&
               (SDL_RectEmpty(&command.clip) || contains(command.clip, output));
    };
    // For commands A, B and C where B is the last cover, `base()` points at C and `std::prev`
    // steps back to B, so A is skipped. Without a cover the output is cleared first.
    const auto hidden = std::find_if(m_commands.rbegin(), m_commands.rend(), covers);
    if (hidden == m_commands.rend()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
    }

    for (auto command = hidden == m_commands.rend() ? m_commands.begin() : std::prev(hidden.base());
         command != m_commands.end(); ++command) {
        SDL_RenderSetClipRect(m_renderer, SDL_RectEmpty(&command->clip) ? nullptr : &command->clip);
        const Color color = command->color;
        const SDL_BlendMode blending = command->blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (!command->texture) {
            SDL_SetRenderDrawBlendMode(m_renderer, blending);
            SDL_SetRenderDrawColor(m_renderer, color.red, color.green, color.blue, color.alpha);
            SDL_RenderFillRect(m_renderer, &command->to);
            continue;
        }
        // SDL keeps these settings on the texture, and several commands may share one, so they are
        // set anew for each command.
        SDL_SetTextureBlendMode(command->texture, blending);
        SDL_SetTextureColorMod(command->texture, color.red, color.green, color.blue);
        SDL_SetTextureAlphaMod(command->texture, color.alpha);
        SDL_RenderCopyEx(m_renderer, command->texture, &command->from, &command->to, command->degrees, nullptr,
                         command->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    // Emptied so that the destructor does not draw the same commands again.
    m_commands.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

} // namespace engine
