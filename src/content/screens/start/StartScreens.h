#pragma once

namespace content {

// The boot, title and loading scenes, the toast and the pause panel.
void RegisterStartScreens();

}  // namespace content
