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
    const auto pixel = [](float value) { return static_cast<int>(std::floor(value + 0.51f)); };
    const int x = pixel(rect.left());
    const int y = pixel(rect.bottom());
    return {x, y, pixel(rect.right()) - x, pixel(rect.top()) - y};
}

/// The software renderer blends a picture more than twice as fast as it blends a fill, and most dialogs dim the screen.
void dim(SDL_Renderer* renderer, const SDL_Rect& area, std::uint8_t alpha)
{
    constexpr int TILE = 256;
    static auto& black =
        *new Texture(SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, TILE, TILE, 32, SDL_PIXELFORMAT_RGB888)));
    SDL_Texture* tile = black.uploadTo(renderer);
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(tile, alpha);
    for (int y = 0; y < area.h; y += TILE) {
        for (int x = 0; x < area.w; x += TILE) {
            const SDL_Rect from{0, 0, std::min(TILE, area.w - x), std::min(TILE, area.h - y)};
            const SDL_Rect to{area.x + x, area.y + y, from.w, from.h};
            SDL_RenderCopy(renderer, tile, &from, &to);
        }
    }
}

/// A stretched picture that sticks out of the output costs the software renderer a second copy. One that only just
/// does, as a stretched background will, is made to fit.
void trimOverhang(SDL_Rect& to, const SDL_Rect& output)
{
    constexpr int UNNOTICED = 2;
    SDL_Rect inside;
    if (SDL_IntersectRect(&to, &output, &inside) && SDL_RectEquals(&inside, &output) && to.w - inside.w <= UNNOTICED &&
        to.h - inside.h <= UNNOTICED)
        to = inside;
}

} // namespace

Canvas::Canvas(SDL_Renderer* renderer, Size designSize) : m_renderer(renderer)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    m_toPixels = {{width / designSize.width, 0}, {0, -height / designSize.height}, {0, height}};
    m_clips.push_back({{}, designSize});

    applyClip();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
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
    if (color.alpha < 255 && color == Color{0, 0, 0, color.alpha}) {
        dim(m_renderer, pixels, color.alpha);
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, color.alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, color.red, color.green, color.blue, color.alpha);
    SDL_RenderFillRect(m_renderer, &pixels);
}

void Canvas::copy(Texture& texture, const Rect& region, const Rect& target, const Transform& toWorld, Color tint)
{
    if (!shows(toWorld.apply(target)))
        return;
    SDL_Texture* pixels = texture.uploadTo(m_renderer);
    if (!pixels)
        return;

    // SDL wants an upright rectangle with a mirror and a turn about its centre. Its y points down.
    const Transform map = m_toPixels * toWorld;
    const bool mirrored = map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x > 0;
    const double degrees = std::atan2(map.yAxis.x, -map.yAxis.y) * 180 / std::numbers::pi;
    const Size size{target.size.width * map.xAxis.length(), target.size.height * map.yAxis.length()};
    SDL_Rect to = snap({map.apply(target.center()) - size.center(), size});
    const SDL_Rect from = snap(region);
    if (SDL_RectEmpty(&to) || SDL_RectEmpty(&from))
        return;
    if (to.w != from.w)
        trimOverhang(to, snap(m_toPixels.apply(m_clips.front())));

    const bool blends = texture.hasAlpha() || tint.alpha < 255 || degrees != 0;
    SDL_SetTextureBlendMode(pixels, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(pixels, tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(pixels, tint.alpha);
    SDL_RenderCopyEx(m_renderer, pixels, &from, &to, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Canvas::pushClip(const Rect& area)
{
    m_clips.push_back(area.intersection(m_clips.back()));
    applyClip();
}

void Canvas::popClip()
{
    m_clips.pop_back();
    applyClip();
}

void Canvas::applyClip()
{
    const SDL_Rect pixels = snap(m_toPixels.apply(m_clips.back()));
    SDL_RenderSetClipRect(m_renderer, m_clips.size() > 1 ? &pixels : nullptr);
}

} // namespace engine
