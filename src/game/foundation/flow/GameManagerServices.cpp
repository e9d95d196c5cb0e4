/*
 * Asks a web page for the time and brings up the social SDK. Both finish after the call that
 * starts them: `GetTime` leaves its result in `nowTime` and two flags, and the SDK reports through
 * `InitCallback`.
 */
#include "engine/platform/Sdks.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/services/NetWorkTime.h"

namespace game {

Routine GameManager::GetTime() {
    const HttpReplyPtr reply = TimePage::Request(Web::Scheme::Https);
    co_await Until([&reply] { return reply->isDone; });
    if (TimePage::IsBlank(reply->body)) {
        CanGetTime = false;
    } else if (const std::optional<DateTime> time = TimePage::Read(reply->body)) {
        nowTime = *time;
        CanGetTime = true;
    } else {
        // Text that is neither blank nor a time leaves both flags as they were.
        co_return;
    }
    // Set last, so `nowTime` and `CanGetTime` are settled once it is seen.
    isGet = true;
}

void GameManager::StartSocialSdk() {
    SocialSdk& sdk = Services::Get<SocialSdk>();
    sdk.IsInitialized() ? sdk.ActivateApp() : sdk.Initialize(InitCallback, OnHideGame);
}

void GameManager::InitCallback() {
    SocialSdk& sdk = Services::Get<SocialSdk>();
    sdk.IsInitialized() ? sdk.ActivateApp() : Log::Info("The social SDK failed to initialise");
}

Routine GameManager::waitToSocialSdkOver() {
    co_await Until([] { return Services::Get<SocialSdk>().IsInitialized(); });
    Record().EnterFirst = true;
}

}  // namespace game
