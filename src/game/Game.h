#pragma once

namespace engine {}

// The rules speak the runtime's vocabulary without qualifying it.
namespace game {
using namespace engine;
}
