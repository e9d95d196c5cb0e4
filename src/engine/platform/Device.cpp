/*
 * Names the platform through SDL and logs a vibration instead of making one.
 */
#include "engine/platform/Device.h"

#include <SDL_platform.h>

#include "engine/core/Log.h"

namespace engine {

std::string Device::Model() {
    return SDL_GetPlatform();
}

void Device::Vibrate() {
    Log::Info("Vibration");
}

}  // namespace engine
