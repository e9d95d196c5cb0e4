#pragma once

namespace content {

// The mission panel.
void RegisterMissions();

}  // namespace content
