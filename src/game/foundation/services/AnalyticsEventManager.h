#pragma once

#include "engine/platform/Sdks.h"
#include "game/foundation/core/SceneSingleton.h"

namespace game {

// Sends the game's events under the tokens of the `EventData` table. A name without a row sends nothing.
class AnalyticsEventManager : public SceneSingleton<AnalyticsEventManager> {
public:
    void EventNoPram(const std::string& eventName) const { AnalyticsEvent(eventName, {}); }
    void AnalyticsEvent(const std::string& id, const Parameters& list) const;
    // "stage_end" for the level being played: 3 to 1 for gold to copper, 0 for a fail, -1 for leaving.
    void StageEnd(int result) const;
};

// Reports the link that started the game, once for each installation.
class DeepLink : public Component, public LinkReceiver {
public:
    void ReceiveURI(const std::string& uri) override;

    void OnCreate() override { Object().KeepAcrossLoads(); }
    void OnFirstFrame() override;
};

}  // namespace game
