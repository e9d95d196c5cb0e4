/*
 * Translates event names into the codes of the event table and sends them with their parameters.
 * DeepLink passes its object's name to the Android plug-in and reports the first link that
 * ReceiveURI gets.
 */
#include "game/foundation/services/AnalyticsEventManager.h"

#include "game/foundation/flow/GameManager.h"

namespace game {

void AnalyticsEventManager::AnalyticsEvent(const std::string& id, const Parameters& list) const {
    if (const EventData* row = FindRow(Game().eventDatas, &EventData::Name, id))
        Services::Get<Analytics>().Track(row->Code, list);
}

void AnalyticsEventManager::StageEnd(int result) const {
    AnalyticsEvent("stage_end",
                   {{"id", std::to_string(Game().NowLevel)}, {"result", std::to_string(result)}});
}

void DeepLink::OnFirstFrame() {
    Services::Get<PluginBridge>().CallStatic("com.pelq.deeplink.GetDeepLinkURI", "start", Object().Name());
}

void DeepLink::ReceiveURI(const std::string& uri) {
    Log::SetEnabled(true);
    Log::Info("收到DeepLink回调{}", Log::Outside(uri));
    Log::SetEnabled(false);
    // Emptiness is tested first, so an empty link leaves the saved flag alone and a later real one
    // still counts.
    if (!uri.empty() && FirstTime(Record().HaveGetNewDeep))
        AnalyticsEventManager::Instance().AnalyticsEvent("deepLink", {{"link", uri}});
}

}  // namespace game
