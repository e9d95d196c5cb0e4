/*
 * Stands in for the analytics, social and plugin services by writing to the log. `Initialize` and
 * `CallStatic` only note who waits for an answer, which `OnPhase` gives in the Replies phase.
 */
#include "engine/platform/Sdks.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

std::string Listed(const Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters)
        text += fmt::format(" {}={}", Log::Outside(key), Log::Outside(value));
    return text;
}

}  // namespace

void Analytics::Track(std::string_view token, const Parameters& parameters) {
    Log::Info("Analytics: {}{}", token, Listed(parameters));
}

void SocialSdk::Initialize(std::function<void()> onInit, std::function<void(bool)> onShown) {
    initCallback = std::move(onInit);
    shownCallback = std::move(onShown);
}

void SocialSdk::ActivateApp() {
    Log::Info("Social: app activated");
}

void SocialSdk::LogPurchase(float amount, std::string_view currency, const Parameters& parameters) {
    Log::Info("Social: purchase {:.4g} {}{}", amount, currency, Listed(parameters));
}

void SocialSdk::OnPhase(Phase phase) {
    if (phase != Phase::Replies || !initCallback) return;
    isInitialized = true;
    // Emptied before the call, so it runs once and may itself call `Initialize` again.
    std::exchange(initCallback, nullptr)();
}

void PluginBridge::CallStatic(std::string_view pluginClass, std::string_view method, std::string objectName) {
    Log::Info("Plugin: {}.{}({})", pluginClass, method, objectName);
    // One name is held, so a second call before the answer replaces the first.
    waitingObject = std::move(objectName);
}

void PluginBridge::OnPhase(Phase phase) {
    // While there is no link the name goes on waiting, and a link set later still reaches it.
    if (phase != Phase::Replies || waitingObject.empty() || link.empty()) return;
    // The name is spent even if no such object is found.
    if (const Ref<SceneObject> object = Scenes::Find(std::exchange(waitingObject, "")))
        object->Require<LinkReceiver>().ReceiveURI(link);
}

}  // namespace engine
