#include "engine/src/render/SdlRenderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>

#include "engine/src/core/Log.h"
#include "engine/src/render/PackedPicture.h"
#include "engine/src/render/Picture.h"

namespace engine {
namespace {

constexpr std::array kQuadCorners = {0, 1, 2, 0, 2, 3};

class SdlTexture : public DeviceTexture {
public:
    SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner)
        : m_texture(texture), m_owner(std::move(owner)) {}
    SdlTexture(const SdlTexture&) = delete;
    ~SdlTexture() override { SDL_DestroyTexture(get()); }

    /// Null once the renderer has gone, and has taken its textures with it.
    SDL_Texture* get() const { return m_owner.expired() ? nullptr : m_texture; }

private:
    SDL_Texture* m_texture;
    std::weak_ptr<SDL_Renderer> m_owner;
};

void setPixels(SDL_Texture* texture, const Picture& picture) {
    SDL_UpdateTexture(texture, nullptr, picture.getPixels().data(), picture.getWidth() * sizeof(ColorA));
}

SDL_BlendMode toSdl(Blend blend) {
    if (blend == Blend::Opaque) return SDL_BLENDMODE_NONE;
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

/// The few calls that give an SDL texture pixels of their own size and form, and the unpacking state they need.
struct SdlRenderer::OpenGl {
    using TexImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    using PixelStorei = void(APIENTRY*)(GLenum, GLint);
    using GetIntegerv = void(APIENTRY*)(GLenum, GLint*);
    using GetError = GLenum(APIENTRY*)();

    /// Null when the renderer is not one of SDL's OpenGL ones, or keeps its textures in another form.
    static std::shared_ptr<const OpenGl> find(SDL_Renderer* renderer) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
        const bool isDesktop = std::strcmp(info.name, "opengl") == 0;
        // SDL's desktop renderer falls back to rectangle or padded textures without this extension.
        if (!(isDesktop && SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two")) &&
            std::strcmp(info.name, "opengles2") != 0) {
            return nullptr;
        }
        auto gl = std::make_shared<OpenGl>();
        gl->texImage2D = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
        gl->pixelStorei = reinterpret_cast<PixelStorei>(SDL_GL_GetProcAddress("glPixelStorei"));
        gl->getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
        gl->getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
        gl->hasRowLength = isDesktop;
        return gl->texImage2D && gl->pixelStorei && gl->getIntegerv && gl->getError ? gl : nullptr;
    }

    /// Gives the texture that SDL has bound these pixels, at the picture's size. False, with the texture as it was, if
    /// the driver refuses.
    bool replacePixels(const PackedPicture& picture) const {
        const bool isOpaque = picture.getFormat() == PackedPicture::Format::Rgb565;
        const GLenum format = isOpaque ? GL_RGB : GL_RGBA;
        // Unsized formats let the driver store the words as they come, without a conversion.
        const GLenum type = isOpaque ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_SHORT_4_4_4_4;
        return replacePixels(picture.getWidth(), picture.getHeight(), format, type, sizeof(uint16_t),
                             picture.getPixels().data());
    }

    bool replacePixels(const Picture& picture) const {
        return replacePixels(picture.getWidth(), picture.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, sizeof(ColorA),
                             picture.getPixels().data());
    }

    bool replacePixels(int width, int height, GLenum format, GLenum type, GLint rowAlignment,
                       const void* pixels) const {
        GLint alignment = 4;
        GLint rowLength = 0;
        getIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        pixelStorei(GL_UNPACK_ALIGNMENT, rowAlignment);
        if (hasRowLength) {
            getIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
            pixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
        while (getError() != GL_NO_ERROR) {
        }
        texImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, type, pixels);
        const bool isReplaced = getError() == GL_NO_ERROR;
        pixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        if (hasRowLength) pixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
        return isReplaced;
    }

    TexImage2D texImage2D = nullptr;
    PixelStorei pixelStorei = nullptr;
    GetIntegerv getIntegerv = nullptr;
    GetError getError = nullptr;
    bool hasRowLength = false;  ///< Only desktop OpenGL knows the unpacking row length.
};

SdlRenderer::SdlRenderer(std::shared_ptr<SDL_Renderer> device)
    : m_device(std::move(device)), m_openGl(OpenGl::find(m_device.get())) {}

SDL_Texture* SdlRenderer::createTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(m_device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        logError("Cannot make a texture of %d by %d: %s", width, height, SDL_GetError());
    }
    return texture;
}

std::shared_ptr<DeviceTexture> SdlRenderer::upload(const Picture& picture) {
    SDL_Texture* texture = m_openGl ? uploadToDriver(picture) : nullptr;
    if (!texture) {
        texture = createTexture(picture.getWidth(), picture.getHeight());
        if (texture) setPixels(texture, picture);
    }
    return std::make_shared<SdlTexture>(texture, m_device);
}

std::shared_ptr<DeviceTexture> SdlRenderer::upload(const PackedPicture& picture) {
    if (!m_openGl) return Renderer::upload(picture);
    if (SDL_Texture* texture = uploadToDriver(picture)) return std::make_shared<SdlTexture>(texture, m_device);
    return upload(picture.unpack());
}

template <typename Pixels>
SDL_Texture* SdlRenderer::uploadToDriver(const Pixels& picture) {
    // SDL draws a texture with coordinates from 0 to 1, whatever the size it was made at. Made at the picture's, it
    // would be filled with zeros at four bytes a pixel, beside the picture, before the picture replaced them.
    SDL_Texture* texture = createTexture(1, 1);
    if (!texture) return nullptr;
    float width = 0;
    float height = 0;
    const bool isBound = SDL_GL_BindTexture(texture, &width, &height) == 0;
    // Coordinates up to 1: the texture is the driver's own, not a part of a larger one.
    const bool isReplaced = isBound && width == 1 && height == 1 && m_openGl->replacePixels(picture);
    if (isBound) SDL_GL_UnbindTexture(texture);
    if (isReplaced) return texture;
    SDL_DestroyTexture(texture);
    return nullptr;
}

void SdlRenderer::clear() {
    SDL_SetRenderDrawColor(m_device.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_device.get());
}

void SdlRenderer::setClip(std::optional<Rect> rect) {
    if (!rect || rect->size.width <= 0 || rect->size.height <= 0) {
        // An empty clip needs no help: every quad is dropped before it gets here.
        SDL_RenderSetClipRect(m_device.get(), nullptr);
        return;
    }
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect->minX());
    const int top = round(getViewSize().height - rect->maxY());
    const int bottom = round(getViewSize().height - rect->minY());
    const SDL_Rect pixels = {left, top, std::max(round(rect->maxX()) - left, 1), std::max(bottom - top, 1)};
    SDL_RenderSetClipRect(m_device.get(), &pixels);
}

void SdlRenderer::drawBatch(const DeviceTexture* deviceTexture, Blend blend, std::span<const Quad> quads) {
    const auto* ours = dynamic_cast<const SdlTexture*>(deviceTexture);
    SDL_Texture* texture = ours ? ours->get() : nullptr;
    if (deviceTexture && !texture) return;

    const SDL_BlendMode mode = toSdl(blend);
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(m_device.get(), mode);
    }

    const float viewHeight = getViewSize().height;
    m_vertices.clear();
    for (const Quad& quad : quads) {
        for (const auto& [position, color, uv] : quad) {
            m_vertices.push_back({{position.x, viewHeight - position.y},
                                  {color.r, color.g, color.b, color.a},
                                  // SDL refuses a whole batch for one coordinate a hair outside the texture.
                                  {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
        }
    }
    for (size_t quad = m_indices.size() / kQuadCorners.size(); quad < quads.size(); ++quad) {
        for (const int corner : kQuadCorners) m_indices.push_back(static_cast<int>(quad * 4 + corner));
    }
    SDL_RenderGeometry(m_device.get(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(quads.size() * kQuadCorners.size()));
}

}  // namespace engine
