/*
 * Starts the ad videos and reports an estimate of what the shown ads earn. `synchronousIp` adds
 * one view to the record and, at the counts in `ShowTimes`, prices the total by country and sends
 * it to the social SDK as a purchase. The country comes from a coroutine started while none is
 * recorded, and `isRequest` keeps that to one lookup at a time.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Sdks.h"
#include "engine/platform/Web.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/services/AdNetworkManager.h"

namespace game {
namespace {

constexpr float kLookupRetrySeconds = 10;
constexpr int kHttpOk = 200;
// US dollars for one view, in a country without a row.
constexpr float kDefaultRate = 0.001f;

std::optional<GameManager::IpAndCountry> ReadCountryReply(const std::string& body) {
    // With exceptions off, text that is not JSON becomes a value in which `find` meets no key. It
    // therefore ends as no answer, like a reply without a country.
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    const auto text = [&](const char* key) {
        const auto found = reply.find(key);
        return found != reply.end() && found->is_string() ? found->get<std::string>() : "";
    };
    if (text("country").empty()) return std::nullopt;
    return GameManager::IpAndCountry{text("ip"), text("country")};
}

}  // namespace

void GameManager::ShowRewardVideo(RewardVideoKind id) {
    WhitchAd = static_cast<int>(id);
    AdNetworkManager::Instance().ShowVideo();
}

void GameManager::ShowInterstitial() {
    AdNetworkManager::Instance().ShowInterstitial();
}

void GameManager::synchronousIp() {
    const int views = Record().ShowAdTimes = SaturatingAdd(Record().ShowAdTimes, 1);
    const std::string country = Record().nowCountry.value_or("");
    if (country.empty() && !isRequest) Start(synchronousIpTor());
    if (std::ranges::count(ShowTimes, views) == 0) return;

    const PMData* row = FindRow(pMDatas, &PMData::upper_country_code, country);
    // `CPM0` is a price for a thousand views, so a value of 5 gives 0.005 for one. Without a row,
    // the 50th view reports 0.001 * 50 = 0.05 dollars.
    const float rate = row ? row->CPM0 / 1000 : kDefaultRate;
    Services::Get<SocialSdk>().LogPurchase(rate * views, "USD",
                                           {{"mygame_packagename", "com.custom.purchasead"}});
}

Routine GameManager::synchronousIpTor() {
    isRequest = true;
    HttpReplyPtr reply;
    while (true) {
        reply = Services::Get<Web>().GetEventPage("/event/country/");
        co_await Until([&reply] { return reply->isDone; });
        // Any other status is tried again after 10 seconds, without a limit, and `isRequest` stays
        // set meanwhile.
        if (reply->status == kHttpOk) break;
        co_await Seconds(kLookupRetrySeconds);
    }
    // Cleared for a garbled reply as well, so the next counted ad asks again.
    isRequest = false;
    if (const auto answer = ReadCountryReply(reply->body)) {
        Record().nowCountry = answer->country;
    } else {
        Log::Error("The country reply is garbled");
    }
}

}  // namespace game
