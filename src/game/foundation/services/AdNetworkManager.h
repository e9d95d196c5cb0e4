#pragma once

#include <map>

#include "engine/platform/AdNetwork.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// What a video pays for. Each name is also the analytics id of its reward.
enum class RewardVideoKind { Revive = 1, PVP, AddCoins, DoubleReward, DailyReward };

// What the game may ask of any ad provider.
class IAdManager {
public:
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadVideo() = 0;
    virtual void ShowVideo() = 0;
    // Whether a video is ready.
    virtual bool getVideo() const = 0;
    virtual void getVideo(bool value) = 0;

protected:
    ~IAdManager() = default;
};

// Shows the ad network's videos, and grants the reward that the game manager noted when one pays.
class AdNetworkManager : public Component, public IAdManager {
public:
    static AdNetworkManager& Instance() { return *instance; }

    static bool IsVideoReady() { return Services::Get<AdNetwork>().IsVideoAvailable(); }
    // Freezes the game until the video is closed, pays or fails.
    void ShowVideo() override;
    // The network fetches its videos unasked.
    void LoadVideo() override {}
    void LoadInterstitial() override { Services::Get<AdNetwork>().LoadInterstitial(); }
    void ShowInterstitial() override;
    bool getVideo() const override { return IsVideoReady(); }
    void getVideo(bool) override {}

    static inline Ref<AdNetworkManager> instance;
    static inline const std::string appKey = BuildSettings::kAdAppKey;
    std::map<std::string, std::string> AfAdEvent;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override { Services::Get<AdNetwork>().SetAppPaused(paused); }

private:
    void OnAdEvent(const AdEvent& event);
};

}  // namespace game
