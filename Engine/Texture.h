#pragma once

#include "Engine/Geometry.h"
#include "Engine/Object.h"

#include <functional>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SdlDeleter
{
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;

/// When a loaded picture is decoded: at once, on a thread of its own, or only if it is ever drawn.
enum class Decoding
{
    Ahead,
    WhenDrawn
};

/// A picture's pixels. They move to the renderer when they are first drawn, and need not be decoded before.
class Texture : public Object
{
public:
    explicit Texture(SurfaceHandle pixels);
    Texture(Size size, std::function<SurfaceHandle()> decode);
    ~Texture() override;

    /// Reads a picture file by its content, bypassing the cache. Null, with a line in the log, if it is not one.
    static Ptr<Texture> load(const std::string& name, Decoding decoding = Decoding::Ahead);

    /// With this set, every loaded picture is decoded only if it is ever drawn.
    static void setDecodesLazily(bool lazily);

    /// How many textures exist, cached or not.
    static int liveCount();

    Size size() const { return m_size; }

    /// Null if the pixels turned out to be damaged.
    SDL_Texture* uploadTo(SDL_Renderer* renderer);

    /// Known after the upload.
    bool hasAlpha() const { return m_hasAlpha; }

    /// The whole uploaded picture stretched to `width` x `height` pixels, kept for the next call with that size:
    /// the software renderer stretches a picture at several times the cost of a plain copy. Null if it cannot be made.
    SDL_Texture* stretchedTo(SDL_Renderer* renderer, int width, int height);

private:
    /// One of these two holds the pixels until the upload.
    SurfaceHandle m_pixels;
    std::function<SurfaceHandle()> m_decode;
    std::unique_ptr<SDL_Texture, SdlDeleter> m_uploaded;
    std::unique_ptr<SDL_Texture, SdlDeleter> m_stretched;
    Size m_size;
    bool m_hasAlpha = false;
};

/// Textures by file name. Dropping one does not affect the sprites and animations that use it.
class TextureCache
{
public:
    /// Loads the file unless it is cached. Null, and reported as missing, if it cannot be loaded.
    Ptr<Texture> get(const std::string& name, Decoding decoding = Decoding::Ahead);

    void remove(const std::string& name) { m_textures.erase(name); }
    void removeUnused();

private:
    std::map<std::string, Ptr<Texture>> m_textures;
    int m_generation = 0;
};

TextureCache& textures();

} // namespace engine
