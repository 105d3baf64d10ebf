#pragma once

#include "Engine/Geometry.h"

#include <vector>

struct SDL_Renderer;

namespace engine {

class Texture;

/// Draws one frame. Takes design coordinates and stretches them over the renderer's whole output.
class Canvas
{
public:
    /// Starts with a black frame.
    Canvas(SDL_Renderer* renderer, Size designSize);

    /// Whether anything drawn in `area` could be seen.
    bool shows(const Rect& area) const;

    void fill(const Rect& area, Color color);

    /// Draws the texture's pixels in `region` over `target`, a rectangle in the coordinates that `toWorld` maps.
    void copy(Texture& texture, const Rect& region, const Rect& target, const Transform& toWorld, Color tint);

    /// Limits drawing to the part of `area` that is inside the present limit.
    void pushClip(const Rect& area);
    void popClip();

private:
    void applyClip();

    SDL_Renderer* m_renderer;
    Transform m_toPixels;
    std::vector<Rect> m_clips;
};

} // namespace engine
