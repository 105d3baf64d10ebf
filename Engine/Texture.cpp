#include "Engine/Texture.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"

#include <SDL_image.h>

namespace engine {
namespace {

int g_liveTextures = 0;

} // namespace

void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

Texture::Texture(SurfaceHandle pixels)
    : m_pixels(std::move(pixels)), m_size(m_pixels->w, m_pixels->h),
      m_hasAlpha(m_pixels->format->Amask != 0 || m_pixels->format->palette || SDL_HasColorKey(m_pixels.get()))
{
    ++g_liveTextures;
}

Texture::~Texture()
{
    --g_liveTextures;
}

Ptr<Texture> Texture::load(const std::string& name)
{
    const auto bytes = files().read(name);
    if (!bytes)
        return nullptr;
    SurfaceHandle pixels(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE));
    if (!pixels) {
        logError("cannot decode ", name, ": ", IMG_GetError());
        return nullptr;
    }
    return make<Texture>(std::move(pixels));
}

int Texture::liveCount()
{
    return g_liveTextures;
}

SDL_Texture* Texture::uploadTo(SDL_Renderer* renderer)
{
    if (m_pixels) {
        m_uploaded.reset(SDL_CreateTextureFromSurface(renderer, m_pixels.get()));
        if (!m_uploaded)
            logError("cannot create a texture: ", SDL_GetError());
        m_pixels.reset();
    }
    return m_uploaded.get();
}

Ptr<Texture> TextureCache::get(const std::string& name)
{
    if (const int now = files().generation(); now != std::exchange(m_generation, now))
        m_textures.clear();
    if (const auto found = m_textures.find(name); found != m_textures.end())
        return found->second;

    Ptr<Texture> texture = Texture::load(name);
    if (texture)
        m_textures.emplace(name, texture);
    else
        reportMissing("picture", name);
    return texture;
}

void TextureCache::removeUnused()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache& textures()
{
    static auto& instance = *new TextureCache;
    return instance;
}

} // namespace engine
