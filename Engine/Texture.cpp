/*
 * Turns picture files into textures that are decoded once and move to the renderer when first
 * drawn. Texture::load reads the file and takes the size from its header, so a picture can be laid
 * out while a detached thread still decodes it, or before any decoding starts. uploadTo then
 * collects the pixels, waiting for that thread if need be, and stretchedTo builds a scaled copy
 * from the upload. TextureCache shares the results by name until the file generation changes.
 */
#include "Engine/Texture.h"

#include "Engine/BackgroundJob.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"
#include "Engine/PictureHeader.h"

#include <SDL_image.h>

#include <malloc.h>

#include <future>
#include <thread>
#include <utility>

namespace engine {
namespace {

int g_liveTextures = 0;
bool g_decodesLazily = false;

bool prepareDecoding()
{
#ifdef __GLIBC__
    // Left to itself, the allocator learns to keep freed blocks of a picture's size, separately for each thread.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Loading the decoders is not safe on two threads at once.
    return IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
}

SurfaceHandle decode(const std::string& name, const std::string& bytes)
{
    // SDL reads straight from `bytes` without a copy, so they must outlive this call; SDL_TRUE
    // makes it close the reader even on failure.
    SurfaceHandle pixels(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!pixels)
        logError("cannot decode ", name, ": ", IMG_GetError());
    return pixels;
}

} // namespace

void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

// The surface must not be null. The size is read from the member, which is declared before m_size
// and so already holds what the parameter gave up.
Texture::Texture(SurfaceHandle pixels) : m_pixels(std::move(pixels)), m_size(m_pixels->w, m_pixels->h)
{
    ++g_liveTextures;
}

Texture::Texture(Size size, std::function<SurfaceHandle()> decode) : m_decode(std::move(decode)), m_size(size)
{
    ++g_liveTextures;
}

Texture::~Texture()
{
    --g_liveTextures;
}

Ptr<Texture> Texture::load(const std::string& name, Decoding decoding)
{
    [[maybe_unused]] static const bool prepared = prepareDecoding();

    auto bytes = files().read(name);
    if (!bytes)
        return nullptr;
    const std::optional<Size> size = peekPictureSize(*bytes);
    // Without a size the picture is decoded here, and damage gives null at once; otherwise damage
    // shows only in uploadTo.
    if (!size) {
        SurfaceHandle pixels = decode(name, *bytes);
        return pixels ? make<Texture>(std::move(pixels)) : nullptr;
    }

    // The exchange hands the file's bytes to a temporary, which frees them as soon as decoding
    // ends, even if this closure lives on.
    auto work = [name, bytes = std::move(*bytes)]() mutable { return decode(name, std::exchange(bytes, {})); };
    if (g_decodesLazily || decoding == Decoding::WhenDrawn)
        return make<Texture>(*size, std::move(work));

    std::packaged_task<SurfaceHandle()> task(std::move(work));
    // std::function needs a closure that can be copied and a future cannot be, hence the shared
    // pointer. Dropping this future does not wait for the thread.
    const auto pixels = std::make_shared<std::future<SurfaceHandle>>(task.get_future());
    std::thread([job = std::make_unique<BackgroundJob>(), task = std::move(task)]() mutable { task(); }).detach();
    return make<Texture>(*size, [pixels] { return pixels->get(); });
}

void Texture::setDecodesLazily(bool lazily)
{
    g_decodesLazily = lazily;
}

int Texture::liveCount()
{
    return g_liveTextures;
}

SDL_Texture* Texture::uploadTo(SDL_Renderer* renderer)
{
    // m_decode is emptied before it runs, because the future behind it can be read only once.
    if (m_decode)
        m_pixels = std::exchange(m_decode, {})();
    if (m_pixels) {
        // This has to be read before the surface is released below.
        m_hasAlpha = m_pixels->format->Amask != 0 || m_pixels->format->palette || SDL_HasColorKey(m_pixels.get());
        m_uploaded.reset(SDL_CreateTextureFromSurface(renderer, m_pixels.get()));
        if (!m_uploaded)
            logError("cannot create a texture: ", SDL_GetError());
        m_pixels.reset();
    }
    return m_uploaded.get();
}

SDL_Texture* Texture::stretchedTo(SDL_Renderer* renderer, int width, int height)
{
    SDL_Texture* picture = uploadTo(renderer);
    int stretchedWidth = 0;
    int stretchedHeight = 0;
    if (m_stretched)
        SDL_QueryTexture(m_stretched.get(), nullptr, nullptr, &stretchedWidth, &stretchedHeight);
    // Without a stretched copy both sizes are still 0 and the pointer is null, so a damaged
    // picture or a request for 0 x 0 returns null here.
    if (!picture || (stretchedWidth == width && stretchedHeight == height))
        return m_stretched.get();

    Uint32 format = 0;
    SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr);
    m_stretched.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
    // The caller may be drawing into a target of its own, which is put back after the copy.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    if (!m_stretched || SDL_SetRenderTarget(renderer, m_stretched.get()) != 0) {
        m_stretched.reset();
        return nullptr;
    }
    // A new target's contents are undefined, so the pixels and their alpha are copied rather than
    // blended. The tint and opacity of an earlier draw must not get baked in. These settings stay
    // on the picture afterwards.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, target);
    return m_stretched.get();
}

Ptr<Texture> TextureCache::get(const std::string& name, Decoding decoding)
{
    if (const int now = files().generation(); now != std::exchange(m_generation, now))
        m_textures.clear();
    if (const auto found = m_textures.find(name); found != m_textures.end())
        return found->second;

    Ptr<Texture> texture = Texture::load(name, decoding);
    // Failures are not cached, so the next request tries the file again.
    if (texture)
        m_textures.emplace(name, texture);
    else
        reportMissing("picture", name);
    return texture;
}

void TextureCache::removeUnused()
{
    // A count of 1 means that the cache's own pointer is the last.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache& textures()
{
    // Not deleted at exit, so no texture is destroyed by static destruction after its renderer has
    // gone.
    static auto& instance = *new TextureCache;
    return instance;
}

} // namespace engine
