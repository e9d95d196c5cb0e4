/*
 * Plays a timed house card in place of a real ad and reports each stage through `onEvent`. Both
 * formats start in `Open`, which sets the countdown; `OnPhase` runs it down in the Replies phase
 * and ends in `CloseCard`.
 */
#include "engine/platform/AdNetwork.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using Format = AdEvent::Format;
using Kind = AdEvent::Kind;

void AdNetwork::Initialize(std::string_view) {
    isInitialized = true;
}

void AdNetwork::ValidateIntegration() {
    Log::Info("Ads: {}", isInitialized ? "house cards only" : "not initialised");
}

void AdNetwork::LoadInterstitial() {
    hasInterstitial = true;
    onEvent({Format::Interstitial, Kind::Ready});
}

void AdNetwork::ShowInterstitial() {
    // The load is spent even if `Open` refuses, so another is needed before the next try.
    if (std::exchange(hasInterstitial, false)) Open(Format::Interstitial);
}

void AdNetwork::Open(Format wanted) {
    if (isShowing) return onEvent({wanted, Kind::ShowFailed, 1, "an ad is showing"});
    isShowing = true;
    format = wanted;
    secondsLeft = kCardSeconds;
    onEvent({format, Kind::Opened});
    onEvent({format, format == Format::Video ? Kind::Started : Kind::ShowSucceeded});
}

void AdNetwork::CloseCard() {
    // Cleared before the event goes out, so a handler may open the next ad at once.
    if (std::exchange(isShowing, false)) onEvent({format, Kind::Closed});
}

void AdNetwork::OnPhase(Phase phase) {
    if (phase != Phase::Replies || !isShowing || isAppPaused) return;
    secondsLeft -= Time::kFrame;
    if (secondsLeft > 0) return;
    // A card closed early never gets here, so it brings no reward.
    if (format == Format::Video) {
        onEvent({format, Kind::Ended});
        onEvent({format, Kind::Rewarded, 1, "house card"});
    }
    CloseCard();
}

}  // namespace engine
