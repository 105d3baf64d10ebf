#pragma once

#include "Engine/Texture.h"

#include <functional>
#include <optional>

struct SDL_Window;

namespace engine {

class Input;

/// The bits of each channel of the frame buffer.
struct PixelFormat
{
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

enum class WindowEvent
{
    Closed,
    Minimized,
    Restored
};

/// What the game is drawn on: a window, or a picture in memory.
class View
{
public:
    /// Null, with the reason in the log, when there is no display.
    static std::unique_ptr<View> openWindow(const std::string& title, Size size, const PixelFormat& format);

    /// Uses the software renderer and needs no display.
    static std::unique_ptr<View> offscreen(Size size);

    ~View();

    void setFrameSize(Size size);
    SDL_Renderer* renderer() const { return m_renderer; }
    void present();

    /// Saves what was last drawn as a PNG file.
    bool savePicture(const std::string& path) const;

    /// Hands the mouse and the keyboard to `input`, and the rest to `onWindowEvent`.
    void pollEvents(Input& input, Size designSize, const std::function<void(WindowEvent)>& onWindowEvent);

private:
    View() = default;

    SDL_Window* m_window = nullptr;
    SurfaceHandle m_surface;
    SDL_Renderer* m_renderer = nullptr;
};

/// Whether a window can be opened.
bool hasDisplay();

void setClipboardText(const std::string& text);

} // namespace engine
