#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Services.h"

// The outside services that report and link. Each class is the local stand-in, which writes lines to the
// log; a real one derives from it and is installed with `Services::Set`.
namespace engine {

using Parameters = std::vector<std::pair<std::string, std::string>>;

class Analytics : public Service {
public:
    virtual void Track(std::string_view token, const Parameters& parameters);
};

class SocialSdk : public Service {
public:
    virtual bool IsInitialized() const { return isInitialized; }
    // `onInit` comes in a later frame; `onShown` whenever the SDK covers or uncovers the game.
    virtual void Initialize(std::function<void()> onInit, std::function<void(bool)> onShown);
    virtual void ActivateApp();
    virtual void LogPurchase(float amount, std::string_view currency, const Parameters& parameters);

    void OnPhase(Phase phase) override;

protected:
    std::function<void(bool)> shownCallback;

private:
    std::function<void()> initCallback;
    bool isInitialized = false;
};

// A component that a plugin can answer.
class LinkReceiver {
public:
    virtual void ReceiveURI(const std::string& uri) = 0;

protected:
    ~LinkReceiver() = default;
};

// Calls static methods of the platform's plugins, which answer to a scene object by its name.
class PluginBridge : public Service {
public:
    virtual void CallStatic(std::string_view pluginClass, std::string_view method, std::string objectName);

    // The stand-in answers with this, in the next frame; with none it stays silent.
    std::string link;

    void OnPhase(Phase phase) override;

private:
    std::string waitingObject;
};

}  // namespace engine
