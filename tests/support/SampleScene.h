#pragma once

#include "engine/render/Camera.h"

namespace engine {

// A small world with one of everything that the renderer draws, and `trees` static trees. Gives its camera.
Camera& BuildSampleScene(int trees = 60);

}  // namespace engine
