#pragma once

#include "engine/Runtime.h"
#include "game/Game.h"

// Everything that the game loads by name, built from the runtime's and the rules' components.
namespace content {
using namespace game;

// Registers every scene and template with the running runtime. Nothing is built until it is asked for.
void RegisterContent();

// Registers the content and runs the first frame of the boot scene, which is the start-up.
// Throws where a table is bad.
void Boot(Runtime& runtime);

}  // namespace content
