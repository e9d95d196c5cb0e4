#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

namespace engine {

struct AdEvent {
    enum class Format { Video, Interstitial };
    enum class Kind {
        AvailabilityChanged,
        Ready,
        LoadFailed,
        Opened,
        Started,
        ShowSucceeded,
        ShowFailed,
        Clicked,
        Ended,
        Rewarded,
        Closed
    };

    Format format;
    Kind kind;
    // A reward's amount and name, or an error's code and description.
    int number = 0;
    std::string text;
};

// The ad network. This class is the local stand-in: its one ad is a house card, which content draws while
// `IsShowing`, and which pays when it has been watched to its end.
class AdNetwork : public Service {
public:
    static constexpr float kCardSeconds = 5;

    virtual void Initialize(std::string_view appKey);
    virtual void ValidateIntegration();
    virtual void SetAppPaused(bool paused) { isAppPaused = paused; }
    virtual bool IsVideoAvailable() const { return isInitialized && !isShowing; }
    virtual void ShowVideo() { Open(AdEvent::Format::Video); }
    virtual void LoadInterstitial();
    virtual bool IsInterstitialReady() const { return hasInterstitial && !isShowing; }
    virtual void ShowInterstitial();

    bool IsShowing() const { return isShowing; }
    float SecondsLeft() const { return secondsLeft; }
    void CloseCard();

    Event<const AdEvent&> onEvent;

    void OnPhase(Phase phase) override;

private:
    void Open(AdEvent::Format wanted);

    AdEvent::Format format{};
    float secondsLeft = 0;
    bool isInitialized = false;
    bool isAppPaused = false;
    bool isShowing = false;
    bool hasInterstitial = false;
};

}  // namespace engine
