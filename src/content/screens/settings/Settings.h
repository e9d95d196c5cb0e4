#pragma once

namespace content {

// The settings with their avatar picker, and the rate prompt.
void RegisterSettings();

}  // namespace content
