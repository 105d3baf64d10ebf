/*
 * Sets up the window or memory surface that the game draws on, and turns SDL events into calls on
 * Input. Both factories lead to a renderer, which present and savePicture use, but only a window
 * has events. For each event pollEvents works out the mapping between window and design
 * coordinates, passes touches on in design units, and lets followFocus match text input to the
 * focus that results.
 */
#include "Engine/View.h"

#include "Engine/Input.h"
#include "Engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

// SDL applies these attributes to windows and contexts created later, so this has to come before
// the window.
void requestFormat(const PixelFormat& format)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

void handleKey(const SDL_Keysym& key, Input& input)
{
    if (key.sym == SDLK_BACKSPACE) {
        input.pressKey(Key::Backspace);
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        input.pressKey(Key::Return);
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL allocates the clipboard text for the caller, who has to release it with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        input.typeText(text.get());
    }
}

void handleWindowEvent(const SDL_WindowEvent& event, Input& input, const std::function<void(WindowEvent)>& report)
{
    // The button may now be released over another program, and that release might not arrive here.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        input.cancelTouch();
    else if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        report(WindowEvent::Minimized);
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        report(WindowEvent::Restored);
}

/// Switches the input method on while something has the keyboard, and puts its candidate list beside that.
void followFocus(const Input& input, const Transform& toWindow)
{
    const auto area = input.focusArea();
    // Acts only when focus and text input disagree, so SDL is not called again after every event.
    if (area.has_value() == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const Rect box = toWindow.apply(*area);
    const SDL_Rect pixels{static_cast<int>(box.left()), static_cast<int>(box.bottom()),
                          static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
    SDL_SetTextInputRect(&pixels);
    SDL_StartTextInput();
}

} // namespace

bool hasDisplay()
{
    // This also starts the video subsystem that openWindow needs, and leaves it running for later
    // calls.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Without a display SDL does not fail: it takes a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

void setClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        logError("cannot use the clipboard: ", SDL_GetError());
}

std::unique_ptr<View> View::openWindow(const std::string& title, Size size, const PixelFormat& format)
{
    if (!hasDisplay()) {
        logError("there is no display to open a window on");
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before there are any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    requestFormat(format);

    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<View> view(new View);
    view->m_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    view->m_renderer = view->m_window ? SDL_CreateRenderer(view->m_window, -1, 0) : nullptr;
    // Returning here destroys the view, whose destructor closes a window that was opened without
    // getting a renderer.
    if (!view->m_renderer) {
        logError("cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    return view;
}

std::unique_ptr<View> View::offscreen(Size size)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<View> view(new View);
    // The software renderer draws into this surface without owning it, so the view keeps it. As a
    // member it is released after the destructor's body, when the renderer is already gone.
    view->m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height),
                                                         32, SDL_PIXELFORMAT_RGB888));
    view->m_renderer = SDL_CreateSoftwareRenderer(view->m_surface.get());
    return view;
}

View::~View()
{
    // The renderer belongs to the window and has to go first.
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
}

void View::setFrameSize(Size size)
{
    // An offscreen view keeps the size it was made with.
    if (m_window)
        SDL_SetWindowSize(m_window, static_cast<int>(size.width), static_cast<int>(size.height));
}

void View::present()
{
    SDL_RenderPresent(m_renderer);
}

bool View::savePicture(const std::string& path) const
{
    int width = 0;
    int height = 0;
    // The size in pixels, which on a high-density display is larger than the window size that
    // mouse events use.
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // Stops at the first step that fails, so a surface that could not be made is not touched.
    return picture &&
           SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
           IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

void View::pollEvents(Input& input, Size designSize, const std::function<void(WindowEvent)>& onWindowEvent)
{
    if (!m_window)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Each time, since a resize may come in the same batch as the clicks that follow it.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        // Design y points up and window y down. For a design of 400 x 300 in a window of 800 x
        // 600, the design's (0, 0) maps to (0, 600) and (400, 300) to (800, 0). The design size
        // must not be zero.
        const Transform toWindow{{width / designSize.width, 0}, {0, -height / designSize.height}, {0, height}};
        const Transform toDesign = toWindow.inverse();

        switch (event.type) {
        case SDL_QUIT: onWindowEvent(WindowEvent::Closed); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window, input, onWindowEvent); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.beginTouch(toDesign.apply(Vec2{event.button.x, event.button.y}));
            break;
        case SDL_MOUSEMOTION: input.moveTouch(toDesign.apply(Vec2{event.motion.x, event.motion.y})); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.endTouch(toDesign.apply(Vec2{event.button.x, event.button.y}));
            break;
        case SDL_TEXTINPUT: input.typeText(event.text.text); break;
        case SDL_TEXTEDITING: input.composeText(event.edit.text); break;
        case SDL_KEYDOWN: handleKey(event.key.keysym, input); break;
        default: break;
        }
        // Done after every event, since a click or a key may just have moved the focus, and the
        // next event may already be text.
        followFocus(input, toWindow);
    }
}

} // namespace engine
