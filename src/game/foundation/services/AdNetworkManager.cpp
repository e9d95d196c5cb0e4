/*
 * Shows rewarded videos and interstitials and reacts to the network's events. A video stops the
 * game's clock, and its closing, failure or reward starts it again. The reward is picked by
 * Game().WhitchAd at the moment the network pays, so that number must be set before the video is
 * shown. Interstitials pay nothing; closing one, or failing to load one, requests the next.
 */
#include "game/foundation/services/AdNetworkManager.h"

#include "game/foundation/flow/GameManager.h"
#include "game/foundation/services/AnalyticsEventManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/daily/UIDailyView.h"
#include "game/screens/hub/UISelectView.h"
#include "game/screens/level/UIStatusView.h"
#include "game/screens/result/UIBalanceView.h"

namespace game {
namespace {

using Kind = AdEvent::Kind;

constexpr int kVideoCoins = 500;

void LogEvent(const AdEvent& event) {
    // Indexed by the numeric value of event.kind, so the order must follow that enumeration; a
    // kind beyond the list makes at() throw.
    constexpr std::array kKinds{
        "availability changed", "ready",   "load failed", "opened",   "started", "show succeeded",
        "show failed",          "clicked", "ended",       "rewarded", "closed"};
    Log::Info("{} {}{}", event.format == AdEvent::Format::Video ? "Rewarded video" : "Interstitial",
              kKinds.at(static_cast<int>(event.kind)),
              event.text.empty() ? "" : fmt::format(": {} {}", event.number, Log::Outside(event.text)));
}

void SendAdEvent(const std::string& id) {
    AnalyticsEventManager::Instance().AnalyticsEvent("ad", {{"id", id}});
}

void PayCoins() {
    const Ref<UISelectView> hub = GetUI<UISelectView>();
    // Exactly one route pays: the hub's if it exists, otherwise the game manager's.
    hub ? hub->FreshCoinsShow(kVideoCoins, false) : GameManager::SetGetPlayerGold1(kVideoCoins);
}

// A view that is gone by now skips its own effect, but the analytics event is still sent. A number
// outside 1 to 5 matches no case and grants nothing.
void Grant(RewardVideoKind kind) {
    switch (kind) {
        case RewardVideoKind::Revive:
            if (const auto hud = GetUI<UIStatusView>()) hud->RecoverGame();
            return SendAdEvent("Revive");
        case RewardVideoKind::PVP: Game().PvpAds = true; return SendAdEvent("PVP");
        case RewardVideoKind::AddCoins: PayCoins(); return SendAdEvent("AddCoins");
        case RewardVideoKind::DoubleReward:
            if (const auto result = GetUI<UIBalanceView>()) result->DoubleComplete();
            Game().CanShowInter = true;
            return SendAdEvent("DoubleReward");
        case RewardVideoKind::DailyReward:
            if (const auto daily = GetUI<UIDailyView>()) daily->GetAdReward();
            return SendAdEvent("DailyReward");
    }
}

}  // namespace

void AdNetworkManager::OnCreate() {
    instance = this;
    Object().KeepAcrossLoads();
}

void AdNetworkManager::OnFirstFrame() {
    auto& network = Services::Get<AdNetwork>();
    network.Initialize(appKey);
    // Subscribed before the first load, so that a failure of that load is heard and retried.
    network.onEvent.Add(this, [this](const AdEvent& event) { OnAdEvent(event); });
    LoadInterstitial();
    network.ValidateIntegration();
}

void AdNetworkManager::ShowVideo() {
    // Must come before the clock stops: with no video shown, no event would follow to restart it.
    if (!IsVideoReady()) return;
    Time::SetScale(0);
    Services::Get<AdNetwork>().ShowVideo();
}

void AdNetworkManager::ShowInterstitial() {
    auto& network = Services::Get<AdNetwork>();
    if (!network.IsInterstitialReady()) return;
    Game().synchronousIp();
    SendAdEvent("插屏");  // "interstitial"
    network.ShowInterstitial();
}

void AdNetworkManager::OnAdEvent(const AdEvent& event) {
    LogEvent(event);
    if (event.format == AdEvent::Format::Interstitial) {
        if (event.kind == Kind::Closed || event.kind == Kind::LoadFailed) LoadInterstitial();
    } else if (event.kind == Kind::Closed || event.kind == Kind::ShowFailed) {
        Time::SetScale(1);
    } else if (event.kind == Kind::Rewarded) {
        // Closed and Rewarded may come in either order, since both set the same scale. Closing
        // without a reward grants nothing.
        Time::SetScale(1);
        Grant(static_cast<RewardVideoKind>(Game().WhitchAd));
        Game().synchronousIp();
    }
}

}  // namespace game
