#include "game/foundation/services/AdNetworkManager.h"
#include "game/screens/hub/HubTest.h"
#include "playtest/Archer.h"

namespace game {
namespace {

// An event server that gives one answer to every request.
class FixedReply : public Web {
public:
    HttpReplyPtr GetEventPage(std::string_view) const override {
        ++requests;
        // Handed out as a copy, so changing `reply` affects later requests and not an answer
        // already given.
        return std::make_shared<HttpReply>(reply);
    }

    HttpReply reply{.isDone = true};
    mutable int requests = 0;
};

class AdsTest : public HubTest {
protected:
    void Watch(RewardVideoKind kind) {
        Game().ShowRewardVideo(kind);
        // The extra tenth of a second takes the wait past the end of the card, where the reward is
        // paid.
        driver->Wait(AdNetwork::kCardSeconds + 0.1f);
    }

    static FixedReply& ReplaceEventServer() {
        // The cast holds because the service set here is the FixedReply just made.
        return static_cast<FixedReply&>(Services::Set<Web>(std::make_unique<FixedReply>()));
    }
};

TEST_F(AdsTest, AVideoFreezesTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    Enter(5);
    Tap({"GoldAd"});
    driver->Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
    Tap({"Card/Close"});
    driver->Wait(6);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Record().PlayerGold, 0);

    Tap({"GoldAd"});
    // Asked for while the first video is still up, this one is dropped: there is one payment, one
    // count and one log line.
    Game().ShowRewardVideo(RewardVideoKind::AddCoins);
    driver->Wait(12);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(hub->Gold->GetText(), "500");
    EXPECT_EQ(Record().ShowAdTimes, 1);
    EXPECT_EQ(driver->Logged("fw_ad id=AddCoins"), 1);
}

TEST_F(AdsTest, VideosContinueALostLevelAndDoubleItsGold) {
    Enter(1);
    playtest::EnterNewestLevel(*driver);
    playtest::Archer archer(*driver);
    while (!Game().isPause) archer.ShootMiss();
    Watch(RewardVideoKind::Revive);
    ASSERT_FALSE(Game().isPause);

    archer.PlayLevel();
    driver->WaitForScene("Balance");
    driver->Wait(1);
    const int paid = Record().PlayerGold;
    ASSERT_GT(paid, 0);
    Watch(RewardVideoKind::DoubleReward);
    // Holds because the level's pay was all the gold in the record.
    EXPECT_EQ(Record().PlayerGold, 2 * paid);
}

TEST_F(AdsTest, EveryKindIsCountedEvenWhereItsScreenIsGone) {
    Enter(5);
    Game().LoadScene("StartScene");
    driver->Step();
    for (int kind = 0; kind <= 6; ++kind) Watch(static_cast<RewardVideoKind>(kind));
    // Seven videos run, but just AddCoins pays gold here; the hub and the balance screen are gone.
    // All seven are counted, though five kinds write a log line.
    EXPECT_EQ(Record().PlayerGold, 500);
    EXPECT_TRUE(Game().PvpAds && Game().CanShowInter);
    EXPECT_EQ(driver->Logged("fw_ad id="), 5);
    EXPECT_EQ(Record().ShowAdTimes, 7);

    for (int shown = 1; shown <= 2; ++shown) {
        GameManager::ShowInterstitial();
        driver->Wait(AdNetwork::kCardSeconds + 0.1f);
        EXPECT_EQ(driver->Logged("fw_ad id=插屏"), shown);
    }
}

TEST_F(AdsTest, RevenueIsReportedAtTheFixedCountsAtTheCountrysRate) {
    Enter(5, {.prepare = [](SaveData& record) { record.nowCountry = "FR"; }});
    for (int view = 0; view < 99; ++view) Game().synchronousIp();
    // The first 99 views go out under FR and the hundredth under ZZ, a code that belongs to no
    // country.
    Record().nowCountry = "ZZ";
    Game().synchronousIp();
    EXPECT_EQ(driver->Logged("Social: purchase"), 3);
    for (const char* amount : {"0.08", "0.2", "0.1"})
        EXPECT_EQ(
            driver->Logged(fmt::format("purchase {} USD mygame_packagename=com.custom.purchasead", amount)),
            1);
}

TEST_F(AdsTest, TheCountryIsAskedForUntilAGoodReplyComes) {
    Enter(5);
    FixedReply& server = ReplaceEventServer();
    Game().synchronousIp();
    driver->Wait(9);
    Game().synchronousIp();
    // The second view sends nothing while the first request waits to be tried again. The retry
    // comes by itself, between 9 and 11 seconds after the first.
    EXPECT_EQ(server.requests, 1);
    server.reply.status = 200;
    driver->Wait(2);
    EXPECT_EQ(server.requests, 2);

    for (const char* garbled :
         {"<html>", "[1]", R"({"country":7})", R"({"ip":"1"})", "{\"country\":\"\xff\"}"}) {
        server.reply.body = garbled;
        Game().synchronousIp();
        driver->Wait(0.1f);
    }
    // Five bodies from the list and the empty one that came with status 200. The last of the list
    // is no valid UTF-8.
    EXPECT_EQ(driver->Logged("The country reply is garbled"), 6);
    EXPECT_EQ(Record().nowCountry.value_or(""), "");

    server.reply.body = R"({"ip":"10.0.0.1","country":"JP"})";
    for (int view = 0; view < 2; ++view) {
        Game().synchronousIp();
        driver->Wait(0.1f);
    }
    EXPECT_EQ(Record().nowCountry, "JP");
    // Two requests before the loop, five in it and one for JP; the second view after that already
    // knows the country.
    EXPECT_EQ(server.requests, 8);
}

}  // namespace
}  // namespace game
