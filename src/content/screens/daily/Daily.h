#pragma once

namespace content {

// The daily rewards and the gift box.
void RegisterDaily();

}  // namespace content
