#pragma once

#include "content/Content.h"

namespace content {

// The scene "Balance".
void RegisterResult();

}  // namespace content
