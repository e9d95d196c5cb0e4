/*
 * Turns SDL surfaces into RGBA pictures and back, saves pictures as PNG, and holds a texture's
 * pixels as patches until a renderer takes them.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <utility>

#include "engine/core/Fault.h"
#include "engine/render/SdlPicture.h"

namespace engine {

Picture PictureFrom(SDL_Surface* surface) {
    const SurfacePtr owned(surface, SDL_FreeSurface);
    if (!surface) return {};
    Picture picture({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), surface->w * 4);
    return picture;
}

SurfacePtr SurfaceOver(const Picture& picture) {
    // SDL makes no copy here: the surface points at the picture's pixels, so the picture must
    // outlive it and keep its size.
    auto* pixels = const_cast<Picture::Pixel*>(picture.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.size.x, picture.size.y, 32, picture.size.x * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

void Picture::Premultiply() {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
        // plain division gives 1.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel.a + 127) / 255;
    }
}

void Picture::SavePng(const std::string& path) const {
    if (IMG_SavePNG(SurfaceOver(*this).get(), path.c_str()) != 0)
        throw Fault("Cannot write {}: {}", path, IMG_GetError());
}

// `size` is declared before `pixels`, so it is read before the move.
Texture::Texture(Picture picture) : size(picture.size), pixels(std::move(picture)) {
    Apply();
}

std::vector<Texture::Patch> Texture::TakePatches() {
    return std::exchange(patches, {});
}

}  // namespace engine
