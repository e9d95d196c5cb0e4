#pragma once

#include <SDL_surface.h>

#include "engine/render/Texture.h"

namespace engine {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Takes the surface over; an empty picture for null.
Picture PictureFrom(SDL_Surface* surface);
// A surface over the picture's own pixels.
SurfacePtr SurfaceOver(const Picture& picture);

}  // namespace engine
