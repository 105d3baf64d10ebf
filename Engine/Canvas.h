#pragma once

#include "Engine/Geometry.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Texture;

/// Draws one frame. Takes design coordinates and stretches them over the renderer's whole output.
///
/// What is asked for is only noted, and drawn by `finish`, from the last opaque picture or fill that covers the whole
/// output on: a room or a dialog's backdrop hides the screen behind it, and the software renderer would draw it all.
/// The textures must live until then, as those of nodes on stage do.
class Canvas
{
public:
    /// Starts with a black frame.
    Canvas(SDL_Renderer* renderer, Size designSize);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Draws all that was asked for since the start or the last `finish`. Call it before presenting.
    void finish();

    /// Whether anything drawn in `area` could be seen.
    bool shows(const Rect& area) const;

    void fill(const Rect& area, Color color);

    /// Draws the texture's pixels in `region` over `target`, a rectangle in the coordinates that `toWorld` maps.
    void copy(Texture& texture, const Rect& region, const Rect& target, const Transform& toWorld, Color tint);

    /// Limits drawing to the part of `area` that is inside the present limit.
    void pushClip(const Rect& area);
    void popClip();

private:
    struct Command;

    void note(Command command);

    SDL_Renderer* m_renderer;
    Transform m_toPixels;
    std::vector<Rect> m_clips;
    std::vector<Command> m_commands;
};

} // namespace engine
